// Neva: white and ice-blue, a heavy frame with great shoulder domes, a wide visor and a
// cold core glowing in her chest.
#include <utility>

#include "art/hero_looks.hpp"

namespace art::hero_paint {
namespace {

// Dresses the skeleton by painting white shapes on a scratch canvas and laying each in one of the
// hero's colour ramps. The hooks in neva_look are the way in: the arm hook puts a dome on each
// shoulder, depth 0 being the near one, and the lights add the visor and chest core.
void neva_pauldron(figure& f, pt s, int depth) {
  disc(f.fresh(), to_v(s) + vec2{-0.5, 0.5}, 4.2, white);
  if (depth) f.lay(f.h.armour, depth, true);
  else f.lay_over(f.h.armour, depth, true);
  capsule(f.fresh(), to_v(s) + vec2{-3.5, 2}, to_v(s) + vec2{3, 2}, 0.6, 0.6, white);
  f.lay(f.h.trim, depth);
}
// Elbow and hand go unused, so the dome stays level however the arm swings.
void neva_arm(figure& f, pt s, vec2, vec2, int depth) { neva_pauldron(f, s, depth); }
void neva_head(figure& f, const rig& r) {
  const vec2 c = to_v(r.head);
  poly(f.fresh(),
       {c + vec2{-4, -5}, c + vec2{3, -5}, c + vec2{5, -3}, c + vec2{6, 2}, c + vec2{4, 5}, c + vec2{-4, 5},
        c + vec2{-6, 3}, c + vec2{-6, -3}},
       white);
  f.lay(f.h.armour, 0, true);
  poly(f.fresh(), {c + vec2{-2, -4}, c + vec2{-8, -6}, c + vec2{-6, -2}}, white);  // ice crest
  // Drawn on the same scratch without a fresh one, so both spikes are laid as one shape.
  poly(f.scratch, {c + vec2{0, -5}, c + vec2{-3, -6}, c + vec2{-2, -4}}, white);
  f.lay(f.h.trim, 0, true);
  glass(f, r.head + pt{-1, -2}, 8, 3);
  glass(f, r.head + pt{3, 1}, 2, 2);
}
void neva_lights(figure& f, const rig& r) {
  visor(f, r.head + pt{0, -1}, 6, r);
  const pt core = r.neck + pt{1, 4};
  for (auto [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) f.glow(core.x + dx, core.y + dy, f.h.glow_core);
  // The half pixel centres the halo on the two-by-two core. The idle shine peaks at 1.4, giving a
  // strength of 0.42, while the core pixels stay steady.
  f.bloom(to_v(core) + vec2{0.5, 0.5}, 2.5, f.h.glow, 0.3 * r.shine);
}

}  // namespace

constexpr hero_style neva_look{
    .armour = shades(0xffffff, 0xdce6f4, 0xa2b4d6, 0x6678a8),
    .trim = shades(0xd0f6ff, 0x6cc6f2, 0x3886c8, 0x22508c),
    .frame = shades(0x72829a, 0x4a5670, 0x323a54, 0x20263a),
    .glow = hex(0x7af2ff),
    .glow_core = hex(0xf0ffff),
    .line = hex(0x121a32),
    .b = heavy,
    .d = {.thigh = material::frame, .shin = material::armour, .boot = material::trim,
          .upper_arm = material::frame, .forearm = material::trim, .belt = material::trim},
    .head = neva_head,
    .arm = neva_arm,
    .lights = neva_lights};

}  // namespace art::hero_paint
