/*
 * Each step turns the weapon energy into a segment count, which drawing uses as the frame of the
 * energy gauge. Health is read from the shared state and turned into a frame only when drawn. Both
 * gauges share one point and scale.
 */
#include "game/reactor/bar.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/registry.hpp"
#include "game/core/fitting.hpp"
#include "game/core/rules.hpp"

namespace game {
namespace {
constexpr double kEnergyPerSegment = 10;
constexpr int kEnergySegments = 10;
constexpr double kGaugeP = 1, kGaugeQ = 1;  // percent across, down

// One health gauge per hero, by `tipo2`.
constexpr std::array<const char*, kHeroCount> kHealthGauges{"sp_energy_bar", "sp_energy_z", "sp_energy_n",
                                                            "sp_energy_o", "sp_energy_ni"};
}  // namespace

int energy_segments(eng::real energy_weapon) {
  if (energy_weapon <= 0) return 0;
  // Tolerant round-up: energy spent in steps of 0.5 must land on whole segments.
  const double segments = std::ceil(energy_weapon / kEnergyPerSegment - eng::kRealTolerance);
  // Energy 0.5 gives 1 segment, 10.5 gives 2, and 130 gives 13, cut to 10.
  return std::min(kEnergySegments, static_cast<int>(segments));
}

int health_frame(eng::real health) {
  // The tolerance keeps a health a hair under 12 on frame 12; 11.5 shows 11.
  const double whole = std::floor(health + eng::kRealTolerance);
  return std::clamp(static_cast<int>(whole), 0, kFullHealth);
}

void bar::on_step() {
  GameState& s = gs();
  if (s.health < 0) s.health = 0;
  // Overspent energy returns to 0, so the next cell counts in full.
  if (energy_weapon <= 0) {
    energy_weapon = 0;
    eng_bar = 0;
  } else {
    eng_bar = energy_segments(energy_weapon);
  }
}

void bar::on_draw_screen() {
  static const std::array<eng::sprite_id, kHeroCount> gauges = [] {
    std::array<eng::sprite_id, kHeroCount> ids{};
    for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = art::pic(kHealthGauges[i]);
    return ids;
  }();
  static const eng::sprite_id power = art::pic("sp_power_bar");
  const GameState& s = gs();
  const gui_pos p = gui_point(s, kGaugeP, kGaugeQ);
  const double sc = gui_scale(s);
  // Keeps an out-of-range tipo2 from indexing past the gauges.
  const int hero = std::clamp(s.tipo2, 0, kHeroCount - 1);
  w().draw_sprite(gauges[static_cast<std::size_t>(hero)], health_frame(s.health), p.x, p.y, sc, sc);
  w().draw_sprite(power, eng_bar, p.x, p.y, sc, sc);
}

}  // namespace game
