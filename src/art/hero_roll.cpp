// Elita's blade roll: curled into a crimson ball that spins forward (clockwise when she faces
// right), three silver blades out, speed arcs trailing behind.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "art/hero_looks.hpp"
#include "art/hero_pictures.hpp"
#include "art/silhouette.hpp"

namespace art::hero_paint {
namespace {

constexpr vec2 roll_centre{24, 35};  // the ball rolls on the floor row
constexpr double roll_radius = 9, blade_root = 7, blade_reach = 13.5;
constexpr int roll_blades = 3;
constexpr double turn = 2 * std::numbers::pi;

// A crescent whose tip trails its root, as a blade sweeping round does. One blade is longer,
// so the spin has a direction the eye can follow.
constexpr std::array<double, roll_blades> blade_reach_of{blade_reach, blade_reach - 2.5, blade_reach - 2.5};
void roll_blade(figure& f, double a, double reach) {
  const vec2 c = roll_centre;
  const double down = std::sin(a - 0.32);  // blades sweeping the floor are cut short by it
  if (down > 0) reach = std::min(reach, (paint_bottom - c.y) / down);
  poly(f.fresh(),
       {c + polar(a + 0.25, blade_root), c + polar(a + 0.02, reach - 2.5), c + polar(a - 0.32, reach),
        c + polar(a - 0.22, reach - 3), c + polar(a - 0.3, blade_root)},
       white);
  f.lay_over(f.h.trim, 0, true);
}

void roll_ball(figure& f, double spin) {
  const hero_style& h = f.h;
  disc(f.fresh(), roll_centre, roll_radius, white);
  f.lay(h.armour, 0, true);
  cable(f.fresh(), roll_centre + polar(spin + 0.9, 5), roll_centre + polar(spin + 1.9, 7.5),
        roll_centre + polar(spin + 2.9, 5.5), 1.1, 0.9, white);  // her cable wound round
  f.lay(h.frame, 0);
  disc(f.fresh(), roll_centre + polar(spin + std::numbers::pi, 4.5), 2.6, white);  // a tucked knee
  f.lay_over(h.trim, 0, true);
  disc(f.fresh(), roll_centre + polar(spin, 3.2), 4.2, white);  // the helmet
  f.lay_over(h.armour, 0, true);
}

void roll_trail(figure& f, int frame) {
  constexpr double from = 0.55 * std::numbers::pi, to = 1.4 * std::numbers::pi;
  for (int arc = 0; arc < 2; ++arc) {
    const double r = roll_radius + 2.5 + 2 * arc + (frame & 1);
    for (double t = from; t <= to; t += 0.03) {
      const vec2 p = roll_centre + polar(t, r);
      const int x = int(std::lround(p.x)), y = int(std::lround(p.y));
      const double fade = (t - from) / (to - from);
      if (f.in_clip(x, y) && !f.body.opaque_at(x, y))
        f.body.set(x, y, with_alpha(mix(f.h.armour[0], white, 0.3), std::uint8_t(60 + 150 * fade / (1 + arc))));
    }
  }
}

}  // namespace

void paint_roll(canvas& out, int frame) {
  const hero_style& h = style_of(hero::elita);
  figure f{h};
  const double spin = frame * turn / roll_frames;
  roll_ball(f, spin);
  for (int i = 0; i < roll_blades; ++i) roll_blade(f, spin + 0.5 + i * turn / roll_blades, blade_reach_of[std::size_t(i)]);
  for (double t = -0.5; t <= 0.5; t += 0.08) {  // the visor, on the helmet's outer side
    const vec2 p = roll_centre + polar(spin + t, 6.2);
    f.glow(int(std::lround(p.x)), int(std::lround(p.y)), t > 0.15 ? h.glow_core : h.glow);
  }
  f.bloom(roll_centre + polar(spin, 6), 3.5, h.glow, 0.35);
  outline_legibly(f.body, h.line, ground);
  roll_trail(f, frame);
  out.blit(f.body, 0, 0);
}

}  // namespace art::hero_paint
