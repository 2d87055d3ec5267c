// The hero's shots and their effects: bright, warm slugs and tracers that point the way they fly
// (to the right; the game mirrors them), the shared weapons' shots in each hero's colour, the
// cannon blast, the hit spark, the flames, Zeta's lightning, Neva's needle and ice, Nick's slugs
// and nails, Oni's shuriken and saber, the muzzle flashes, smoke and fire particles.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "art/canvas.hpp"
#include "art/palette.hpp"
#include "art/pattern_rng.hpp"
#include "art/registry.hpp"

namespace art {
namespace {

constexpr double kPi = std::numbers::pi;

// Hot core, body, rim and the dark edge of one shot's glow.
struct heat {
  rgba core, body, rim, edge;
};

constexpr heat kWarm{hex(0xffffe8), hex(0xffe060), hex(0xff9a20), hex(0x6a2a08)};
constexpr heat kFire{hex(0xfff8d0), hex(0xffc040), hex(0xff6a10), hex(0x8a1a08)};
constexpr heat kIce{hex(0xffffff), hex(0xb8f0ff), hex(0x58b8f0), hex(0x143a6a)};
constexpr heat kVolt{hex(0xffffff), hex(0xffb0f0), hex(0xff50c8), hex(0x4a0a3a)};
constexpr heat kNeedle{hex(0xffffff), hex(0xd0ffff), hex(0x7af2ff), hex(0x10304a)};
constexpr heat kEmber{hex(0xfff2c4), hex(0xffc060), hex(0xff9630), hex(0x5a2a08)};
constexpr heat kCrimson{hex(0xfff0f0), hex(0xff9aa0), hex(0xff3444), hex(0x4a0614)};
constexpr heat kSmoke{hex(0xd8d4d0), hex(0xa8a4a4), hex(0x787478), hex(0x3a3640)};

// Each hero's colour for the shared weapons' shots, by the picture suffix the game looks for;
// the first is also the default look.
struct hero_tint {
  const char* suffix;
  heat h;
};
constexpr std::array<hero_tint, 5> kHeroTints{{
    {"", {hex(0xffffff), hex(0xfff0a0), hex(0x46e6ff), hex(0x10364a)}},            // Elita
    {"_zeta", {hex(0xffffff), hex(0xffe0f4), hex(0xff50c8), hex(0x4a0a3a)}},       // Zeta
    {"_neva", {hex(0xffffff), hex(0xe0ffff), hex(0x7af2ff), hex(0x10304a)}},       // Neva
    {"_oni", {hex(0xffffff), hex(0xffd6a0), hex(0xff3444), hex(0x4a0614)}},        // Oni
    {"_nic", {hex(0xffffff), hex(0xfff2c4), hex(0xff9630), hex(0x5a2a08)}},        // Nick
}};

// A bolt pointing right: a white-hot head, a coloured sheath and a tail that thins out.
void bolt(canvas& c, const heat& h, double tail_share) {
  const double mid = (c.h() - 1) / 2.0;
  for (int x = 0; x < c.w(); ++x) {
    const double t = static_cast<double>(x) / std::max(1, c.w() - 1);  // 0 tail, 1 head
    const double half = std::max(0.5, (c.h() / 2.0 - 1) * std::min(1.0, 0.35 + t));
    for (int y = 0; y < c.h(); ++y) {
      const double d = std::abs(y - mid);
      if (d > half) continue;
      if (t < tail_share && bayer4(x, y) > t / tail_share) continue;
      const rgba col = d < half * 0.4 && t > 0.3 ? h.core : t > 0.55 ? h.body : h.rim;
      c.set(x, y, col);
    }
  }
  c.outline(with_alpha(h.edge, 230));
}

// A glow that swells and burns out into a ring: blasts, puffs, hit sparks.
void glow_ring(canvas& c, int frame, int frames, const heat& h, int rays, std::uint32_t seed) {
  const double age = (frame + 0.5) / frames;
  const double cx = c.w() / 2.0, cy = c.h() / 2.0;
  const double reach = std::min(cx, cy) - 1;
  const double radius = reach * (0.4 + 0.6 * std::sqrt(age));
  const double hollow = age > 0.4 ? radius * (age - 0.4) * 1.5 : 0;
  pattern_rng dice(seed);
  std::array<double, 12> ray{};
  for (double& r : ray) r = 0.7 + 0.4 * dice.unit();
  for (int y = 0; y < c.h(); ++y)
    for (int x = 0; x < c.w(); ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      const double d = std::hypot(dx, dy);
      double edge = radius;
      if (rays > 0) {
        const double a = (std::atan2(dy, dx) / (2 * kPi) + 0.5) * rays;
        const int k = static_cast<int>(a) % rays;
        const double t = a - std::floor(a);
        edge *= ray[static_cast<std::size_t>(k % 12)] * (0.75 + 0.5 * (1 - std::abs(t - 0.5) * 2));
      }
      if (d > edge || d < hollow) continue;
      const double hot = (1 - d / edge) * (1.2 - age);
      if (hot < 0.15 && bayer4(x, y) < age * 0.7) continue;
      c.set(x, y, hot > 0.65 ? h.core : hot > 0.4 ? h.body : hot > 0.15 ? h.rim : h.edge);
    }
  c.outline(with_alpha(h.edge, 180));
}

// ---- the shots --------------------------------------------------------------------------------

void paint_standard(canvas& c, int /*frame*/) { bolt(c, kWarm, 0.3); }
void paint_gatling(canvas& c, int /*frame*/) { bolt(c, kEmber, 0.5); }

template <std::size_t H>
void paint_tracer(canvas& c, int /*frame*/) { bolt(c, kHeroTints[H].h, 0.55); }

template <std::size_t H>
void paint_pellet(canvas& c, int /*frame*/) {
  const heat& h = kHeroTints[H].h;
  c.fill_circle(c.w() / 2, c.h() / 2, c.w() / 2 - 1, h.rim);
  c.set(c.w() / 2 - 1, c.h() / 2 - 1, h.core);
  c.set(c.w() / 2, c.h() / 2 - 1, h.body);
  c.outline(with_alpha(h.edge, 220));
}

// A shell with a brass casing in the hero's colour band and a hot nose.
template <std::size_t H>
void paint_shell(canvas& c, int /*frame*/) {
  const heat& h = kHeroTints[H].h;
  const ramp brass = make_ramp(hex(0xd8a040));
  const int w = c.w(), ht = c.h();
  c.fill_rect(1, 2, w - 5, ht - 4, brass[1]);
  c.hline(1, w - 5, 2, brass[0]);
  c.hline(1, w - 5, ht - 3, brass[2]);
  c.fill_rect(3, 2, 2, ht - 4, h.rim);  // the band
  c.fill_ellipse(w - 4, ht / 2, 2, ht / 2 - 2, h.body);
  c.set(w - 3, ht / 2 - 1, h.core);
  c.fill_rect(0, 3, 1, ht - 6, hex(0xffa030));  // the charge still burning behind it
  c.outline(hex(0x2a1a08));
}

// Neva's needle: a sharp point of white light ahead of a cyan wake.
void paint_needle(canvas& c, int frame) {
  const int w = c.w(), mid = c.h() / 2;
  const std::array<vec2, 4> dart{{{w * 0.35, mid - 1.5}, {w - 0.5, mid + 0.5}, {w * 0.35, mid + 2.5}, {w * 0.45, mid + 0.5}}};
  c.fill_polygon(dart, kNeedle.body);
  c.hline(static_cast<int>(w * 0.45), w - 2, mid, kNeedle.core);
  for (int x = 0; x < w * 0.45; ++x)
    if (bayer4(x + frame, mid) < x / (w * 0.45)) c.set(x, mid, kNeedle.rim);
  c.outline(with_alpha(kNeedle.edge, 220));
}

// The rail slug starts short and bright; the game stretches it into a beam.
void paint_rail(canvas& c, int /*frame*/) {
  const int mid = c.h() / 2;
  c.fill_rect(0, mid - 2, c.w(), 4, hex(0x46e6ff));
  c.fill_rect(0, mid - 1, c.w(), 2, hex(0xffffff));
  c.outline(with_alpha(hex(0x10364a), 200));
}

// Zeta's lightning: a wall of jagged strands, white in the middle and pink at the sides, that
// flickers between three shapes.
void paint_shock(canvas& c, int frame) {
  pattern_rng dice(static_cast<std::uint32_t>(71 + frame * 13));
  const int w = c.w(), h = c.h();
  canvas core(w, h);
  for (int strand = 0; strand < 3; ++strand) {
    int x = w / 2 + dice.range(-3, 3);
    for (int y = 0; y < h; y += 3) {
      const int nx = std::clamp(x + dice.range(-3, 3), 2, w - 3);
      core.line(x, y, nx, std::min(h - 1, y + 3), kVolt.core);
      x = nx;
    }
  }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (core.opaque_at(x, y)) continue;
      const bool near = core.opaque_at(x - 1, y) || core.opaque_at(x + 1, y);
      const bool far = core.opaque_at(x - 2, y) || core.opaque_at(x + 2, y);
      if (near) c.set(x, y, kVolt.body);
      else if (far && bayer4(x, y) < 0.5) c.set(x, y, with_alpha(kVolt.rim, 200));
    }
  c.blit(core, 0, 0);
}

void paint_ice_shot(canvas& c, int /*frame*/) {
  const int w = c.w(), h = c.h(), mid = h / 2;
  const std::array<vec2, 5> shard{{{0, mid + 0.5}, {3, 0.5}, {w - 0.5, mid + 0.5}, {3, h - 0.5}, {1, mid + 0.5}}};
  c.fill_polygon(shard, kIce.body);
  c.hline(2, w - 3, mid, kIce.core);
  c.set(3, 1, kIce.core);
  c.light_edges(kIce.core, kIce.rim);
  c.outline(kIce.edge);
}

void paint_ice_particle(canvas& c, int /*frame*/) {
  c.set(1, 0, kIce.core);
  c.set(0, 1, kIce.body);
  c.set(1, 1, kIce.core);
  c.set(2, 1, kIce.body);
  c.set(1, 2, kIce.rim);
}

// A ball of flame that swells, cools from white-hot to red and breaks up.
constexpr int kFlameFrames = 8;
void paint_flame(canvas& c, int frame) {
  const double age = (frame + 0.5) / kFlameFrames;
  const double cx = c.w() / 2.0, cy = c.h() / 2.0;
  const double r = (0.35 + 0.6 * age) * (std::min(cx, cy) - 1);
  pattern_rng dice(static_cast<std::uint32_t>(90 + frame));
  for (int y = 0; y < c.h(); ++y)
    for (int x = 0; x < c.w(); ++x) {
      const double d = std::hypot(x + 0.5 - cx, (y + 0.5 - cy) * 1.2);
      const double wobble = 0.8 + 0.3 * dice.unit();
      if (d > r * wobble) continue;
      const double hot = (1 - d / r) * (1.3 - age);
      if (age > 0.6 && bayer4(x, y) < (age - 0.6) * 2) continue;
      c.set(x, y, hot > 0.7 ? kFire.core : hot > 0.45 ? kFire.body : hot > 0.2 ? kFire.rim : kFire.edge);
    }
}

// Fire left on the ground: tongues that rise and sink in turn.
void paint_flame_tail(canvas& c, int frame) {
  const int w = c.w(), h = c.h();
  for (int x = 1; x < w - 1; ++x) {
    const double phase = std::sin((x * 1.3 + frame * 1.7));
    const int top = std::clamp(static_cast<int>(h * (0.35 + 0.2 * phase) + (frame % 2)), 2, h - 3);
    for (int y = top; y < h - 1; ++y) {
      const double t = static_cast<double>(y - top) / (h - top);
      c.set(x, y, t < 0.25 ? kFire.rim : t < 0.6 ? kFire.body : kFire.core);
    }
  }
  c.outline(with_alpha(kFire.edge, 200));
}

void paint_ni(canvas& c, int /*frame*/) { bolt(c, kEmber, 0.35); }
void paint_ni_side(canvas& c, int /*frame*/) { bolt(c, kEmber, 0.5); }

// Zeta's spinning disc: a ring with two notches, so its turn shows.
void paint_z(canvas& c, int /*frame*/) {
  const int cx = c.w() / 2, cy = c.h() / 2, r = c.w() / 2 - 1;
  c.fill_circle(cx, cy, r, kVolt.rim);
  c.fill_circle(cx, cy, r - 2, kVolt.body);
  c.fill_circle(cx, cy, 1, kVolt.core);
  c.set(cx, cy - r, transparent);
  c.set(cx, cy + r, transparent);
  c.fill_rect(cx - 1, cy - r, 2, 2, kVolt.core);
  c.outline(kVolt.edge);
}

// Oni's shuriken: four points, turned by half a point on the second frame.
void paint_shuri(canvas& c, int frame) {
  const double cx = c.w() / 2.0, cy = c.h() / 2.0, r = c.w() / 2.0 - 1;
  const double turn = frame * kPi / 4;
  for (int k = 0; k < 4; ++k) {
    const double a = turn + k * kPi / 2;
    const std::array<vec2, 3> blade{{{cx + std::cos(a) * r, cy + std::sin(a) * r},
                                     {cx + std::cos(a + 0.9) * r * 0.35, cy + std::sin(a + 0.9) * r * 0.35},
                                     {cx + std::cos(a - 0.9) * r * 0.35, cy + std::sin(a - 0.9) * r * 0.35}}};
    c.fill_polygon(blade, hex(0xd8dce8));
  }
  c.fill_circle(static_cast<int>(cx), static_cast<int>(cy), 2, hex(0x8a8ea0));
  c.set(static_cast<int>(cx), static_cast<int>(cy), kCrimson.rim);
  c.light_edges(hex(0xffffff), hex(0x7a7e90));
  c.outline(hex(0x1a1420));
}

// An iron nail glowing at its point.
void paint_nail(canvas& c, int /*frame*/) {
  const int w = c.w(), mid = c.h() / 2;
  c.hline(0, w - 3, mid, hex(0xb0b4bc));
  c.set(0, mid - 1, hex(0x8a8e98));
  c.set(0, mid + 1, hex(0x8a8e98));
  c.set(w - 2, mid, kEmber.body);
  c.set(w - 1, mid, kEmber.core);
  c.outline(hex(0x1c1e18));
}

// Oni's saber wave: a crescent of red heat that widens and thins as it runs.
constexpr int kBladeFrames = 8;
void paint_blade(canvas& c, int frame) {
  const double age = (frame + 0.5) / kBladeFrames;
  const double cx = c.w() * 0.2, cy = c.h() / 2.0;
  const double outer = c.h() / 2.0 - 1, inner = outer * (0.6 + 0.25 * age);
  for (int y = 0; y < c.h(); ++y)
    for (int x = 0; x < c.w(); ++x) {
      const double dx = (x + 0.5 - cx) * 1.6, dy = y + 0.5 - cy;
      const double d = std::hypot(dx, dy);
      if (dx < 0 || d > outer || d < inner) continue;
      if (age > 0.6 && bayer4(x, y) < (age - 0.6) * 2.2) continue;
      const double t = (d - inner) / (outer - inner);
      c.set(x, y, t > 0.6 ? kCrimson.core : t > 0.3 ? kCrimson.body : kCrimson.rim);
    }
  c.outline(with_alpha(kCrimson.edge, 200));
}

// ---- the effects ------------------------------------------------------------------------------

constexpr int kFlashFrames = 4;
template <const heat& H>
void paint_flash(canvas& c, int frame) {
  // A star of light at the muzzle, fading from a full burst to a few sparks.
  const double cx = c.w() / 2.0 - 0.5, cy = c.h() / 2.0 - 0.5;
  const double r = (c.w() / 2.0 - 1) * (1 - 0.2 * frame);
  for (int y = 0; y < c.h(); ++y)
    for (int x = 0; x < c.w(); ++x) {
      const double dx = std::abs(x - cx), dy = std::abs(y - cy);
      const double star = std::min(dx, dy) * 2.2 + std::max(dx, dy) * 0.45;
      if (star > r) continue;
      const double hot = 1 - star / r;
      if (frame >= 2 && bayer4(x, y) > hot + 0.2) continue;
      c.set(x, y, hot > 0.6 ? H.core : hot > 0.3 ? H.body : H.rim);
    }
}
constexpr heat kElitaFlash{hex(0xffffff), hex(0xfff0a0), hex(0x46e6ff), hex(0x10364a)};
constexpr heat kZetaFlash{hex(0xffffff), hex(0xffe0f4), hex(0xff50c8), hex(0x4a0a3a)};
constexpr heat kNevaFlash{hex(0xffffff), hex(0xe0ffff), hex(0x7af2ff), hex(0x10304a)};

template <const heat& H, int Frames, int Rays, std::uint32_t Seed>
void paint_glow(canvas& c, int frame) { glow_ring(c, frame, Frames, H, Rays, Seed); }

constexpr int kMissileExpFrames = 10;
constexpr int kSparkFrames = 5;
constexpr int kPuffFrames = 5;
constexpr int kSmokeFrames = 6;
constexpr int kFire2Frames = 4;

void paint_part_fire(canvas& c, int frame) {
  const int cx = c.w() / 2, cy = c.h() / 2 + 1;
  c.fill_ellipse(cx, cy, c.w() / 2 - 1, c.h() / 2 - 2, kFire.rim);
  c.fill_ellipse(cx, cy + 1, c.w() / 4, c.h() / 4, kFire.body);
  c.set(cx, cy - c.h() / 2 + 1 + frame % 2, kFire.rim);
  c.set(cx, cy + 1, kFire.core);
}

}  // namespace

