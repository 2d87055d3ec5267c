#include "art/palette.hpp"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

struct hsv {
  double h = 0, s = 0, v = 0;  // h in degrees
};

hsv to_hsv(rgba c) {
  const double r = c.r / 255.0, g = c.g / 255.0, b = c.b / 255.0;
  const double hi = std::max({r, g, b}), lo = std::min({r, g, b}), d = hi - lo;
  hsv o{0, hi > 0 ? d / hi : 0, hi};
  if (d <= 0) return o;
  if (hi == r) o.h = 60 * std::fmod((g - b) / d + 6, 6);
  else if (hi == g) o.h = 60 * ((b - r) / d + 2);
  else o.h = 60 * ((r - g) / d + 4);
  return o;
}

rgba to_rgba(hsv c, std::uint8_t alpha) {
  const double h = std::fmod(c.h + 360, 360) / 60, s = std::clamp(c.s, 0.0, 1.0),
               v = std::clamp(c.v, 0.0, 1.0);
  const double f = h - std::floor(h), p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  double r = v, g = t, b = p;
  switch (static_cast<int>(h)) {
    case 1: r = q, g = v, b = p; break;
    case 2: r = p, g = v, b = t; break;
    case 3: r = p, g = q, b = v; break;
    case 4: r = t, g = p, b = v; break;
    case 5: r = v, g = p, b = q; break;
    default: break;
  }
  auto q8 = [](double x) { return static_cast<std::uint8_t>(std::lround(x * 255)); };
  return {q8(r), q8(g), q8(b), alpha};
}

// Turns hue h by up to `by` degrees towards target, the short way round.
double hue_towards(double h, double target, double by) {
  const double d = std::remainder(target - h, 360.0);
  return h + std::clamp(d, -by, by);
}

constexpr double warm_hue = 55, cool_hue = 245;

// How each shade departs from the base: value scale (or lift towards white), saturation
// scale, hue turn towards warm (+) or cool (-).
struct shade_step {
  double lift, value, saturation, hue_turn;
};
constexpr std::array<shade_step, max_shades> steps4{{
    {0.45, 1.00, 0.80, +12},  // light
    {0.00, 1.00, 1.00, 0},    // base
    {0.00, 0.70, 1.10, -10},  // shade
    {0.00, 0.45, 1.15, -20},  // dark
}};
constexpr std::array<shade_step, max_shades> steps3{{
    {0.45, 1.00, 0.80, +12},
    {0.00, 1.00, 1.00, 0},
    {0.00, 0.58, 1.12, -15},
    {},
}};

rgba apply(hsv base, const shade_step& s, std::uint8_t alpha) {
  const double turn = s.hue_turn >= 0 ? s.hue_turn : -s.hue_turn;
  hsv o{hue_towards(base.h, s.hue_turn >= 0 ? warm_hue : cool_hue, turn), base.s * s.saturation,
        base.v * s.value};
  o.v += (1 - o.v) * s.lift;
  return to_rgba(o, alpha);
}

constexpr double dither_zone = 0.5;  // share of a band that blends into the next

}  // namespace

ramp make_ramp(rgba base, int shades) {
  const auto& steps = shades <= 3 ? steps3 : steps4;
  ramp r;
  r.count = shades <= 3 ? 3 : max_shades;
  const hsv b = to_hsv(base);
  for (int i = 0; i < r.count; ++i) r.shade[static_cast<std::size_t>(i)] = apply(b, steps[static_cast<std::size_t>(i)], base.a);
  r.shade[1] = base;
  return r;
}

rgba outline_of(rgba base) {
  constexpr shade_step outline_step{0, 0.18, 1.2, -30};
  return apply(to_hsv(base), outline_step, 255);
}

band_pair band_at(rgba a, rgba b, double t, int steps) {
  if (steps < 2) return {a, b, t < 0.5 ? 0.0 : 1.0};
  const double pos = std::clamp(t, 0.0, 1.0) * (steps - 1);
  const int band = std::min(static_cast<int>(pos), steps - 2);
  // Flat inside a band; only its last stretch dithers into the next one.
  const double share = (pos - band - (1 - dither_zone)) / dither_zone;
  return {mix(a, b, static_cast<double>(band) / (steps - 1)), mix(a, b, static_cast<double>(band + 1) / (steps - 1)), share};
}

}  // namespace art
