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
double bayer4(int x, int y);
// a or b at this pixel, so that a region shows b with weight t.
inline rgba dither(rgba a, rgba b, double t, int x, int y) { return t > bayer4(x, y) ? b : a; }
// A colour from a ramp of `steps` flat bands between a (t = 0) and b (t = 1), dithered.
rgba banded(rgba a, rgba b, double t, int steps, int x, int y);

}  // namespace art
