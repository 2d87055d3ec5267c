#pragma once
// The cell generators of the areas: whenever no energy cell is out, each puts a new one on one
// of its fixed spots, drawn at random. Each area's layout holds one of them.
#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "engine/type_rows.hpp"
#include "game/core/object.hpp"

namespace game {

struct cell_spot {
  double x, y;  // room pixels
};

struct cell_generator_row {
  std::string_view type;
  std::span<const cell_spot> spots;
};

inline constexpr cell_spot kSpotsLv1[] = {{96, 112}, {286, 48}, {448, 112}, {480, 256}, {80, 256}};
inline constexpr cell_spot kSpotsLv2[] = {{160, 64}, {288, 128}, {416, 272}, {160, 272}, {288, 188}, {416, 64}};
inline constexpr cell_spot kSpotsLv4[] = {{176, 256}, {464, 256}, {306, 186}, {162, 122}, {416, 122}, {320, 48}};
inline constexpr cell_spot kSpotsLv5[] = {{128, 272}, {416, 272}, {272, 192}, {208, 40}, {448, 160}, {330, 48}};

inline constexpr std::array kCellGenerators{
    cell_generator_row{.type = "energy_generator_lv1", .spots = kSpotsLv1},
    cell_generator_row{.type = "energy_generator_lv2", .spots = kSpotsLv2},
    cell_generator_row{.type = "energy_generator_lv4", .spots = kSpotsLv4},
    cell_generator_row{.type = "energy_generator_lv5", .spots = kSpotsLv5},
};
static_assert(std::ranges::none_of(kCellGenerators, [](const cell_generator_row& g) { return g.spots.empty(); }));

class energy_generator : public object {
 public:
  explicit energy_generator(const cell_generator_row& row) : row_(row) {}
  void on_step() override;

 private:
  const cell_generator_row& row_;
};

template <std::size_t I>
using energy_generator_of = eng::row_of<energy_generator, kCellGenerators, I>;

}  // namespace game
