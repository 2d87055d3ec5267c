#include "game/reactor/energy_generator.hpp"

#include "game/reactor/energy_obj.hpp"

namespace game {
namespace {
constexpr double kBelowSpot = 1;  // a cell appears one pixel below its spot
}  // namespace

void energy_generator::on_step() {
  if (w().exists(eng::of<energy_obj>())) return;
  const std::span<const cell_spot> s = row_.spots;
  const auto i = static_cast<std::size_t>(w().random().irandom(0, static_cast<long long>(s.size()) - 1));
  create<energy_obj>(s[i].x, s[i].y + kBelowSpot);
}

}  // namespace game
