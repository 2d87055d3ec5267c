#pragma once
// The painters' shared surface helpers: a repeatable per-pixel hash, smooth value noise built on
// it, and the bevelled panel lit from the top left. Every family paints with these, so the same
// seed gives the same grain wherever it is used.
#include <cstdint>

#include "art/canvas.hpp"
#include "art/palette.hpp"

namespace art {

// Repeatable pixel noise in [0, 1).
double hash01(int x, int y, std::uint32_t seed);

// The lattice of value noise: its cell in pixels and, for fields that must tile or loop when
// scrolled, how many cells it repeats after across and down (0: never).
struct noise_grid {
  double cell = 8;
  int period_x = 0;
  int period_y = 0;
};

// Smooth value noise in [0, 1), eased between the hashed lattice corners.
double value_noise(double x, double y, std::uint32_t seed, noise_grid g = {});

// A w×h panel of ramp r: face r[1], its top row and left column lit (r[0]), its right column
// r[2] and its bottom row r[bottom_shade] in shadow.
void bevel_panel(canvas& c, int x, int y, int w, int h, const ramp& r, int bottom_shade = 2);

}  // namespace art
