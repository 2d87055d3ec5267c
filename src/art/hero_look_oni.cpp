// Oni: purple plates on black, a horned samurai helmet, shoulder plates, a skirt of tassets
// and a saber hilt over the back.
#include "art/hero_looks.hpp"

namespace art::hero_paint {
namespace {

// Builds the armour from layered white shapes, each laid in a ramp of the hero's style, with
// single pixels put on top as studs and wraps. The hooks work from the rig's joints alone and keep
// nothing between calls, so the gear follows every pose. Here the scabbard and hilt meet at one
// guard point hung from the neck, and the scabbard's other end follows the hip.
void oni_behind(figure& f, const rig& r) {
  const vec2 guard = to_v(r.neck) + vec2{-5, 1};
  capsule(f.fresh(), to_v(r.hip) + vec2{-5, 1}, guard, 1.3, 1.3, white);  // scabbard
  f.lay(f.h.frame, 1);
  capsule(f.fresh(), guard, guard + vec2{-4, -6}, 1.1, 1.1, white);  // wrapped hilt
  f.lay(f.h.armour, 1);
  // The wraps climb the hilt's slope of 4 across to 6 up: from a guard at (19, 20) they land on
  // (18, 19), (17, 17) and (15, 15).
  for (int i = 1; i < 6; i += 2) f.put(int(guard.x - i * 0.66), int(guard.y - i), f.h.trim[1]);
  strip(f.fresh(), guard, unit({-4, -6}), 0.5, 0.5, 2.5, 2.5, white);  // guard plate
  disc(f.scratch, guard + vec2{-4.3, -6.5}, 1, white);                 // pommel
  f.lay(f.h.trim);
}
void oni_arm(figure& f, pt s, vec2 elbow, vec2, int depth) {
  const vec2 u = unit(elbow - to_v(s));
  strip(f.fresh(), to_v(s), u, 1, 4, 2.5, 3.2, white);
  f.lay(f.h.armour, depth, true);
  // The trim runs square across the upper arm. With the arm straight down, u is (0, 1) and the
  // line spans 2.5 to either side, 2.5 below the shoulder.
  capsule(f.fresh(), to_v(s) + u * 2.5 + vec2{-u.y, u.x} * 2.5, to_v(s) + u * 2.5 - vec2{-u.y, u.x} * 2.5, 0.4, 0.4,
          white);
  f.lay(f.h.trim, depth);
}
void oni_waist(figure& f, const rig& r) {
  const vec2 h = to_v(r.hip);
  poly(f.fresh(), {h + vec2{-5, -2}, h + vec2{5, -2}, h + vec2{6, 3}, h + vec2{-6, 3}}, white);
  f.lay_over(f.h.armour, 0, true);
  // Three studs, at -4, -1 and 2 from the hip.
  for (int x = -4; x <= 4; x += 3) f.put(r.hip.x + x, r.hip.y + 1, f.h.trim[2]);
}
void oni_head(figure& f, const rig& r) {
  const vec2 c = to_v(r.head);
  disc(f.fresh(), c + vec2{1, 1}, 4.2, white);  // black face mask
  f.lay(f.h.frame, 0, true);
  canvas& dome = f.fresh();
  dome.fill_ellipse(r.head.x, r.head.y - 1, 5, 4, white);
  // Replace ink lets the transparent fill erase the ellipse's lower part. Blend must be back
  // before the neck guard and brim are added, and they come after the cut because the guard
  // reaches below it.
  dome.set_ink(ink::replace);
  dome.fill_rect(0, r.head.y, dome.w(), dome.h(), transparent);  // the helmet bowl ends at the brim
  dome.set_ink(ink::blend);
  poly(dome, {c + vec2{-2, -1}, c + vec2{-7, -1}, c + vec2{-8, 3}, c + vec2{-6, 4}, c + vec2{-2, 2}}, white);  // neck guard
  poly(dome, {c + vec2{-5, -1}, c + vec2{6, -1}, c + vec2{6, 0}, c + vec2{-5, 0}}, white);                // brim
  f.lay(f.h.armour, 0, true);
  for (int y = 1; y <= 3; y += 2) f.put(r.head.x - 5, r.head.y + y, f.h.trim[2]);
  capsule(f.fresh(), c + vec2{3, -4}, c + vec2{6, -6}, 0.9, 0.5, white);  // the horns' V
  capsule(f.scratch, c + vec2{3, -4}, c + vec2{0, -6}, 0.9, 0.5, white);
  disc(f.scratch, c + vec2{3, -3.5}, 1.3, white);
  f.lay(f.h.trim);
}
void oni_lights(figure& f, const rig& r) {
  const pt c = r.head;
  const rgba eye_c = r.eyes == eye::shut ? mix(f.h.glow, f.h.frame[3], 0.6) : f.h.glow;
  // A blink is a flat, dimmed line of three pixels, and returning here also leaves out the halo.
  // Open eyes step down towards the front; when hurt, the middle pixel moves up a row.
  if (r.eyes == eye::shut) {
    for (int i = 2; i <= 4; ++i) f.glow(c.x + i, c.y + 1, eye_c);
    return;
  }
  f.glow(c.x + 2, c.y, eye_c);
  f.glow(c.x + 3, c.y + (r.eyes == eye::hurt ? 0 : 1), f.h.glow_core);
  f.glow(c.x + 4, c.y + 1, eye_c);
  f.bloom(to_v(c) + vec2{3, 0.5}, 3, f.h.glow, 0.4 * r.shine);
}

}  // namespace

constexpr hero_style oni_look{
    .armour = shades(0xc490f2, 0x8042c8, 0x55268c, 0x331458),
    .trim = shades(0xfff0a0, 0xe2b23a, 0xa87020, 0x683e16),
    .frame = shades(0x4c465a, 0x2c2638, 0x1c1826, 0x120e1a),
    .glow = hex(0xff3444),
    .glow_core = hex(0xffd6d6),
    .line = hex(0x0c0614),
    .b = samurai,
    .d = {.thigh = material::frame, .shin = material::armour, .boot = material::frame,
          .upper_arm = material::frame, .forearm = material::armour, .belt = material::frame},
    .behind = oni_behind,
    .waist = oni_waist,
    .head = oni_head,
    .arm = oni_arm,
    .lights = oni_lights};

}  // namespace art::hero_paint
