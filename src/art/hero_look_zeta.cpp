// Zeta: sleek teal, a swept crest and two fins rising back from the shoulders.
#include "art/hero_looks.hpp"

namespace art::hero_paint {
namespace {

// Paints a swept fin from a shoulder point, and the hooks in zeta_look add the head, the chest
// line and the visor. The far fin goes in with the behind hook at depth 1, the near one with the
// torso hook at depth 0. There is no arm hook, so the fins follow the shoulders and not the swing
// of the arms.
void fin(figure& f, pt s, int depth) {
  const vec2 b = to_v(s);
  poly(f.fresh(), {b + vec2{-2, 2}, b + vec2{2, -1}, b + vec2{-4, -4}, b + vec2{-10, -6}, b + vec2{-5, 0}}, white);
  if (depth) f.lay(f.h.armour, depth, true);
  else f.lay_over(f.h.armour, depth, true);
  capsule(f.fresh(), b + vec2{0, -1}, b + vec2{-8, -5}, 0.5, 0.5, white);
  f.lay(f.h.trim, depth);
}
void zeta_behind(figure& f, const rig& r) { fin(f, back_shoulder(r), 1); }
void zeta_torso(figure& f, const rig& r) {
  fin(f, front_shoulder(r), 0);
  for (int i = 0; i < 4; ++i) f.put(r.neck.x + 1, r.neck.y + 2 + i, f.h.trim[1]);
}
void zeta_head(figure& f, const rig& r) {
  const vec2 c = to_v(r.head);
  f.fresh().fill_ellipse(r.head.x, r.head.y, 5, 4, white);
  // Shares the skull's scratch, so crest and skull are laid as one shape.
  poly(f.scratch, {c + vec2{1, -3}, c + vec2{-1, -5}, c + vec2{-6, -5}, c + vec2{-3, -2}}, white);  // crest
  f.lay(f.h.armour, 0, true);
  poly(f.fresh(), {c + vec2{1, 0}, c + vec2{6, 1}, c + vec2{5, 3}, c + vec2{1, 4}}, white);  // snout
  f.lay(f.h.trim, 0, true);
  glass(f, r.head + pt{1, -2}, 5, 2);
}
// The corner and the 5 match the glass in zeta_head; move them together.
void zeta_lights(figure& f, const rig& r) { visor(f, r.head + pt{1, -2}, 5, r); }

}  // namespace

// The extern declaration in hero_looks.hpp gives this constant external linkage, which the looks
// table needs to take its address; constexpr alone would keep it local to this file.
constexpr hero_style zeta_look{
    .armour = shades(0x9ef7e2, 0x20b8a6, 0x137680, 0x0c4458),
    .trim = shades(0xf4fffa, 0xbcd8d8, 0x7a98a8, 0x465670),
    .frame = shades(0x5a668e, 0x384266, 0x252b4a, 0x161a30),
    .glow = hex(0xff50c8),
    .glow_core = hex(0xffe2f6),
    .line = hex(0x081626),
    .b = sleek,
    .d = {.thigh = material::frame, .shin = material::armour, .boot = material::trim,
          .upper_arm = material::frame, .forearm = material::armour, .belt = material::frame},
    .behind = zeta_behind,
    .torso = zeta_torso,
    .head = zeta_head,
    .lights = zeta_lights};

}  // namespace art::hero_paint
