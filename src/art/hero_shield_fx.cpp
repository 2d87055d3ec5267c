// Nick's shield glow: a curved, see-through wall of green energy with scan bands and sparks.
#include <cmath>
#include <cstdint>

#include "art/hero_looks.hpp"
#include "art/hero_pictures.hpp"
#include "art/pattern_rng.hpp"

namespace art::hero_paint {
namespace {

constexpr double barrier_mid = 23.5, barrier_half = 22.5;
constexpr double barrier_base_x = 11, barrier_bulge = 6, barrier_thick = 3.5, barrier_halo = 2;
constexpr int scan_step = barrier_h / barrier_frames, scan_band = 5, sparks_per_frame = 6;

struct barrier_row {
  double centre, half;  // where the wall is on this row and how thick
};
// Half an ellipse bulging towards +x. Rows where t * t reaches 1, such as y = 1, get a half of -1,
// meaning no wall; at y = 23, k is almost 1, so the centre is near 17 and half near 4.3.
barrier_row barrier_at(int y) {
  const double t = (y - barrier_mid) / barrier_half;
  const double k = t * t < 1 ? std::sqrt(1 - t * t) : -1;
  return {barrier_base_x + barrier_bulge * k, k < 0 ? -1 : 0.8 + barrier_thick * k};
}

rgba barrier_pixel(int x, int y, int frame) {
  const barrier_row row = barrier_at(y);
  if (row.half < 0) return transparent;
  // Tested from the outside in: at y = 23, x = 24 is empty, x = 22 is halo, x = 21 is the bright
  // front edge and x = 17 the bright middle line.
  const double d = std::abs(x - row.centre);
  if (d > row.half + barrier_halo) return transparent;
  if (d > row.half) return with_alpha(energy_edge, 70);
  // Adding barrier_h before the remainder keeps it from going negative as the band moves down
  // scan_step rows a frame and wraps.
  const bool scan = (y - frame * scan_step + barrier_h) % barrier_h < scan_band;
  const bool lattice = (x * 2 + y + frame) % 6 == 0;
  if (d < 0.8 || (x > row.centre && d > row.half - 0.8)) return with_alpha(energy_core, 235);
  return with_alpha(scan || lattice ? mix(energy, energy_core, 0.45) : energy, std::uint8_t(scan ? 200 : 140));
}

}  // namespace

void paint_shield_fx(canvas& out, int frame) {
  for (int y = 0; y < barrier_h; ++y)
    for (int x = 0; x < barrier_w; ++x) out.put(x, y, barrier_pixel(x, y, frame));
  // Seeded from the frame number alone, so sparks differ between frames without any state carried
  // from one to the next.
  pattern_rng dice(std::uint32_t(frame + 1) * 7919u);
  for (int i = 0; i < sparks_per_frame; ++i) {
    const int y = dice.range(3, barrier_h - 4);
    const barrier_row row = barrier_at(y);
    const int x = int(std::lround(row.centre)) + dice.range(-1, 1);
    out.set(x, y, with_alpha(white, 255));
    out.put(x - 1, y, with_alpha(energy_core, 160));
    out.put(x + 1, y, with_alpha(energy_core, 160));
  }
}

}  // namespace art::hero_paint
