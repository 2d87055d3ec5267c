#pragma once
// The wave director of an area, wave_generator_st1 ... wave_generator_st5: one behaviour, five
// data sets. It counts the start down, runs five timed waves spawned from its area's tables and
// flying groups, gives each a last chance to clear the field, pays the outcome in the pause
// after it, and ends on the stage-clear bonus and the scoreboard; when the shared health is
// gone it freezes the stage and, if a wave was running, records the score.
//
// Its fields are named fields, so a map can start a stage in any phase (stato, infratimer,
// timer_seeker0, timer_seeker1, perfect, kill_all); the overlays read them too.
#include <array>
#include <cstddef>

#include "engine/type_rows.hpp"
#include "game/core/object.hpp"
#include "game/stage/spawn_tables.hpp"
#include "game/stage/wave_rewards.hpp"

namespace game {

// The phases, in the order a stage runs them.
enum class stage_phase : int {
  countdown = 0,
  wave1, last1, pause1,
  wave2, last2, pause2,
  wave3, last3, pause3,
  wave4, last4, pause4,
  wave5, last5, pause5,
  closing,
};
inline constexpr int kPhaseCount = 17;

inline constexpr int kCountdown = 5 * eng::kFrameRate;
inline constexpr int kBetweenWaves = 8 * eng::kFrameRate;  // infratimer's value through every wave
inline constexpr int kClosing = 4 * eng::kFrameRate;

class wave_generator : public object {
 public:
  explicit wave_generator(const area_row& row) : row_(row) {}
  void on_create() override;
  void on_step() override;
  void fields(eng::field_visitor& v) override;
  void on_draw() override;         // the banners (overlay.cpp)
  void on_draw_screen() override;  // the timer (overlay.cpp)
  const area_row& row() const { return row_; }

  stage_phase stato = stage_phase::countdown;
  int infratimer = kCountdown;
  std::array<int, kWaveCount> wave_timer{};
  std::array<int, kWaveCount> last_time{};
  std::array<int, kWaveCount> wave{};
  std::array<int, kWaveCount> rap{};
  int actual_time = 0;
  int perfect = 0;
  int kill_all = 0;
  int selected = -1;  // none yet
  int timer_seeker0 = 0;
  int timer_seeker1 = 0;

 private:
  void record_game_over();
  void count_down_voice();
  void phase_step();
  void extra_spawns();
  void enter(stage_phase s);

  void run_countdown();
  void run_wave(std::size_t i);
  void run_last_chance(std::size_t i);
  void run_pause(std::size_t i);
  void run_last_pause();
  void run_closing();

  void spawn_choice(std::size_t i);
  void make(const spawns& list);
  void run_group(const flyer_group& g, int& timer);
  void time_out(std::size_t i);
  void end_pause();
  wave_outcome outcome() const;
  // A routine every director calls at creation; it has nothing to do.
  void set_interface() {}

  const area_row& row_;
};

template <std::size_t I>
using wave_generator_of = eng::row_of<wave_generator, kAreas, I>;

}  // namespace game
