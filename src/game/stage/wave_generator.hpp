#pragma once
// The five areas' wave directors, wave_generator_st1 ... wave_generator_st5. The maps place them
// already, but the wave director itself (count-down, waves, spawns, rewards, score recording)
// comes later: for now they do nothing at all and say so on screen.
#include <array>
#include <cstddef>
#include <string_view>

#include "game/core/game_state.hpp"
#include "engine/type_rows.hpp"
#include "game/core/object.hpp"

namespace game {

struct wave_director_row {
  std::string_view type;
  int area;  // 1 to 5
};

inline constexpr std::array kWaveDirectors{
    wave_director_row{.type = "wave_generator_st1", .area = 1},
    wave_director_row{.type = "wave_generator_st2", .area = 2},
    wave_director_row{.type = "wave_generator_st3", .area = 3},
    wave_director_row{.type = "wave_generator_st4", .area = 4},
    wave_director_row{.type = "wave_generator_st5", .area = 5},
};
static_assert(kWaveDirectors.size() == static_cast<std::size_t>(kAreaCount));
static_assert([] {
  for (std::size_t i = 0; i < kWaveDirectors.size(); ++i)
    if (kWaveDirectors[i].area != static_cast<int>(i) + 1) return false;
  return true;
}(), "one director per area, in area order");

class wave_generator : public object {
 public:
  explicit wave_generator(const wave_director_row& row) : row_(row) {}
  void on_draw_screen() override;
  int area() const { return row_.area; }

 private:
  const wave_director_row& row_;
};

template <std::size_t I>
using wave_generator_of = eng::row_of<wave_generator, kWaveDirectors, I>;

}  // namespace game
