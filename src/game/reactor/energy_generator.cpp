#include "game/reactor/energy_generator.hpp"

#include "game/reactor/energy_obj.hpp"

namespace game {
namespace {
constexpr double kBelowSpot = 1;  // a cell appears one pixel below its spot

constexpr cell_spot kSpotsLv1[] = {{96, 112}, {286, 48}, {448, 112}, {480, 256}, {80, 256}};
constexpr cell_spot kSpotsLv2[] = {{160, 64}, {288, 128}, {416, 272}, {160, 272}, {288, 188}, {416, 64}};
constexpr cell_spot kSpotsLv4[] = {{176, 256}, {464, 256}, {306, 186}, {162, 122}, {416, 122}, {320, 48}};
constexpr cell_spot kSpotsLv5[] = {{128, 272}, {416, 272}, {272, 192}, {208, 40}, {448, 160}, {330, 48}};
}  // namespace

void energy_generator::on_step() {
  if (w().exists(eng::of<energy_obj>())) return;
  const std::span<const cell_spot> s = spots();
  const auto i = static_cast<std::size_t>(w().random().irandom(0, static_cast<long long>(s.size()) - 1));
  create<energy_obj>(s[i].x, s[i].y + kBelowSpot);
}

std::span<const cell_spot> energy_generator_lv1::spots() const { return kSpotsLv1; }
std::span<const cell_spot> energy_generator_lv2::spots() const { return kSpotsLv2; }
std::span<const cell_spot> energy_generator_lv4::spots() const { return kSpotsLv4; }
std::span<const cell_spot> energy_generator_lv5::spots() const { return kSpotsLv5; }

}  // namespace game
