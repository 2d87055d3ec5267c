#include "game/controls/stick_gen.hpp"

#include "game/controls/stick.hpp"

namespace game {
namespace {
bool in_movement_half(const GameState& s, double room_x) {
  const double middle = s.standardx / 2;
  return s.right ? room_x < middle : room_x > middle;
}
}  // namespace

void stick_gen::on_touch_press(int touch, float px, float py) {
  const eng::touch_point& ptr = w().input().pointer();
  if (!ptr.down || touch != ptr.id) return;  // only the pointer moves the hero; other fingers press buttons
  if (w().exists(eng::of<stick>())) {
    // A stick already held stays where it is. One left from a pointer that ended in this same
    // frame (its release is handled after the presses) gives way to the new pointer.
    if (!w().input().pointer_began()) return;
    remove_stick();
  }
  const double rx = w().view().to_room_x(px);
  const double ry = w().view().to_room_y(py);
  if (in_movement_half(gs(), rx)) create<stick>(rx, ry);
}

void stick_gen::on_touch_release(int touch, float, float) {
  const eng::touch_point& ptr = w().input().pointer();
  // Still down under this id: what ended was an earlier touch of the same id, not the pointer.
  if (touch != ptr.id || ptr.down) return;
  remove_stick();
}

void stick_gen::remove_stick() {
  w().destroy_all(eng::of<stick>());
  GameState& s = gs();
  s.KEY_DOWN = 0;
  s.KEY_RIGHT = 0;
  s.KEY_LEFT = 0;
}

}  // namespace game
