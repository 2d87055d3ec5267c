#pragma once
// Colour ramps and ordered dithering: how the art keeps to three or four shades per colour,
// lit from the top left, and still shows smooth light.
#include <array>

#include "art/colour.hpp"

namespace art {

inline constexpr int max_shades = 4;

// Shades of one colour, [0] the lightest (the faces turned to the top-left light), last the
// darkest. Highlights lean warm and shadows cool, as painted light does.
struct ramp {
  std::array<rgba, max_shades> shade{};
  int count = 0;
  rgba operator[](int i) const { return shade[static_cast<std::size_t>(i)]; }
  rgba lightest() const { return shade[0]; }
  rgba darkest() const { return shade[static_cast<std::size_t>(count - 1)]; }
};

// shades is 3 or 4; the base colour is shade [1].
ramp make_ramp(rgba base, int shades = max_shades);
// The dark outline that goes with a colour: near black, tinted like its shadows.
rgba outline_of(rgba base);

// Ordered (4×4 Bayer) dither threshold at a pixel, in [0, 1).
inline double bayer4(int x, int y) {
  constexpr int cells[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  return (cells[y & 3][x & 3] + 0.5) / 16;
}
// a or b at this pixel, so that a region shows b with weight t.
inline rgba dither(rgba a, rgba b, double t, int x, int y) { return t > bayer4(x, y) ? b : a; }

// The two neighbouring bands a position falls between, and how much of the upper one shows.
struct band_pair {
  rgba lo, hi;
  double share = 0;
  rgba at(int x, int y) const { return share > bayer4(x, y) ? hi : lo; }
};
// Position t (0 gives a, 1 gives b) on a ramp of `steps` flat bands, dithered where they meet.
band_pair band_at(rgba a, rgba b, double t, int steps);
inline rgba banded(rgba a, rgba b, double t, int steps, int x, int y) { return band_at(a, b, t, steps).at(x, y); }

}  // namespace art
