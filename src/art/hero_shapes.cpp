/*
 * Rasterises limbs, plates and cables by distance tests and polygon fills. The round shapes reduce
 * to capsule: disc is one of zero length, and cable stamps discs along its curve. strip turns its
 * axis into four corners for poly.
 */
#include "art/hero_shapes.hpp"

#include <algorithm>
#include <vector>

namespace art::hero_paint {

void capsule(canvas& c, vec2 a, vec2 b, double ra, double rb, rgba ink) {
  const double r = std::max(ra, rb);
  const int x0 = int(std::floor(std::min(a.x, b.x) - r)), x1 = int(std::ceil(std::max(a.x, b.x) + r));
  const int y0 = int(std::floor(std::min(a.y, b.y) - r)), y1 = int(std::ceil(std::max(a.y, b.y) + r));
  const vec2 d = b - a;
  const double dd = d.x * d.x + d.y * d.y;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const vec2 p{double(x), double(y)};
      // Projects the pixel onto a-b and clamps to its ends; a zero-length segment, as disc passes,
      // takes t as 0 so nothing divides by zero.
      const double t = dd > 0 ? std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) / dd, 0.0, 1.0) : 0.0;
      if (length(p - lerp(a, b, t)) <= ra + (rb - ra) * t + 0.05) c.put(x, y, ink);
    }
}

void disc(canvas& c, vec2 m, double r, rgba ink) { capsule(c, m, m, r, r, ink); }

void poly(canvas& c, std::initializer_list<vec2> pts, rgba ink) {
  std::vector<vec2> shifted;
  shifted.reserve(pts.size());
  // The half pixel moves a corner such as (4, 5) to (4.5, 5.5), the middle of that pixel.
  for (const vec2& p : pts) shifted.push_back({p.x + 0.5, p.y + 0.5});
  c.fill_polygon(shifted, ink);
}

void strip(canvas& c, vec2 at, vec2 u, double back, double front, double half_back, double half_front, rgba ink) {
  const vec2 v{-u.y, u.x};
  const vec2 b = at + u * (-back), f = at + u * front;
  poly(c, {b + v * half_back, f + v * half_front, f - v * half_front, b - v * half_back}, ink);
}

void cable(canvas& c, vec2 a, vec2 ctl, vec2 b, double r0, double r1, rgba ink) {
  constexpr int steps = 16;
  for (int i = 0; i <= steps; ++i) {
    const double t = double(i) / steps;
    disc(c, lerp(lerp(a, ctl, t), lerp(ctl, b, t), t), r0 + (r1 - r0) * t, ink);
  }
}

}  // namespace art::hero_paint
