#include "game/controls/stick_gen.hpp"

#include "game/controls/stick.hpp"

namespace game {
namespace {
constexpr int kPrimaryTouch = 0;

bool in_movement_half(const GameState& s, double room_x) {
  const double middle = s.standardx / 2;
  return s.right ? room_x < middle : room_x > middle;
}
}  // namespace

void stick_gen::on_touch_press(int touch, float px, float py) {
  if (touch != kPrimaryTouch) return;
  const double rx = w().view().to_room_x(px);
  const double ry = w().view().to_room_y(py);
  // A stick already held stays where it is: a second touch never moves it.
  if (!in_movement_half(gs(), rx) || w().exists(eng::of<stick>())) return;
  create<stick>(rx, ry);
}

void stick_gen::on_touch_release(int touch, float, float) {
  if (touch != kPrimaryTouch) return;
  w().destroy_all(eng::of<stick>());
  GameState& s = gs();
  s.KEY_DOWN = 0;
  s.KEY_RIGHT = 0;
  s.KEY_LEFT = 0;
}

}  // namespace game
