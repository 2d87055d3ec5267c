// Elita's arm rocket: a crimson fist on a silver booster, its nozzle glowing in her tube.
#include "art/hero_looks.hpp"
#include "art/hero_pictures.hpp"

namespace art::hero_paint {
namespace {

constexpr rgba exhaust_core = hex(0xfff6c0), exhaust = hex(0xffa030);

}  // namespace

void paint_rocket(canvas& out, int frame) {
  figure f{style_of(hero::elita), rocket_w, rocket_h};
  const hero_style& h = f.h;
  poly(f.fresh(), {{4, 5}, {9, 5}, {6, 2}, {3, 2}}, white);  // fins
  poly(f.scratch, {{4, 11}, {9, 11}, {6, 14}, {3, 14}}, white);
  f.lay(h.armour, 1, true);
  capsule(f.fresh(), {4, 8}, {13, 8}, 2.8, 3, white);  // booster
  f.lay(h.trim, 0, true);
  strip(f.fresh(), {1.5, 8}, {1, 0}, 1, 1.5, 2.5, 2, white);  // nozzle
  f.lay(h.frame, 0, true);
  capsule(f.fresh(), {9, 8}, {10, 8}, 3.3, 3.3, white);  // band
  f.lay(h.armour, 0, true);
  poly(f.fresh(), {{13, 4}, {18, 3}, {21, 4}, {22, 6}, {22, 11}, {20, 13}, {13, 12}}, white);  // fist
  f.lay_over(h.armour, 0, true);
  capsule(f.fresh(), {20, 5}, {20, 11}, 1.2, 1.2, white);  // knuckle plate
  f.lay(h.trim, 0, true);
  for (int y = 6; y <= 10; y += 2) f.put(19, y, h.armour[3]);  // the fingers' seams
  poly(f.fresh(), {{14, 10}, {18, 10}, {18, 12}, {14, 12}}, white);  // thumb
  f.lay_over(h.armour, 1, true);
  f.body.outline(h.line);
  const bool bright = frame == 1;
  f.glow(1, 7, bright ? exhaust_core : exhaust);
  f.glow(1, 8, exhaust_core);
  f.glow(1, 9, bright ? exhaust_core : exhaust);
  f.glow(11, 6, bright ? h.glow : h.glow_core);  // an arming light that blinks
  out.blit(f.body, 0, 0);
}

}  // namespace art::hero_paint
