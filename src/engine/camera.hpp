#pragma once
// The screen's one view: the shown rectangle of the play area, the device rectangle it is drawn
// to, and what it follows.
#include "engine/kind.hpp"

namespace eng {

struct camera {
  double x = 0, y = 0, w = 480, h = 320;                 // shown rectangle, play-area pixels
  double port_x = 0, port_y = 0, port_w = 480, port_h = 320;  // device rectangle
  bool visible = true;
  kind follow{};                // none when invalid
  double border_x = 0, border_y = 0;
  double speed_x = -1, speed_y = -1;  // pixels per frame; negative: no limit

  double to_device_x(double px) const { return port_x + (px - x) * port_w / w; }
  double to_device_y(double py) const { return port_y + (py - y) * port_h / h; }
  double to_room_x(double dx) const { return x + (dx - port_x) * w / port_w; }
  double to_room_y(double dy) const { return y + (dy - port_y) * h / port_h; }

  // Moves the view to keep (tx, ty) at least the borders from its edges, at most the speed per
  // axis, inside a room of the given size. A border beyond half the view centres the target.
  void follow_point(double tx, double ty, double room_w, double room_h);
};

}  // namespace eng
