#pragma once
// A one-bit picture (ink or not), and the ways the fonts and the logo grow small pixel shapes
// into bigger ones without turning them into blocks.
#include <cstdint>
#include <vector>

namespace art {

struct mask {
  int w = 0, h = 0;
  std::vector<std::uint8_t> ink;

  mask() = default;
  mask(int w_, int h_) : w(w_), h(h_), ink(static_cast<std::size_t>(w_ * h_)) {}
  bool at(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && ink[static_cast<std::size_t>(y * w + x)]; }
  void set(int x, int y, bool on = true) {
    if (x >= 0 && y >= 0 && x < w && y < h) ink[static_cast<std::size_t>(y * w + x)] = on;
  }
};

// factor 1, 2 or 3: each pixel becomes factor × factor, with diagonal steps smoothed the way
// Scale2x and Scale3x do, so a 5×7 letter grows into a clean 10×14 or 15×21 one.
mask grow(const mask& m, int factor);
// Each ink pixel also inks the `extra` pixels to its right: a bold cut of the same shape.
mask embolden(const mask& m, int extra);

}  // namespace art
