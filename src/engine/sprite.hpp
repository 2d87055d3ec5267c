#pragma once
// What the simulation knows of a picture: size, origin, frames and collision box. The pixels live
// with the renderer only, so headless runs never make them.
#include <string>
#include <vector>

namespace eng {

using sprite_id = int;  // index into the sprite table; -1 is no picture
inline constexpr sprite_id no_sprite = -1;

struct sprite_meta {
  std::string name;
  int w = 1, h = 1;
  double ox = 0, oy = 0;  // origin, picture pixels
  int frames = 1;
  // Collision box in picture pixels, inclusive: pixels l..r cover [l, r+1).
  int bbox_l = 0, bbox_t = 0, bbox_r = 0, bbox_b = 0;
};

using sprite_table = std::vector<sprite_meta>;

}  // namespace eng
