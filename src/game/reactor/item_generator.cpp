#include "game/reactor/item_generator.hpp"

namespace game {
namespace {
drop drop_for(std::span<const drop_range> draws, int draw) {
  for (const drop_range& r : draws)
    if (draw <= r.last_draw) return r.pickup;
  return drop::nothing;
}
}  // namespace

// Acts once, as it is made: whoever made it has nothing to write into it.
void drop_generator::on_create() {
  for (const drop_place& p : places_) {
    const auto d = static_cast<int>(w().random().irandom(0, p.draws.back().last_draw));
    const drop what = drop_for(p.draws, d);
    if (what != drop::nothing) w().create(pickup_type(what), x + p.dx, y + p.dy);
  }
  destroy();
}

}  // namespace game
