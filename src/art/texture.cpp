/*
 * Hashes grid points and a seed into repeatable pseudo-random values, which value_noise blends
 * smoothly across each cell. A positive period makes the noise tile. The bevelled panel is drawn
 * separately, straight onto a canvas.
 */
#include "art/texture.hpp"

#include <cmath>

namespace art {
namespace {
// The remainder of a negative number is negative in C++, hence the second step: -1 with period 8
// gives 7.
int wrap(int i, int period) { return period > 0 ? ((i % period) + period) % period : i; }
double smooth(double t) { return t * t * (3 - 2 * t); }
}  // namespace

double hash01(int x, int y, std::uint32_t seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return ((h ^ (h >> 16)) & 0xffffu) / 65536.0;
}

double value_noise(double x, double y, std::uint32_t seed, noise_grid g) {
  const double fx = x / g.cell, fy = y / g.cell;
  // Floor, not a plain cast, so -0.3 falls in cell -1 with a fraction of 0.7.
  const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
  const double tx = fx - ix, ty = fy - iy;
  auto at = [&](int cx, int cy) { return hash01(wrap(cx, g.period_x), wrap(cy, g.period_y), seed); };
  const double a = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * smooth(tx);
  const double b = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * smooth(tx);
  return a + (b - a) * smooth(ty);
}

void bevel_panel(canvas& c, int x, int y, int w, int h, const ramp& r, int bottom_shade) {
  c.fill_rect(x, y, w, h, r[1]);
  c.hline(x, x + w - 1, y, r[0]);
  for (int j = y; j < y + h; ++j) c.set(x, j, r[0]);
  // Drawn after the left edge, so the bottom-left corner takes the bottom shade.
  c.hline(x, x + w - 1, y + h - 1, r[bottom_shade]);
  for (int j = y + 1; j < y + h; ++j) c.set(x + w - 1, j, r[2]);
}

}  // namespace art
