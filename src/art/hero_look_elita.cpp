// Elita: a slim crimson fighter; round helmet, a cyan visor and an antenna cable that streams
// behind her like a ponytail.
#include "art/hero_looks.hpp"

namespace art::hero_paint {
namespace {

void elita_behind(figure& f, const rig& r) {
  const vec2 c = to_v(r.head), root = c + vec2{-3, -3}, tip = to_v(r.head + r.trail);
  cable(f.fresh(), root, c + vec2{-9, -5}, tip, 1.6, 1.0, white);
  f.lay(f.h.frame, 0, true);
  disc(f.fresh(), root + vec2{-1, 0}, 1.8, white);  // the clamp at its root
  disc(f.scratch, tip, 1.6, white);                 // the plug at its end
  f.lay(f.h.trim, 0, true);
}
void elita_torso(figure& f, const rig& r) {
  const pt n = r.neck;
  for (int i = 0; i < 3; ++i) {  // a silver chevron on the chest plate
    f.put(n.x - 1 + i, n.y + 2 + i, f.h.trim[0]);
    f.put(n.x + 3 - i, n.y + 2 + i, f.h.trim[1]);
  }
}
void elita_head(figure& f, const rig& r) {
  const pt c = r.head;
  disc(f.fresh(), to_v(c), 5.2, white);
  poly(f.scratch, {to_v(c) + vec2{-2, -6}, to_v(c) + vec2{1, -5}, to_v(c) + vec2{-5, -2}}, white);  // swept crown
  f.lay(f.h.armour, 0, true);
  poly(f.fresh(), {to_v(c) + vec2{1, 1}, to_v(c) + vec2{5, 1}, to_v(c) + vec2{4, 4}, to_v(c) + vec2{1, 5}}, white);
  f.lay(f.h.trim, 0, true);
  disc(f.fresh(), to_v(c) + vec2{-2, 1}, 1.6, white);  // ear piece the cable plugs into
  f.lay(f.h.trim, 0, true);
  glass(f, c + pt{0, -2}, 6, 3);
}
void elita_lights(figure& f, const rig& r) {
  visor(f, r.head + pt{1, -1}, 5, r);
  f.glow(r.head.x + r.trail.x, r.head.y + r.trail.y, f.h.glow);
}

}  // namespace

constexpr hero_style elita_look{
    .armour = shades(0xff8a7a, 0xd8283c, 0x96123a, 0x580c2c),
    .trim = shades(0xffffff, 0xc8cadc, 0x8a8ca8, 0x4c4c66),
    .frame = shades(0x6e6e86, 0x464660, 0x2e2e42, 0x1c1c2a),
    .glow = hex(0x46e6ff),
    .glow_core = hex(0xe6ffff),
    .line = hex(0x1c0a16),
    .b = slim,
    .d = {.thigh = material::frame, .shin = material::armour, .boot = material::armour,
          .upper_arm = material::frame, .forearm = material::trim, .belt = material::frame},
    .behind = elita_behind,
    .torso = elita_torso,
    .head = elita_head,
    .lights = elita_lights};

}  // namespace art::hero_paint
