#pragma once
// The shapes the heroes are built from: joints on whole pixels, and the limbs, plates and cables
// laid between them. Every hero picture draws with these, so a limb is as thick in one pose as
// in the next.
#include <cmath>
#include <initializer_list>

#include "art/canvas.hpp"

namespace art::hero_paint {

struct pt {
  int x = 0, y = 0;
};
constexpr pt operator+(pt a, pt b) { return {a.x + b.x, a.y + b.y}; }
inline vec2 to_v(pt p) { return {double(p.x), double(p.y)}; }
inline vec2 operator+(vec2 a, vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline vec2 operator-(vec2 a, vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline vec2 operator*(vec2 a, double k) { return {a.x * k, a.y * k}; }
inline double length(vec2 a) { return std::hypot(a.x, a.y); }
inline vec2 unit(vec2 a) {
  const double l = length(a);
  return l > 0 ? a * (1 / l) : vec2{1, 0};
}
inline vec2 lerp(vec2 a, vec2 b, double t) { return a + (b - a) * t; }
// Rotated a quarter turn so that, for a limb pointing down, it points forward (+x).
inline vec2 forward_of(vec2 down) { return {down.y, -down.x}; }
inline vec2 polar(double angle, double r) { return {std::cos(angle) * r, std::sin(angle) * r}; }

// A limb: every pixel within a radius of the segment a-b, the radius going from ra to rb.
void capsule(canvas& c, vec2 a, vec2 b, double ra, double rb, rgba ink);
void disc(canvas& c, vec2 m, double r, rgba ink);
// Polygons in pixel coordinates (a corner at (x, y) means the pixel's centre).
void poly(canvas& c, std::initializer_list<vec2> pts, rgba ink);
// A quadrilateral laid along an axis: u along it, v across it, from an anchor.
void strip(canvas& c, vec2 at, vec2 u, double back, double front, double half_back, double half_front, rgba ink);
// A quadratic curve of round stamps, thick from r0 to r1.
void cable(canvas& c, vec2 a, vec2 ctl, vec2 b, double r0, double r1, rgba ink);

}  // namespace art::hero_paint
