#include "game/controls/stick.hpp"

#include "art/registry.hpp"
#include "game/core/depths.hpp"

namespace game {
namespace {
// An offset past the reach is pushed a little further out rather than held at the reach.
constexpr double kReach = 120;
constexpr double kBeyondReach = 130;
constexpr double kDeadZone = 15;  // pixels of offset before a direction counts

double jump_clamp(double sep) {
  if (sep > kReach) return kBeyondReach;
  if (sep < -kReach) return -kBeyondReach;
  return sep;
}
}  // namespace

void stick::on_create() { depth = kKnobDepth; }

void stick::on_step() {
  const eng::touch_point& ptr = w().input().pointer();
  sep_x = jump_clamp(w().view().to_room_x(ptr.x) - x);
  sep_y = jump_clamp(w().view().to_room_y(ptr.y) - y);

  GameState& s = gs();
  // Pulling down ducks whatever the sideways offset; pushing up means nothing (jump is a button).
  if (sep_y > kDeadZone) {
    s.KEY_DOWN = 1;
    return;
  }
  s.KEY_DOWN = 0;
  s.KEY_RIGHT = sep_x > kDeadZone ? 1 : 0;
  s.KEY_LEFT = sep_x < -kDeadZone ? 1 : 0;
}

void stick::on_draw() {
  static const eng::sprite_id knob = art::pic("sp_joy");
  w().draw_sprite(knob, 0, x + sep_x, y + sep_y, 1, 1, 0, eng::c_white, gs().interface_alpha);
}

}  // namespace game
