/*
 * Enlarges and thickens one-bit shapes. grow picks the routine for its factor, and both scalers
 * look at the 3×3 neighbourhood of each source pixel to decide which parts of its enlarged block
 * change ink, so diagonals come out smoother than plain copying would make them. embolden widens
 * strokes to the right. All of them build a new mask and leave the source untouched, so each pixel
 * is judged by the original shape and not by half-finished output.
 */
#include "art/mask.hpp"

#include <stdexcept>

namespace art {
namespace {

// The 3×3 neighbourhood of a pixel: a b c / d e f / g h i.
struct around {
  // Neighbours beyond the border read as no ink, because mask::at returns false there, so edge
  // pixels need no special case.
  bool a, b, c, d, e, f, g, h, i;
  around(const mask& m, int x, int y)
      : a(m.at(x - 1, y - 1)), b(m.at(x, y - 1)), c(m.at(x + 1, y - 1)), d(m.at(x - 1, y)), e(m.at(x, y)),
        f(m.at(x + 1, y)), g(m.at(x - 1, y + 1)), h(m.at(x, y + 1)), i(m.at(x + 1, y + 1)) {}
};

mask scale2x(const mask& m) {
  mask o(m.w * 2, m.h * 2);
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) {
      const around n(m, x, y);
      // With ink at b and d but not at e, f or h, cut holds and d == b, so the top left quarter
      // gains ink while the other three stay empty. On a straight line b equals h or d equals f,
      // and the pixel is simply copied.
      const bool cut = n.b != n.h && n.d != n.f;  // only where the shape turns a corner
      o.set(2 * x, 2 * y, cut && n.d == n.b ? n.d : n.e);
      o.set(2 * x + 1, 2 * y, cut && n.b == n.f ? n.f : n.e);
      o.set(2 * x, 2 * y + 1, cut && n.d == n.h ? n.d : n.e);
      o.set(2 * x + 1, 2 * y + 1, cut && n.h == n.f ? n.f : n.e);
    }
  return o;
}

mask scale3x(const mask& m) {
  mask o(m.w * 3, m.h * 3);
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) {
      const around n(m, x, y);
      const bool cut = n.b != n.h && n.d != n.f;
      const bool db = cut && n.d == n.b, bf = cut && n.b == n.f, dh = cut && n.d == n.h, hf = cut && n.h == n.f;
      // Listed row by row: entry k goes to column k % 3 and row k / 3, so k = 5 is the right end
      // of the middle row. The corners follow the rule of scale2x, the side pieces also check a
      // far corner, and the centre keeps the source pixel.
      const bool out[9] = {
          db ? n.d : n.e,
          (db && n.e != n.c) || (bf && n.e != n.a) ? n.b : n.e,
          bf ? n.f : n.e,
          (db && n.e != n.g) || (dh && n.e != n.a) ? n.d : n.e,
          n.e,
          (bf && n.e != n.i) || (hf && n.e != n.c) ? n.f : n.e,
          dh ? n.d : n.e,
          (dh && n.e != n.i) || (hf && n.e != n.g) ? n.h : n.e,
          hf ? n.f : n.e,
      };
      for (int k = 0; k < 9; ++k) o.set(3 * x + k % 3, 3 * y + k / 3, out[k]);
    }
  return o;
}

}  // namespace

mask grow(const mask& m, int factor) {
  switch (factor) {
    case 1: return m;
    case 2: return scale2x(m);
    case 3: return scale3x(m);
    default: throw std::invalid_argument("masks grow by 1, 2 or 3");
  }
}

// The result is wider by extra, so that ink in the last column has room to spread: a letter 5 wide
// with extra 1 becomes 6 wide.
mask embolden(const mask& m, int extra) {
  mask o(m.w + extra, m.h);
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x)
      if (m.at(x, y))
        for (int k = 0; k <= extra; ++k) o.set(x + k, y);
  return o;
}

}  // namespace art