void add_shot_art(registry& r) {
  r.picture({.name = "bullet_standard", .w = 12, .h = 6, .ox = 6, .oy = 3, .frames = 1, .paint = paint_standard});
  r.picture({.name = "bullet_gaitling", .w = 10, .h = 4, .ox = 5, .oy = 2, .frames = 1, .paint = paint_gatling});
  [&r]<std::size_t... H>(std::index_sequence<H...>) {
    (r.picture({.name = std::string("bullet_machineg") + kHeroTints[H].suffix, .w = 10, .h = 4, .ox = 5, .oy = 2, .frames = 1, .paint = paint_tracer<H>}), ...);
    (r.picture({.name = std::string("bullet_shell") + kHeroTints[H].suffix, .w = 12, .h = 8, .ox = 6, .oy = 4, .frames = 1, .paint = paint_shell<H>}), ...);
    (r.picture({.name = std::string("bullet_flank") + kHeroTints[H].suffix, .w = 5, .h = 5, .ox = 2.5, .oy = 2.5, .frames = 1, .paint = paint_pellet<H>}), ...);
  }(std::make_index_sequence<kHeroTints.size()>{});
  r.picture({.name = "sp_missile_exp", .w = 32, .h = 32, .ox = 16, .oy = 16, .frames = kMissileExpFrames, .paint = paint_glow<kFire, kMissileExpFrames, 9, 61>, .box = {.l = 3, .t = 3, .r = 28, .b = 28}});
  r.picture({.name = "bull_norm_hit", .w = 12, .h = 12, .ox = 6, .oy = 6, .frames = kFlashFrames, .paint = paint_flash<kWarm>});
  r.picture({.name = "bullet_n", .w = 14, .h = 6, .ox = 7, .oy = 3, .frames = 2, .paint = paint_needle});
  r.picture({.name = "bullet_rail", .w = 8, .h = 6, .ox = 0, .oy = 3, .frames = 1, .paint = paint_rail});  // origin at the tail: it stretches ahead
  r.picture({.name = "bullet_shock", .w = 16, .h = 30, .ox = 8, .oy = 15, .frames = 3, .paint = paint_shock, .box = {.l = 2, .t = 1, .r = 13, .b = 28}});
  r.picture({.name = "bullet_ice", .w = 10, .h = 6, .ox = 5, .oy = 3, .frames = 1, .paint = paint_ice_shot});
  r.picture({.name = "ice_particle", .w = 3, .h = 3, .ox = 1.5, .oy = 1.5, .frames = 1, .paint = paint_ice_particle});
  r.picture({.name = "flame_spray", .w = 20, .h = 20, .ox = 10, .oy = 10, .frames = kFlameFrames, .paint = paint_flame, .box = {.l = 4, .t = 4, .r = 15, .b = 15}});
  r.picture({.name = "flame_tail", .w = 16, .h = 16, .ox = 8, .oy = 14, .frames = 6, .paint = paint_flame_tail, .box = {.l = 2, .t = 4, .r = 13, .b = 15}});
  r.picture({.name = "bullet_ni", .w = 12, .h = 5, .ox = 6, .oy = 2.5, .frames = 1, .paint = paint_ni});
  r.picture({.name = "bullet_ni_side", .w = 8, .h = 4, .ox = 4, .oy = 2, .frames = 1, .paint = paint_ni_side});
  r.picture({.name = "bullet_z", .w = 10, .h = 10, .ox = 5, .oy = 5, .frames = 1, .paint = paint_z});
  r.picture({.name = "bullet_shuri", .w = 12, .h = 12, .ox = 6, .oy = 6, .frames = 2, .paint = paint_shuri, .box = {.l = 2, .t = 2, .r = 9, .b = 9}});
  r.picture({.name = "nail_storm", .w = 10, .h = 3, .ox = 5, .oy = 1.5, .frames = 1, .paint = paint_nail});
  r.picture({.name = "slash_blade", .w = 22, .h = 40, .ox = 6, .oy = 20, .frames = kBladeFrames, .paint = paint_blade, .box = {.l = 2, .t = 2, .r = 20, .b = 37}});

  r.picture({.name = "flash", .w = 12, .h = 12, .ox = 6, .oy = 6, .frames = kFlashFrames, .paint = paint_flash<kElitaFlash>});
  r.picture({.name = "flash_zeta", .w = 12, .h = 12, .ox = 6, .oy = 6, .frames = kFlashFrames, .paint = paint_flash<kZetaFlash>});
  r.picture({.name = "flash_neva", .w = 12, .h = 12, .ox = 6, .oy = 6, .frames = kFlashFrames, .paint = paint_flash<kNevaFlash>});
  r.picture({.name = "flash_oni", .w = 12, .h = 12, .ox = 6, .oy = 6, .frames = kFlashFrames, .paint = paint_flash<kCrimson>});  // Oni's flash and his own
  r.picture({.name = "slash_fx", .w = 16, .h = 16, .ox = 8, .oy = 8, .frames = kSparkFrames, .paint = paint_glow<kCrimson, kSparkFrames, 5, 65>});
  r.picture({.name = "mini_explosion", .w = 14, .h = 14, .ox = 7, .oy = 7, .frames = kPuffFrames, .paint = paint_glow<kWarm, kPuffFrames, 0, 67>});
  r.picture({.name = "smoke", .w = 12, .h = 12, .ox = 6, .oy = 6, .frames = kSmokeFrames, .paint = paint_glow<kSmoke, kSmokeFrames, 0, 69>});
  r.picture({.name = "part_fire", .w = 10, .h = 10, .ox = 5, .oy = 5, .frames = 2, .paint = paint_part_fire});
  r.picture({.name = "part_fire2", .w = 10, .h = 10, .ox = 5, .oy = 5, .frames = kFire2Frames, .paint = paint_glow<kFire, kFire2Frames, 4, 73>});
}

}  // namespace art
