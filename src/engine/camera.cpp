/*
 * Moves a view one axis at a time: borders first, then the speed limit, then the room, so staying
 * inside the room wins even over the speed.
 */
#include "engine/camera.hpp"

#include <algorithm>

namespace eng {
namespace {
double follow_axis(double pos, double size, double target, double border, double speed, double room) {
  const double bd = std::min(border, size / 2);
  double want = pos;
  if (target - want < bd) want = target - bd;
  // With size 480, border 100 and target 400, a view at 0 wants 20.
  if (want + size - target < bd) want = target + bd - size;
  if (speed >= 0) want = std::clamp(want, pos - speed, pos + speed);
  if (room > size)
    want = std::clamp(want, 0.0, room - size);
  else
    want = 0;
  return want;
}
}  // namespace

void camera::follow_point(double tx, double ty, double room_w, double room_h) {
  x = follow_axis(x, w, tx, border_x, speed_x, room_w);
  y = follow_axis(y, h, ty, border_y, speed_y, room_h);
}

}  // namespace eng
