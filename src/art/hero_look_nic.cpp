// Nick: a stocky green guardian with yellow trim, a square helmet and a big forearm shield
// that glows with the same energy as his shield wall while he guards.
#include "art/hero_looks.hpp"

namespace art::hero_paint {
namespace {

// The shield hangs from the forearm but leans back towards upright as the arm swings, so it
// reads as a shield and not a board.
constexpr double shield_upright = 1.2;
void nic_shield(figure& f, vec2 elbow, vec2 hand) {
  const vec2 along = unit(hand - elbow);
  const vec2 u = unit(along + vec2{0, along.y >= 0 ? shield_upright : -shield_upright});
  const vec2 m = lerp(elbow, hand, 0.45);
  const vec2 v{-u.y, u.x};
  constexpr double half_len = 7.5, half_w = 4.2, cut = 1.6;
  auto outline_of_plate = [&](double inset) {
    const double l = half_len - inset, w = half_w - inset, k = cut;
    poly(f.fresh(), {m + u * l + v * (w - k), m + u * (l - k) + v * w, m - u * (l - k) + v * w, m - u * l + v * (w - k),
                     m - u * l - v * (w - k), m - u * (l - k) - v * w, m + u * (l - k) - v * w, m + u * l - v * (w - k)},
         white);
  };
  outline_of_plate(0);
  f.lay_over(f.h.trim, 0, true);
  outline_of_plate(1.4);
  f.lay(f.h.armour, 0, true);
  capsule(f.fresh(), m + u * 3.5, m, 0.6, 0.6, white);  // a chevron down the face
  capsule(f.scratch, m, m + u * 1.2 + v * 2.4, 0.6, 0.6, white);
  capsule(f.scratch, m, m + u * 1.2 - v * 2.4, 0.6, 0.6, white);
  f.lay(f.h.trim);
}
void nic_arm(figure& f, pt, vec2 elbow, vec2 hand, int depth) {
  if (!depth) nic_shield(f, elbow, hand);
}
void nic_torso(figure& f, const rig& r) {
  const vec2 n = to_v(r.neck);
  poly(f.fresh(), {n + vec2{-2, 2}, n + vec2{4, 2}, n + vec2{3, 6}, n + vec2{-1, 6}}, white);
  f.lay(f.h.trim, 0, true);
}
void nic_head(figure& f, const rig& r) {
  const vec2 c = to_v(r.head);
  poly(f.fresh(),
       {c + vec2{-5, -5}, c + vec2{4, -5}, c + vec2{6, -3}, c + vec2{6, 3}, c + vec2{4, 5}, c + vec2{-5, 5},
        c + vec2{-6, 3}, c + vec2{-6, -3}},
       white);
  f.lay(f.h.armour, 0, true);
  poly(f.fresh(), {c + vec2{-5, -5}, c + vec2{2, -6}, c + vec2{4, -5}, c + vec2{-5, -4}}, white);  // crest ridge
  poly(f.scratch, {c + vec2{1, 2}, c + vec2{6, 2}, c + vec2{5, 5}, c + vec2{1, 5}}, white);       // chin guard
  f.lay(f.h.trim, 0, true);
  glass(f, r.head + pt{0, -2}, 7, 3);
  for (int i = 0; i < 2; ++i) f.put(r.head.x + 3 + 2 * i, r.head.y + 4, f.h.trim[3]);
}
void nic_lights(figure& f, const rig& r) {
  visor(f, r.head + pt{1, -1}, 6, r);
  if (!r.charged) return;
  const pt s = front_shoulder(r);
  const vec2 face = lerp(to_v(s + r.front_arm.mid), to_v(s + r.front_arm.end), 0.45);
  f.bloom(face, 6, energy, 0.5);
  f.glow(int(face.x), int(face.y), energy_core);
}

}  // namespace

constexpr hero_style nic_look{
    .armour = shades(0xa6e468, 0x4aa83a, 0x2a7430, 0x184826),
    .trim = shades(0xfffaa8, 0xf2cc22, 0xbe8812, 0x7a4e10),
    .frame = shades(0x6c705c, 0x464a3c, 0x2e3026, 0x1c1e18),
    .glow = hex(0xff9630),
    .glow_core = hex(0xfff2c4),
    .line = hex(0x0c1a0e),
    .b = stocky,
    .d = {.thigh = material::frame, .shin = material::armour, .boot = material::trim,
          .upper_arm = material::frame, .forearm = material::armour, .belt = material::frame},
    .torso = nic_torso,
    .head = nic_head,
    .arm = nic_arm,
    .lights = nic_lights};

}  // namespace art::hero_paint
