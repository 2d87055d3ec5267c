// Explosions and area damage: the two eight-bolt bursts (red-hot for the one that hurts
// everybody, golden for the player's own) and their bolts, the acid splash and its blobs, the
// two damaging blasts, the small puff of the iron storm, and the ice block a freezing shot
// leaves on an enemy.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "art/canvas.hpp"
#include "art/palette.hpp"
#include "art/pattern_rng.hpp"
#include "art/registry.hpp"

namespace art {
namespace {

constexpr rgba kInk = hex(0x140a10);

// Heat bands of a flash, from the hottest inwards to the coolest rim.
struct flash_palette {
  std::array<rgba, 4> heat;  // [0] hottest
};
constexpr flash_palette kRedHot{{hex(0xfff4e0), hex(0xff8a5a), hex(0xe02a3a), hex(0x7a0c2a)}};
constexpr flash_palette kGolden{{hex(0xffffe8), hex(0xffe070), hex(0xffa020), hex(0xb85a10)}};
constexpr flash_palette kAcid{{hex(0xf0ffd0), hex(0xa8ff48), hex(0x48c820), hex(0x1e6a18)}};
constexpr flash_palette kBlast{{hex(0xfff0f0), hex(0xff6a8a), hex(0xd0204a), hex(0x5a0a30)}};
constexpr flash_palette kPuff{{hex(0xffffff), hex(0xfff080), hex(0xffb040), hex(0x8a5a40)}};

struct flash_style {
  const flash_palette* pal;
  int frames;
  std::uint32_t seed;
  int spikes;  // rays round the rim; 0 for a round flash
};

// A flash that swells to the picture's edge, hottest in its middle, with ragged rays, cooling
// and thinning into a ring as it ages.
void paint_flash(canvas& c, int frame, const flash_style& s) {
  const double age = (frame + 0.5) / s.frames;
  const double cx = c.w() / 2.0, cy = c.h() / 2.0;
  const double reach = std::min(cx, cy) - 1;
  const double radius = reach * (0.45 + 0.55 * std::sqrt(age));
  const double hollow = age > 0.45 ? radius * (age - 0.45) * 1.6 : 0;  // the middle burns out
  pattern_rng dice(s.seed);
  std::array<double, 16> ray{};
  for (double& r : ray) r = 0.75 + 0.35 * dice.unit();
  for (int y = 0; y < c.h(); ++y)
    for (int x = 0; x < c.w(); ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      const double d = std::hypot(dx, dy);
      double edge = radius;
      if (s.spikes > 0) {
        const double a = std::atan2(dy, dx) / (2 * std::numbers::pi) + 0.5;
        const int k = static_cast<int>(a * s.spikes) % s.spikes;
        const double t = a * s.spikes - std::floor(a * s.spikes);
        edge *= ray[static_cast<std::size_t>(k % 16)] * (0.8 + 0.4 * (1 - std::abs(t - 0.5) * 2));
      }
      if (d > edge || d < hollow) continue;
      const double heat = (1 - d / edge) * (1.25 - age);
      const int band = heat > 0.7 ? 0 : heat > 0.45 ? 1 : heat > 0.2 ? 2 : 3;
      rgba col = s.pal->heat[static_cast<std::size_t>(band)];
      if (band == 3 && bayer4(x, y) < age * 0.6) continue;  // the rim breaks up
      c.set(x, y, col);
    }
  c.outline(with_alpha(kInk, 200));
}

constexpr flash_style kDmgAllFlash{.pal = &kRedHot, .frames = 10, .seed = 31, .spikes = 8};
constexpr flash_style kOtherFlash{.pal = &kGolden, .frames = 10, .seed = 37, .spikes = 8};
constexpr flash_style kAcidFlash{.pal = &kAcid, .frames = 5, .seed = 41, .spikes = 0};
constexpr flash_style kMiniDmg{.pal = &kBlast, .frames = 8, .seed = 43, .spikes = 6};
constexpr flash_style kBlastDmg{.pal = &kBlast, .frames = 8, .seed = 47, .spikes = 10};
constexpr flash_style kMiniPuff{.pal = &kPuff, .frames = 6, .seed = 53, .spikes = 0};

template <const flash_style& S>
void paint_flash_of(canvas& c, int frame) { paint_flash(c, frame, S); }

// A bolt pointing right (the burst turns it): a bright core in a coloured sheath and a fading
// tail; the two frames flicker.
void paint_bolt(canvas& c, int frame, const flash_palette& p) {
  const int mid = c.h() / 2;
  for (int x = 0; x < c.w(); ++x) {
    const double t = static_cast<double>(x) / (c.w() - 1);  // 0 tail, 1 head
    const int half = static_cast<int>(std::lround(0.5 + t * (c.h() / 2.0 - 1)));
    for (int dy = -half; dy < half; ++dy) {
      const int y = mid + dy;
      const bool core = std::abs(dy + 0.5) < half * 0.45;
      if (t < 0.35 && bayer4(x + frame, y) > t * 2.5) continue;  // the tail thins out
      c.set(x, y, core ? p.heat[0] : (t > 0.6 ? p.heat[1] : p.heat[2]));
    }
  }
  c.set(c.w() - 1, mid - 1, frame == 0 ? p.heat[0] : p.heat[1]);
  c.set(c.w() - 1, mid, frame == 0 ? p.heat[0] : p.heat[1]);
  c.outline(with_alpha(p.heat[3], 220));
}
void paint_bolt_all(canvas& c, int frame) { paint_bolt(c, frame, kRedHot); }
void paint_bolt_other(canvas& c, int frame) { paint_bolt(c, frame, kGolden); }

// A drop of acid, wobbling between two shapes.
void paint_bolt_acid(canvas& c, int frame) {
  const ramp g = make_ramp(hex(0x58e02a));
  if (frame == 0) c.fill_ellipse(4, 4, 3, 3, g[1]);
  else c.fill_ellipse(4, 4, 3, 2, g[1]);
  c.set(3, 3, g[0]);
  c.set(2, 4, g[0]);
  c.set(5, 6, g[2]);
  c.outline(hex(0x143a10));
}

// A block of ice round an enemy; the second frame is cracked, melting away.
void paint_ice_block(canvas& c, int frame) {
  const ramp ice = make_ramp(hex(0x9adcff));
  const int w = c.w(), h = c.h();
  for (int y = 1; y < h - 1; ++y)
    for (int x = 1; x < w - 1; ++x) {
      // Facets: lighter up and to the left, and a dither of frost so what is inside shows.
      const double t = (x + y) / static_cast<double>(w + h);
      const rgba base = t < 0.35 ? ice[0] : t < 0.7 ? ice[1] : ice[2];
      c.set(x, y, with_alpha(base, bayer4(x, y) < 0.3 ? 230 : 150));
    }
  c.rect(1, 1, w - 2, h - 2, with_alpha(ice[3], 255));
  c.line(3, 3, 9, 3, hex(0xffffff));
  c.line(3, 3, 3, 9, hex(0xffffff));
  c.line(w - 6, h - 4, w - 4, h - 6, hex(0xffffff, 180));
  if (frame == 1) {  // cracks spreading from the middle
    c.line(w / 2, 2, w / 2 - 3, h / 2, hex(0xf4fbff));
    c.line(w / 2 - 3, h / 2, w / 2 + 2, h - 3, hex(0xf4fbff));
    c.line(w / 2 - 3, h / 2, 3, h / 2 + 4, hex(0xf4fbff));
    c.line(w / 2 + 2, h - 3, w - 3, h / 2 + 1, hex(0xf4fbff));
  }
  c.outline(hex(0x1a3a5a));
}

}  // namespace

void add_explosion_art(registry& r) {
  r.picture({.name = "exp_dmg_all", .w = 40, .h = 40, .ox = 20, .oy = 20, .frames = kDmgAllFlash.frames, .paint = paint_flash_of<kDmgAllFlash>});
  r.picture({.name = "exp_damage_other", .w = 40, .h = 40, .ox = 20, .oy = 20, .frames = kOtherFlash.frames, .paint = paint_flash_of<kOtherFlash>});
  r.picture({.name = "bolt_all", .w = 16, .h = 8, .ox = 8, .oy = 4, .frames = 2, .paint = paint_bolt_all, .box = {.l = 2, .t = 1, .r = 15, .b = 6}});
  r.picture({.name = "bolt_other", .w = 16, .h = 8, .ox = 8, .oy = 4, .frames = 2, .paint = paint_bolt_other, .box = {.l = 2, .t = 1, .r = 15, .b = 6}});
  r.picture({.name = "exp_acid", .w = 28, .h = 28, .ox = 14, .oy = 14, .frames = kAcidFlash.frames, .paint = paint_flash_of<kAcidFlash>});
  r.picture({.name = "bolt_acid", .w = 9, .h = 9, .ox = 4.5, .oy = 4.5, .frames = 2, .paint = paint_bolt_acid, .box = {.l = 1, .t = 1, .r = 7, .b = 7}});
  r.picture({.name = "mini_exp_dmg", .w = 32, .h = 32, .ox = 16, .oy = 16, .frames = kMiniDmg.frames, .paint = paint_flash_of<kMiniDmg>, .box = {.l = 4, .t = 4, .r = 27, .b = 27}});
  r.picture({.name = "explosion_dmg", .w = 40, .h = 40, .ox = 20, .oy = 20, .frames = kBlastDmg.frames, .paint = paint_flash_of<kBlastDmg>, .box = {.l = 5, .t = 5, .r = 34, .b = 34}});
  r.picture({.name = "mini_exp", .w = 20, .h = 20, .ox = 10, .oy = 10, .frames = kMiniPuff.frames, .paint = paint_flash_of<kMiniPuff>});
  r.picture({.name = "ice_block", .w = 28, .h = 28, .ox = 14, .oy = 14, .frames = 2, .paint = paint_ice_block, .box = {.l = 2, .t = 2, .r = 25, .b = 25}});
}

}  // namespace art
