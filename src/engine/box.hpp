#pragma once
// A half-open collision box in play-area pixels: [l, r) x [t, b).

namespace eng {

struct box {
  double l = 0, t = 0, r = 0, b = 0;
  constexpr bool overlaps(const box& o) const { return l < o.r && o.l < r && t < o.b && o.t < b; }
  constexpr bool contains(double px, double py) const { return px >= l && px < r && py >= t && py < b; }
  constexpr box moved(double dx, double dy) const { return {l + dx, t + dy, r + dx, b + dy}; }
};

}  // namespace eng
