// The support turrets: eight kinds on one steel tripod, each with its own head (drawn facing
// right; the game mirrors them), the build-up that unfolds the legs, raises the column and
// welds the head and barrel on, the blade turret's swing and bladeless arm, the railgun's
// charging coils; the turrets' shots and flashes, the HUD icons of the turret key, and the
// missile and saw sounds.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "art/canvas.hpp"
#include "art/palette.hpp"
#include "art/registry.hpp"

namespace art {
namespace {

constexpr double kPi = std::numbers::pi;

// Every turret picture: 48 × 40, its point 12 px above the ground it stands on, its barrel
// pointing right from a pivot 4 px above the point.
constexpr int kW = 48, kH = 40;
constexpr int kOx = 20, kOy = 28;
constexpr int kPivotY = kOy - 4;
constexpr pixel_box kTurretBox{.l = 9, .t = 12, .r = 31, .b = 39};

constexpr rgba kInk = hex(0x10141a);
constexpr rgba kSteel = hex(0x7c8794);
constexpr rgba kDark = hex(0x3e4652);
constexpr rgba kHazard = hex(0xf2b632);  // our side's yellow

// Each kind's accent: its lamps, glow and trim.
constexpr std::array<rgba, 8> kAccent{hex(0x46e6ff), hex(0xff50c8), hex(0xffa030), hex(0xff4040),
                                      hex(0xffe060), hex(0x5ab8ff), hex(0xd0d8e8), hex(0x7af2ff)};

// How far the parts of a turret are built, 0..1 each, and the looks of its working frames.
struct pose {
  double legs = 1, column = 1, head = 1, barrel = 1;
  int frame = 0;        // working animation frame
  double glow = 0;      // railgun coils, 0..1
  bool blade = true;    // the blade turret's saw on its arm
  double swing = 0;     // the blade arm: -1 drawn back .. 1 thrown forward
  double weld = -1;     // a welding spark at this height share of the head; <0: none
};

void tripod(canvas& c, const pose& p) {
  const ramp steel = make_ramp(kSteel);
  const int ground = kH - 1;
  const int spread = static_cast<int>(std::lround(2 + 9 * p.legs));
  // The feet plate and the legs.
  c.fill_rect(kOx - spread - 1, ground - 1, 2 * spread + 3, 2, steel[2]);
  c.line(kOx - 1, ground - 6, kOx - spread, ground - 1, steel[1]);
  c.line(kOx, ground - 6, kOx + spread, ground - 1, steel[2]);
  c.line(kOx - 2, ground - 6, kOx - spread - 1, ground - 1, steel[0]);
  // The hazard-striped foot of the column.
  if (p.legs >= 0.99) {
    c.fill_rect(kOx - 4, ground - 8, 9, 3, kHazard);
    for (int x = kOx - 4; x < kOx + 5; x += 3) c.set(x, ground - 7, kInk);
  }
  // The column rises to the pivot.
  const int top = ground - 8 - static_cast<int>(std::lround((ground - 8 - kPivotY) * p.column));
  if (p.column > 0) {
    c.fill_rect(kOx - 2, top, 5, ground - 8 - top, steel[1]);
    c.fill_rect(kOx - 2, top, 1, ground - 8 - top, steel[0]);
    c.fill_rect(kOx + 2, top, 1, ground - 8 - top, steel[3]);
  }
}

// The head and barrel of each kind, into a canvas of its own (so that it can be welded on from
// the bottom up).
void head_of(canvas& h, int kind, const pose& p) {
  const ramp steel = make_ramp(kSteel);
  const ramp dark = make_ramp(kDark);
  const rgba acc = kAccent[static_cast<std::size_t>(kind)];
  const ramp lamp = make_ramp(acc);
  const int py = kPivotY;
  const auto reach = [&](int full) { return static_cast<int>(std::lround(full * p.barrel)); };
  switch (kind) {
    case 0: {  // pulse: a dome and a short thick emitter
      h.fill_rect(kOx + 4, py - 3, reach(14), 5, steel[1]);
      h.hline(kOx + 4, kOx + 4 + reach(14) - 1, py - 3, steel[0]);
      if (p.barrel > 0.9) h.fill_rect(kOx + 17, py - 2, 2, 3, p.frame % 2 ? lamp[0] : lamp[1]);
      h.fill_ellipse(kOx, py - 2, 8, 6, steel[1]);
      h.fill_rect(kOx - 8, py + 2, 17, 3, dark[1]);
      h.fill_circle(kOx + 1, py - 3, 2, lamp[p.frame % 2]);
      break;
    }
    case 1: {  // triple fire: three thin barrels stacked
      for (int i = -1; i <= 1; ++i) {
        const int len = reach(13 + (p.frame + i + 3) % 3);
        h.fill_rect(kOx + 5, py - 1 + i * 3, len, 2, steel[i == 0 ? 0 : 1]);
        if (p.barrel > 0.9) h.set(kOx + 5 + len - 1, py - 1 + i * 3, lamp[0]);
      }
      h.fill_rect(kOx - 7, py - 6, 13, 11, steel[1]);
      h.fill_rect(kOx - 7, py - 6, 13, 2, steel[0]);
      h.fill_rect(kOx - 4, py - 3, 5, 3, lamp[1]);
      break;
    }
    case 2: {  // cannon: a boxy head and one wide barrel with a muzzle ring
      const int recoil = p.frame == 1 ? 2 : p.frame == 2 ? 1 : 0;
      h.fill_rect(kOx + 5 - recoil, py - 3, reach(15), 6, dark[0]);
      h.hline(kOx + 5 - recoil, kOx + 5 - recoil + reach(15) - 1, py - 3, steel[0]);
      if (p.barrel > 0.9) h.fill_rect(kOx + 18 - recoil, py - 4, 3, 8, steel[1]);
      h.fill_rect(kOx - 8, py - 7, 15, 12, steel[1]);
      h.fill_rect(kOx - 8, py - 7, 15, 2, steel[0]);
      h.fill_rect(kOx - 8, py + 3, 15, 2, steel[3]);
      h.set(kOx - 5, py - 3, lamp[0]);
      break;
    }
    case 3: {  // missile: a pod with two tubes and red noses
      h.fill_rect(kOx - 7, py - 8, 16, 13, steel[1]);
      h.fill_rect(kOx - 7, py - 8, 16, 2, steel[0]);
      for (int i = 0; i < 2; ++i) {
        const int ty = py - 5 + i * 6;
        h.fill_rect(kOx + 9, ty, reach(6), 4, dark[0]);
        if (p.barrel > 0.9 && (p.frame + i) % 2 == 0) h.fill_rect(kOx + 14, ty + 1, 3, 2, lamp[1]);
      }
      h.fill_rect(kOx - 5, py - 1, 10, 2, kHazard);
      break;
    }
    case 4: {  // gatling: a drum of barrels that turns while it fires
      h.fill_rect(kOx + 6, py - 4, reach(15), 8, dark[1]);
      for (int i = 0; i < 3; ++i) {
        const int by = py - 3 + ((i + p.frame) % 3) * 3;
        h.hline(kOx + 6, kOx + 6 + reach(16) - 1, by, i == 0 ? steel[0] : steel[2]);
      }
      if (p.barrel > 0.9) h.fill_rect(kOx + 20, py - 4, 2, 8, steel[1]);
      h.fill_ellipse(kOx, py - 1, 7, 6, steel[1]);
      h.fill_rect(kOx - 3, py - 3, 4, 4, lamp[p.frame % 2]);
      break;
    }
    case 5: {  // railgun: two long rails with coils that charge
      const int len = reach(24);
      h.fill_rect(kOx + 4, py - 4, len, 2, steel[0]);
      h.fill_rect(kOx + 4, py + 2, len, 2, steel[2]);
      const int lit = static_cast<int>(std::lround(p.glow * 4));
      for (int i = 0; i < 4 && i * 6 < len; ++i) {
        const rgba coil = i < lit ? lamp[0] : i == lit ? lamp[2] : dark[1];
        h.fill_rect(kOx + 6 + i * 6, py - 2, 3, 4, coil);
      }
      h.fill_rect(kOx - 7, py - 6, 12, 11, steel[1]);
      h.fill_rect(kOx - 7, py - 6, 12, 2, steel[0]);
      h.set(kOx - 3, py - 2, lamp[0]);
      break;
    }
    case 6: {  // blade: a hinged arm holding a spinning saw
      const double a = -0.5 + 0.5 * p.swing;  // arm angle (radians, 0 straight ahead)
      const int ex = kOx + static_cast<int>(std::lround(std::cos(a) * 12 * p.barrel));
      const int ey = py + static_cast<int>(std::lround(std::sin(a) * 12 * p.barrel));
      h.line(kOx, py, ex, ey, steel[1]);
      h.line(kOx, py - 1, ex, ey - 1, steel[0]);
      if (p.blade && p.barrel > 0.9) {
        h.fill_circle(ex, ey, 6, steel[0]);
        h.fill_circle(ex, ey, 4, steel[2]);
        for (int k = 0; k < 6; ++k) {
          const double t = k * kPi / 3 + p.frame * kPi / 12;
          h.set(ex + static_cast<int>(std::lround(std::cos(t) * 7)), ey + static_cast<int>(std::lround(std::sin(t) * 7)),
                hex(0xffffff));
        }
        h.fill_circle(ex, ey, 1, kHazard);
      } else {
        h.fill_rect(ex - 1, ey - 1, 3, 3, dark[0]);  // the empty hub
      }
      h.fill_ellipse(kOx, py, 6, 5, steel[1]);
      h.set(kOx, py - 1, lamp[0]);
      break;
    }
    default: {  // popup: a low dome with an emitter each way
      const int rise = p.frame % 2;
      h.fill_rect(kOx - 5 - reach(8), py - 1 - rise, 10 + 2 * reach(8), 3, dark[0]);
      if (p.barrel > 0.9) {
        h.set(kOx - 5 - reach(8), py - rise, lamp[0]);
        h.set(kOx + 4 + reach(8), py - rise, lamp[0]);
      }
      h.fill_ellipse(kOx, py - 2 - rise, 7, 5, steel[1]);
      h.fill_ellipse(kOx, py - 3 - rise, 3, 2, lamp[1]);
      h.fill_rect(kOx - 8, py + 2, 17, 3, steel[2]);
      break;
    }
  }
}

void paint_turret(canvas& c, int kind, const pose& p) {
  tripod(c, p);
  if (p.head > 0) {
    canvas h(c.w(), c.h());
    head_of(h, kind, p);
    // Welded on from the bottom up.
    const int top = kPivotY - 12, bottom = kPivotY + 6;
    const int cut = bottom - static_cast<int>(std::lround((bottom - top) * p.head));
    for (int y = std::max(0, cut); y < c.h(); ++y)
      for (int x = 0; x < c.w(); ++x)
        if (h.opaque_at(x, y)) c.set(x, y, h.get(x, y));
    if (p.weld >= 0) {
      const int wy = std::clamp(cut, 0, c.h() - 1);
      c.set(kOx + 3, wy, hex(0xffffff));
      c.set(kOx + 2, wy - 1, kHazard);
      c.set(kOx + 4, wy - 1, kHazard);
    }
  }
  c.light_edges(hex(0xd8e0ea), hex(0x2c323c));
  c.outline(kInk);
}

// ---- the build-ups and the working looks --------------------------------------------------------

constexpr int kBuildFrames = 10;  // 9 and more: taking down starts at frame 8
constexpr int kBladeBuildFrames = 8;  // taking down starts at frame 7
constexpr int kWorkFrames = 4;

template <int K, int N>
void paint_build(canvas& c, int frame) {
  const double t = static_cast<double>(frame) / (N - 1);
  pose p;
  p.legs = std::clamp(t / 0.3, 0.0, 1.0);
  p.column = std::clamp((t - 0.2) / 0.3, 0.0, 1.0);
  p.head = std::clamp((t - 0.45) / 0.35, 0.0, 1.0);
  p.barrel = std::clamp((t - 0.75) / 0.25, 0.0, 1.0);
  p.weld = frame < N - 1 && p.head > 0 ? 1 : -1;
  paint_turret(c, K, p);
}

template <int K>
void paint_work(canvas& c, int frame) {
  pose p;
  p.frame = frame;
  paint_turret(c, K, p);
}

void paint_blade_attack(canvas& c, int frame) {
  // Drawn back over the first frames, then thrown forward on the last.
  constexpr int kFrames = 6;
  pose p;
  p.frame = frame;
  p.swing = frame < kFrames - 1 ? -static_cast<double>(frame) / (kFrames - 2) : 1;
  paint_turret(c, 6, p);
}

void paint_bladeless(canvas& c, int /*frame*/) {
  pose p;
  p.blade = false;
  paint_turret(c, 6, p);
}

void paint_rail_load(canvas& c, int frame) {
  pose p;
  p.glow = (frame + 1) / 4.0;
  paint_turret(c, 5, p);
}

// The turret key's icon strips (sp_turret_*_sel) are the loadout's turret sheets (loadout art).

// ---- the shots and flashes ------------------------------------------------------------------

// Hot core, body and rim of a shot.
struct heat3 {
  rgba core, body, rim;
};
struct look_tint {
  const char* suffix;
  heat3 h;
};
// The default look (Nick's, and any hero without one of its own) and each hero's.
constexpr std::array<look_tint, 5> kLooks{{
    {"", {hex(0xfff2c4), hex(0xffc060), hex(0xff9630)}},
    {"_elita", {hex(0xffffff), hex(0xfff0a0), hex(0x46e6ff)}},
    {"_zeta", {hex(0xffffff), hex(0xffe0f4), hex(0xff50c8)}},
    {"_neva", {hex(0xffffff), hex(0xe0ffff), hex(0x7af2ff)}},
    {"_oni", {hex(0xffffff), hex(0xffd6a0), hex(0xff3444)}},
}};

// A slug pointing right, hot at its head.
void slug(canvas& c, const heat3& h) {
  const double mid = (c.h() - 1) / 2.0;
  for (int x = 0; x < c.w(); ++x) {
    const double t = static_cast<double>(x) / std::max(1, c.w() - 1);
    const double half = std::max(0.5, (c.h() / 2.0 - 1) * std::min(1.0, 0.3 + t));
    for (int y = 0; y < c.h(); ++y) {
      const double d = std::abs(y - mid);
      if (d > half || (t < 0.4 && bayer4(x, y) > t / 0.4)) continue;
      c.set(x, y, d < half * 0.45 && t > 0.35 ? h.core : t > 0.5 ? h.body : h.rim);
    }
  }
  c.outline(with_alpha(kInk, 200));
}

template <std::size_t L>
void paint_pulse(canvas& c, int /*frame*/) {
  const heat3& h = kLooks[L].h;
  slug(c, h);
  c.fill_circle(c.w() - 4, c.h() / 2, 2, h.core);
}

template <std::size_t L>
void paint_tracer(canvas& c, int /*frame*/) { slug(c, kLooks[L].h); }

template <std::size_t L>
void paint_shell2(canvas& c, int /*frame*/) {
  const heat3& h = kLooks[L].h;
  const ramp brass = make_ramp(hex(0xc89848));
  c.fill_rect(1, 2, c.w() - 5, c.h() - 4, brass[1]);
  c.hline(1, c.w() - 5, 2, brass[0]);
  c.fill_rect(4, 2, 2, c.h() - 4, h.rim);
  c.fill_ellipse(c.w() - 4, c.h() / 2, 2, c.h() / 2 - 2, h.body);
  c.outline(kInk);
}

// Symmetric both ways: a popup shot reads the same whichever way it flies.
template <std::size_t L>
void paint_pierce(canvas& c, int frame) {
  const heat3& h = kLooks[L].h;
  const double cx = (c.w() - 1) / 2.0, cy = (c.h() - 1) / 2.0;
  for (int y = 0; y < c.h(); ++y)
    for (int x = 0; x < c.w(); ++x) {
      const double d = std::abs(x - cx) / (c.w() / 2.0) + std::abs(y - cy) / (c.h() / 2.0);
      if (d > 1) continue;
      c.set(x, y, d < 0.35 + 0.1 * frame ? h.core : d < 0.7 ? h.body : h.rim);
    }
  c.outline(with_alpha(kInk, 200));
}

void paint_z2(canvas& c, int /*frame*/) {
  const int cx = c.w() / 2, cy = c.h() / 2;
  c.fill_circle(cx, cy, cx - 1, hex(0xff9630));
  c.fill_circle(cx, cy, cx - 3, hex(0xffe060));
  c.set(cx, cy - cx + 1, transparent);
  c.fill_rect(cx - 1, cy - 1, 2, 2, hex(0xffffff));
  c.outline(kInk);
}

void paint_missile(canvas& c, int frame) {
  const int mid = c.h() / 2;
  c.fill_rect(3, mid - 1, c.w() - 6, 3, hex(0xd8dce4));
  c.hline(3, c.w() - 4, mid - 1, hex(0xffffff));
  c.fill_rect(c.w() - 3, mid - 1, 2, 3, hex(0xff4040));
  c.set(5, mid - 2, hex(0x8a8e98));
  c.set(5, mid + 2, hex(0x8a8e98));
  c.fill_rect(0, mid - (frame % 2), 3, 1 + 2 * (frame % 2), hex(0xffc040));
  c.outline(kInk);
}

void paint_rail_slug(canvas& c, int /*frame*/) {
  const int mid = c.h() / 2;
  c.fill_rect(0, mid - 2, c.w(), 4, hex(0x5ab8ff));
  c.fill_rect(0, mid - 1, c.w(), 2, hex(0xffffff));
  c.outline(with_alpha(hex(0x10304a), 200));
}

constexpr int kSawFrames = 4;
void paint_saw(canvas& c, int frame) {
  const double cx = c.w() / 2.0 - 0.5, cy = c.h() / 2.0 - 0.5, r = c.w() / 2.0 - 1;
  const double turn = frame * kPi / (6.0 * kSawFrames / 2);
  for (int y = 0; y < c.h(); ++y)
    for (int x = 0; x < c.w(); ++x) {
      const double dx = x - cx, dy = y - cy, d = std::hypot(dx, dy);
      const double a = std::atan2(dy, dx) - turn;
      const double tooth = std::fmod(a / (2 * kPi) * 10 + 20, 1.0);
      if (d > r * (0.8 + 0.2 * tooth)) continue;
      c.set(x, y, d < 2 ? kHazard : d < r * 0.45 ? hex(0x8a94a4) : tooth > 0.7 ? hex(0xffffff) : hex(0xc8d0dc));
    }
  c.line(static_cast<int>(cx), static_cast<int>(cy), static_cast<int>(cx + std::cos(turn) * r * 0.6),
         static_cast<int>(cy + std::sin(turn) * r * 0.6), hex(0x4a5260));
  c.outline(kInk);
}

constexpr int kFlashFrames = 4;
// flash_t: a star of light thrown forward; flash_t2: a ring, the same both ways.
template <std::size_t L>
void paint_flash_t(canvas& c, int frame) {
  const heat3& h = kLooks[L].h;
  const double cx = c.w() / 2.0 - 0.5, cy = c.h() / 2.0 - 0.5;
  const double r = (c.w() / 2.0 - 1) * (1 - 0.2 * frame);
  for (int y = 0; y < c.h(); ++y)
    for (int x = 0; x < c.w(); ++x) {
      const double dx = x - cx, dy = std::abs(y - cy);
      const double star = (dx < 0 ? -dx * 1.8 : dx * 0.6) + dy * 1.6;
      if (star > r) continue;
      const double hot = 1 - star / r;
      if (frame >= 2 && bayer4(x, y) > hot + 0.2) continue;
      c.set(x, y, hot > 0.6 ? h.core : hot > 0.3 ? h.body : h.rim);
    }
}

template <std::size_t L>
void paint_flash_t2(canvas& c, int frame) {
  const heat3& h = kLooks[L].h;
  const double cx = c.w() / 2.0 - 0.5, cy = c.h() / 2.0 - 0.5;
  const double outer = 2 + frame * 1.2, inner = frame * 1.2 - 1;
  for (int y = 0; y < c.h(); ++y)
    for (int x = 0; x < c.w(); ++x) {
      const double d = std::hypot(x - cx, (y - cy) * 1.4);
      if (d > outer || d < inner) continue;
      if (frame >= 2 && bayer4(x, y) > 0.6) continue;
      c.set(x, y, d < outer - 2 ? h.core : h.body);
    }
}

// ---- sounds ---------------------------------------------------------------------------------

// The turret missile: a hissing launch that rises as it leaves.
constexpr sound_recipe kMissileLaunch{.wave = waveform::noise, .attack = 0.005, .decay = 0.1, .sustain = 0.5,
                                      .duration = 0.22, .release = 0.15, .frequency = 300, .slide = 20,
                                      .noise_pitch = 2200, .volume = 0.42, .seed = 211};
// The thrown saw: a buzzing whine.
constexpr sound_recipe kSawThrow{.wave = waveform::saw, .attack = 0.005, .decay = 0.05, .sustain = 0.6,
                                 .duration = 0.25, .release = 0.1, .frequency = 220, .slide = 8,
                                 .vibrato_depth = 1.5, .vibrato_rate = 40, .noise_mix = 0.3,
                                 .noise_pitch = 3500, .volume = 0.36, .seed = 223};

}  // namespace

void add_turret_art(registry& r) {
  constexpr std::array<const char*, 8> kLetters{"A", "B", "C", "D", "E", "F", "G", "H"};
  [&r, &kLetters]<std::size_t... K>(std::index_sequence<K...>) {
    (r.picture({.name = std::string("sp_turret_") + kLetters[K] + "_mk", .w = kW, .h = kH, .ox = kOx, .oy = kOy,
                .frames = K == 6 ? kBladeBuildFrames : kBuildFrames,
                .paint = K == 6 ? paint_build<K, kBladeBuildFrames> : paint_build<K, kBuildFrames>,
                .box = kTurretBox}),
     ...);
    (r.picture({.name = std::string("sp_turret_") + kLetters[K], .w = kW, .h = kH, .ox = kOx, .oy = kOy,
                .frames = kWorkFrames, .paint = paint_work<K>, .box = kTurretBox}),
     ...);
  }(std::make_index_sequence<8>{});
  r.picture({.name = "sp_turret_G_atk", .w = kW, .h = kH, .ox = kOx, .oy = kOy, .frames = 6,
             .paint = paint_blade_attack, .box = kTurretBox});
  r.picture({.name = "sp_turret_G_noblade", .w = kW, .h = kH, .ox = kOx, .oy = kOy, .frames = 1,
             .paint = paint_bladeless, .box = kTurretBox});
  r.picture({.name = "sp_turret_F_load", .w = kW, .h = kH, .ox = kOx, .oy = kOy, .frames = 4,
             .paint = paint_rail_load, .box = kTurretBox});


  [&r]<std::size_t... L>(std::index_sequence<L...>) {
    (r.picture({.name = std::string("standard_turret") + kLooks[L].suffix, .w = 12, .h = 6, .ox = 6, .oy = 3,
                .frames = 1, .paint = paint_pulse<L>}),
     ...);
    (r.picture({.name = std::string("bullet_shell2") + kLooks[L].suffix, .w = 12, .h = 8, .ox = 6, .oy = 4,
                .frames = 1, .paint = paint_shell2<L>}),
     ...);
    (r.picture({.name = std::string("gaitling_turret") + kLooks[L].suffix, .w = 10, .h = 4, .ox = 5, .oy = 2,
                .frames = 1, .paint = paint_tracer<L>}),
     ...);
    (r.picture({.name = std::string("pierce_turret") + kLooks[L].suffix, .w = 14, .h = 6, .ox = 7, .oy = 3,
                .frames = 2, .paint = paint_pierce<L>}),
     ...);
    (r.picture({.name = std::string("flash_t") + kLooks[L].suffix, .w = 14, .h = 12, .ox = 5, .oy = 6,
                .frames = kFlashFrames, .paint = paint_flash_t<L>}),
     ...);
    (r.picture({.name = std::string("flash_t2") + kLooks[L].suffix, .w = 14, .h = 12, .ox = 7, .oy = 6,
                .frames = kFlashFrames, .paint = paint_flash_t2<L>}),
     ...);
  }(std::make_index_sequence<kLooks.size()>{});
  r.picture({.name = "bullet_z2", .w = 8, .h = 8, .ox = 4, .oy = 4, .frames = 1, .paint = paint_z2});
  r.picture({.name = "bullet_turret", .w = 14, .h = 6, .ox = 7, .oy = 3, .frames = 2, .paint = paint_missile});
  r.picture({.name = "bullet_rail_t", .w = 8, .h = 6, .ox = 0, .oy = 3, .frames = 1, .paint = paint_rail_slug});  // stretches ahead from its tail
  r.picture({.name = "bullet_chainsaw", .w = 18, .h = 18, .ox = 9, .oy = 9, .frames = kSawFrames, .paint = paint_saw,
             .box = {.l = 2, .t = 2, .r = 15, .b = 15}});

  r.sound("sound_missile_turret", kMissileLaunch);
  r.sound("sound_blade_turret", kSawThrow);
}

}  // namespace art
