#pragma once
// A half-open collision box in play-area pixels: [l, r) x [t, b).
#include <utility>

#include "engine/sprite.hpp"

namespace eng {

struct box {
  double l = 0, t = 0, r = 0, b = 0;
  constexpr bool operator==(const box&) const = default;
  constexpr bool overlaps(const box& o) const { return l < o.r && o.l < r && t < o.b && o.t < b; }
  constexpr bool contains(double px, double py) const { return px >= l && px < r && py >= t && py < b; }
  constexpr box moved(double dx, double dy) const { return {l + dx, t + dy, r + dx, b + dy}; }
};

// The box a picture gives an instance whose origin is at (px, py): picture pixels l..r cover
// [l, r+1), scaled about the origin; a negative scale mirrors the box.
inline box mask_box(const sprite_meta& s, double px, double py, double xs, double ys) {
  double l = px + (s.bbox_l - s.ox) * xs;
  double r = px + (s.bbox_r + 1 - s.ox) * xs;
  double t = py + (s.bbox_t - s.oy) * ys;
  double b = py + (s.bbox_b + 1 - s.oy) * ys;
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  return {l, t, r, b};
}

}  // namespace eng
