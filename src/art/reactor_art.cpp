// The reactor and its energy: the reactor core, its bursts and the small and big explosions,
// the energy cell, the HUD gauges (each hero's health gauge, the weapon energy, the battery),
// the low-battery alarm and the cell's pickup chime.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "art/canvas.hpp"
#include "art/palette.hpp"
#include "art/pattern_rng.hpp"
#include "art/registry.hpp"
#include "art/texture.hpp"

namespace art {
namespace {

constexpr rgba kInk = hex(0x0b0d16);

// ---- explosions ---------------------------------------------------------------------------

// Fire colours from the hottest down, then smoke.
struct fire_band {
  double above;  // heat
  rgba colour;
};
constexpr fire_band kFire[] = {
    {0.82, hex(0xfff7d0)}, {0.62, hex(0xffd23a)}, {0.42, hex(0xff8a1e)}, {0.24, hex(0xd8401a)}, {0.0, hex(0x7a2618)},
};
constexpr rgba kSmoke = hex(0x4c4448), kSmokeDark = hex(0x2e2a30);
constexpr rgba kBurstInk = hex(0x1e0a08);

struct burst_style {
  std::uint32_t seed;
  int puffs;
  int frames;
  double reach;  // radius the fireball grows to, pixels
  bool shock_ring;
};

rgba fire_at(double heat, double age, int x, int y) {
  // The fire cools as it ages: late frames turn to smoke from the outside in.
  const double h = heat * (1.4 - 1.2 * age);
  if (h < 0.16) return dither(kSmoke, kSmokeDark, 0.5, x, y);
  for (const fire_band& b : kFire)
    if (h > b.above) return b.colour;
  return kFire[std::size(kFire) - 1].colour;
}

// A fireball of overlapping puffs that swell, drift outwards, cool to smoke and break up.
void paint_burst(canvas& c, int frame, const burst_style& s) {
  const double age = (frame + 0.5) / s.frames;
  const double cx = c.w() / 2.0, cy = c.h() / 2.0;
  pattern_rng dice(s.seed);
  struct puff {
    double x, y, r;
  };
  std::array<puff, 12> puffs{};
  const int n = std::min(s.puffs, static_cast<int>(puffs.size()));
  for (int i = 0; i < n; ++i) {
    const double a = dice.unit() * 2 * std::numbers::pi, d = (i == 0 ? 0 : 0.2 + 0.35 * dice.unit()) * s.reach;
    const double spread = 0.35 + 0.9 * age, grow = 0.4 + 0.7 * std::sqrt(age);
    puffs[static_cast<std::size_t>(i)] = {cx + std::cos(a) * d * spread, cy + std::sin(a) * d * spread - age * 3,
                                          (0.42 + 0.22 * dice.unit()) * s.reach * grow};
  }
  for (int y = 0; y < c.h(); ++y)
    for (int x = 0; x < c.w(); ++x) {
      double heat = 0;
      for (int i = 0; i < n; ++i) {
        const puff& p = puffs[static_cast<std::size_t>(i)];
        heat = std::max(heat, 1 - std::hypot(x + 0.5 - p.x, y + 0.5 - p.y) / p.r);
      }
      if (heat <= 0) continue;
      const double grain = hash01(x, y, s.seed + static_cast<std::uint32_t>(frame)) - 0.5;
      // Breaking up: in the second half the thin parts open into holes.
      if (age > 0.55 && heat + grain * 0.3 < (age - 0.55) * 1.6) continue;
      c.set(x, y, fire_at(std::clamp(heat + grain * 0.18, 0.0, 1.0), age, x, y));
    }
  if (s.shock_ring && age < 0.35) {
    const int r = static_cast<int>(s.reach * (0.5 + 1.4 * age));
    c.circle(static_cast<int>(cx), static_cast<int>(cy), r, hex(0xfff0b0, 200));
  }
  c.outline(kBurstInk);
}

constexpr burst_style kSmallBurst{.seed = 11, .puffs = 6, .frames = 8, .reach = 13, .shock_ring = false};
constexpr burst_style kBigBurst{.seed = 23, .puffs = 10, .frames = 10, .reach = 20, .shock_ring = true};

void paint_explosion1(canvas& c, int frame) { paint_burst(c, frame, kSmallBurst); }
void paint_explosion2(canvas& c, int frame) { paint_burst(c, frame, kBigBurst); }

// The reactor giving way: a tall column of escaping plasma wrapped in fire, rising and
// flickering. The frames loop while the burst lasts.
constexpr int kReactorBurstFrames = 8;
constexpr int kNoisePeriodCells = 12;  // 96 pixels: eight frames of 12 pixels of rise
void paint_explosion_reactor(canvas& c, int frame) {
  const double cx = c.w() / 2.0, cy = c.h() / 2.0;
  const double rise = frame * 12.0;
  for (int y = 0; y < c.h(); ++y)
    for (int x = 0; x < c.w(); ++x) {
      const double nx = (x + 0.5 - cx) / 21, ny = (y + 0.5 - cy) / 38;
      const double shape = 1 - std::hypot(nx, ny);
      const double n = value_noise(x * 1.3, y + rise, 5, {.period_y = kNoisePeriodCells}) * 0.65 +
                       value_noise(x * 2.6, (y + rise) * 2, 9, {.period_y = kNoisePeriodCells * 2}) * 0.35;
      const double heat = shape + (n - 0.5) * 0.9;
      if (heat <= 0.02) continue;
      rgba col;
      const double core = 1 - std::abs(nx) * 2.2 + (n - 0.5) * 0.6;  // plasma in the middle
      if (core > 0.55 && heat > 0.35) col = core > 0.8 ? hex(0xf4ffff) : hex(0x6ff4ff);
      else if (heat > 0.6) col = hex(0xffe27a);
      else if (heat > 0.4) col = hex(0xffa12a);
      else if (heat > 0.22) col = hex(0xe4501c);
      else col = dither(hex(0x8a2a18), kSmoke, 0.5, x, y);
      c.set(x, y, col);
    }
  c.outline(kBurstInk);
}

// ---- the reactor --------------------------------------------------------------------------

constexpr int kEngineFrames = 4;
constexpr rgba kSteel = hex(0x7a8aa2), kCopper = hex(0xc27a3e), kPlasma = hex(0x4ff0ff);

// A copper pipe leaving the cap, bending down the side and into the plinth.
void paint_pipe(canvas& c, int x_cap, int x_down, const ramp& cu) {
  const int top = 9, bottom = 53;
  const int l = std::min(x_cap, x_down), r = std::max(x_cap, x_down);
  c.fill_rect(l, top, r - l + 4, 4, cu[1]);
  c.fill_rect(x_down, top, 4, bottom - top, cu[1]);
  c.hline(l, r + 3, top, cu[0]);
  c.hline(l, r + 3, top + 3, cu[2]);
  for (int y = top; y < bottom; ++y) {
    c.set(x_down, y, cu[0]);
    c.set(x_down + 3, y, cu[2]);
  }
  for (int ring : {22, 36})  // joints
    c.fill_rect(x_down - 1, ring, 6, 2, cu[3]);
}

void paint_engine(canvas& c, int frame) {
  const ramp st = make_ramp(kSteel), cu = make_ramp(kCopper), pl = make_ramp(kPlasma);
  paint_pipe(c, 10, 3, cu);
  paint_pipe(c, 34, 41, cu);
  // The glass column with its plasma rising in bands.
  for (int y = 14; y < 52; ++y)
    for (int x = 16; x < 32; ++x) {
      const double across = std::abs(x + 0.5 - 24) / 8;  // 0 centre, 1 glass wall
      const double wave = 0.5 + 0.5 * std::sin((y + frame * 4) * 2 * std::numbers::pi / 16);
      const double glow = (1 - across) * 0.75 + wave * 0.35;
      rgba col = glow > 0.85 ? hex(0xeaffff) : glow > 0.62 ? pl[0] : glow > 0.4 ? pl[1] : pl[2];
      if (across > 0.8) col = pl[3];
      c.set(x, y, col);
    }
  for (int y = 16; y < 50; y += 2) c.set(18, y, hex(0xffffff, 170));  // glint on the glass
  bevel_panel(c, 14, 14, 2, 38, st, 3);
  bevel_panel(c, 32, 14, 2, 38, st, 3);
  for (int band : {24, 38}) bevel_panel(c, 13, band, 22, 3, st, 3);
  // Cap and its beacon, which blinks.
  bevel_panel(c, 10, 8, 28, 7, st, 3);
  bevel_panel(c, 14, 5, 20, 4, st, 3);
  c.fill_rect(22, 2, 4, 3, frame % 2 == 0 ? hex(0xff5a4a) : hex(0x7a2420));
  c.set(22, 2, frame % 2 == 0 ? hex(0xffd0c0) : hex(0xa04038));
  // Plinth with status lights.
  bevel_panel(c, 2, 52, 44, 10, st, 3);
  bevel_panel(c, 0, 60, 48, 4, st, 3);
  for (int i = 0; i < 4; ++i) c.fill_rect(9 + i * 9, 56, 3, 2, i <= frame ? pl[0] : hex(0x1c3a48));
  c.outline(kInk);
}

// ---- the energy cell -----------------------------------------------------------------------

constexpr int kCellFrames = 6;
void paint_cell(canvas& c, int frame) {
  const ramp casing = make_ramp(hex(0x5e6b80)), glow = make_ramp(hex(0x7cff5a));
  const double pulse = 0.5 + 0.5 * std::cos(frame * 2 * std::numbers::pi / kCellFrames);
  bevel_panel(c, 6, 2, 4, 3, casing, 3);     // terminal
  bevel_panel(c, 4, 4, 8, 15, casing, 3);    // body
  // The glowing window with its charge bolt.
  for (int y = 6; y < 17; ++y)
    for (int x = 5; x < 11; ++x) c.set(x, y, pulse > 0.5 ? (y < 9 ? glow[0] : glow[1]) : (y < 9 ? glow[1] : glow[2]));
  constexpr std::array<const char*, 7> bolt{"...##", "..##.", ".##..", "#####", "..##.", ".##..", "##..."};
  for (int by = 0; by < static_cast<int>(bolt.size()); ++by)
    for (int bx = 0; bolt[static_cast<std::size_t>(by)][bx]; ++bx)
      if (bolt[static_cast<std::size_t>(by)][bx] == '#') c.set(5 + bx, 8 + by, hex(0xffffff));
  // A glint that runs down the casing.
  const int gy = 5 + frame * 2;
  c.set(4, gy, hex(0xffffff));
  c.set(4, gy + 1, hex(0xdfe8ff));
  c.outline(kInk);
  // A soft glow in the clear pixels round the outlined cell.
  for (int y = 0; y < c.h(); ++y)
    for (int x = 0; x < c.w(); ++x) {
      const double d = std::hypot((x + 0.5 - 8) / 7.5, (y + 0.5 - 11) / 9.5);
      if (d < 1.05 && d > 0.6 && !c.opaque_at(x, y) && bayer4(x, y) < 0.15 + 0.25 * pulse)
        c.set(x, y, hex(0xb6ff8a, 100));
    }
}

// ---- HUD gauges ---------------------------------------------------------------------------

// Health gauge: the hero's face, 24 health segments (six groups of four) and under them the
// trough of the 10 weapon-energy segments that sp_power_bar lights.
constexpr int kGaugeW = 70, kGaugeH = 13;
constexpr int kHealthSegments = 24, kHealthGroup = 4;
constexpr int kStripLeft = 16;
constexpr int kHealthTop = 1, kHealthRows = 5;
constexpr int kEnergySegments = 10, kEnergyTop = 9, kEnergyRows = 3, kEnergySegW = 4;
constexpr rgba kTrough = hex(0x151a28), kPanel = hex(0x242b3e);

int health_segment_x(int i) { return kStripLeft + i * 2 + i / kHealthGroup; }
int energy_segment_x(int i) { return kStripLeft + i * (kEnergySegW + 1); }

struct hero_look {
  std::uint32_t colour;
  std::uint32_t eyes;
  enum class crest { antennae, fin, crown, horns, flat } top;
};
constexpr hero_look kHeroLooks[] = {
    {0xe0383c, 0xffe14a, hero_look::crest::antennae},  // Elita
    {0x22c4b4, 0xf2ffff, hero_look::crest::fin},       // Zeta
    {0xcfe6ff, 0x3ad8ff, hero_look::crest::crown},     // Neva
    {0x9a4ae0, 0xff7ad8, hero_look::crest::horns},     // Oni
    {0x48c040, 0xd8ff6a, hero_look::crest::flat},      // Nick
};

void paint_face(canvas& c, const hero_look& h) {
  canvas f(13, 13);
  const ramp r = make_ramp(hex(h.colour));
  f.fill_ellipse(6, 7, 4, 4, r[1]);
  using crest = hero_look::crest;
  switch (h.top) {
    case crest::antennae: f.line(3, 4, 2, 1, r[1]); f.line(9, 4, 10, 1, r[1]); break;
    case crest::fin: f.fill_rect(6, 1, 1, 3, r[1]); f.fill_rect(5, 2, 3, 1, r[1]); break;
    case crest::crown: f.set(4, 2, r[1]); f.set(6, 1, r[1]); f.set(6, 2, r[1]); f.set(8, 2, r[1]); break;
    case crest::horns: f.line(3, 4, 1, 1, r[1]); f.line(9, 4, 11, 1, r[1]); break;
    case crest::flat: f.fill_rect(2, 3, 9, 2, r[1]); f.fill_rect(3, 10, 7, 2, r[1]); break;
  }
  f.light_edges(r[0], r[2]);
  f.fill_rect(3, 7, 7, 2, hex(0x0c0e18));  // visor
  f.set(4, 7, hex(h.eyes));
  f.set(8, 7, hex(h.eyes));
  f.outline(kInk);
  c.blit(f, 0, 0);
}

template <int Hero>
void paint_health_gauge(canvas& c, int frame) {
  const hero_look& h = kHeroLooks[Hero];
  const ramp r = make_ramp(hex(h.colour));
  // Portrait panel in the hero's colour.
  c.fill_rect(0, 0, 13, 13, kPanel);
  c.rect(0, 0, 13, 13, r[2]);
  paint_face(c, h);
  // Troughs.
  c.fill_rect(kStripLeft - 1, kHealthTop - 1, health_segment_x(kHealthSegments - 1) + 3 - kStripLeft, kHealthRows + 2,
              kInk);
  c.fill_rect(kStripLeft - 1, kEnergyTop - 1, energy_segment_x(kEnergySegments - 1) + kEnergySegW + 2 - kStripLeft,
              kEnergyRows + 2, kInk);
  for (int i = 0; i < kHealthSegments; ++i) {
    const int x = health_segment_x(i);
    const bool lit = i < frame;
    // Neighbouring segments alternate a shade so every one of the 24 can be counted.
    const rgba body = lit ? (i % 2 == 0 ? r[1] : r[2]) : kTrough;
    c.fill_rect(x, kHealthTop, 2, kHealthRows, body);
    if (lit) c.hline(x, x + 1, kHealthTop, r[0]);
  }
  for (int i = 0; i < kEnergySegments; ++i) c.fill_rect(energy_segment_x(i), kEnergyTop, kEnergySegW, kEnergyRows, kTrough);
}

// Weapon energy: only the lit segments, laid over the health gauge's energy trough.
void paint_power_bar(canvas& c, int frame) {
  const ramp r = make_ramp(hex(0xffb01e));
  for (int i = 0; i < frame; ++i) {
    const int x = energy_segment_x(i);
    c.fill_rect(x, kEnergyTop, kEnergySegW, kEnergyRows, r[1]);
    c.hline(x, x + kEnergySegW - 1, kEnergyTop, r[0]);
    c.hline(x, x + kEnergySegW - 1, kEnergyTop + kEnergyRows - 1, r[2]);
  }
}

// Battery: 10 segments, green when full and going yellow, orange and red as it runs down.
constexpr int kBatteryW = 40, kBatteryH = 13, kBatterySegments = 10;
rgba battery_colour(int segments) {
  if (segments >= 7) return hex(0x3ee04a);
  if (segments >= 5) return hex(0xb8e83a);
  if (segments >= 3) return hex(0xffb020);
  return hex(0xff3a2a);
}
void paint_battery(canvas& c, int frame) {
  const ramp casing = make_ramp(frame == 0 ? hex(0xa03030) : hex(0x8090a8));
  bevel_panel(c, 0, 1, 35, 11, casing, 3);
  bevel_panel(c, 35, 4, 3, 5, casing, 3);
  c.fill_rect(2, 3, 31, 7, kTrough);
  const ramp lit = make_ramp(battery_colour(frame));
  for (int i = 0; i < frame; ++i) {
    const int x = 3 + i * 3;
    c.fill_rect(x, 4, 2, 5, lit[1]);
    c.hline(x, x + 1, 4, lit[0]);
  }
  c.outline(kInk);
}

// ---- sounds -------------------------------------------------------------------------------

// Low battery: a two-tone alarm, high then low, about a second, made to loop.
constexpr sound_recipe kLowEnergy{.wave = waveform::square,
                                  .duty = 0.5,
                                  .attack = 0.01,
                                  .decay = 0.05,
                                  .sustain = 0.8,
                                  .duration = 0.9,
                                  .release = 0.08,
                                  .frequency = 988,
                                  .jump = -5,
                                  .jump_time = 0.45,
                                  .volume = 0.3};

// Cell picked up: a bright rising two-note chime.
constexpr sound_recipe kPickup{.wave = waveform::square,
                               .duty = 0.25,
                               .attack = 0.003,
                               .decay = 0.08,
                               .sustain = 0.45,
                               .duration = 0.14,
                               .release = 0.18,
                               .frequency = 1318.5,
                               .jump = 7,
                               .jump_time = 0.06,
                               .volume = 0.4};

}  // namespace

void add_reactor_art(registry& r) {
  r.picture({.name = "engine", .w = 48, .h = 64, .ox = 24, .oy = 32, .frames = kEngineFrames, .paint = paint_engine,
             .box = {.l = 2, .t = 2, .r = 45, .b = 63}});
  r.picture({.name = "explosion1", .w = 32, .h = 32, .ox = 16, .oy = 16, .frames = kSmallBurst.frames,
             .paint = paint_explosion1});
  r.picture({.name = "explosion2", .w = 48, .h = 48, .ox = 24, .oy = 24, .frames = kBigBurst.frames,
             .paint = paint_explosion2});
  r.picture({.name = "explosion_reactor", .w = 64, .h = 96, .ox = 32, .oy = 48, .frames = kReactorBurstFrames,
             .paint = paint_explosion_reactor});
  // Anchored at its foot: a cell stands on the ground at its spot.
  r.picture({.name = "energy_obj", .w = 16, .h = 22, .ox = 8, .oy = 20, .frames = kCellFrames, .paint = paint_cell,
             .box = {.l = 3, .t = 1, .r = 12, .b = 19}});
  r.picture({.name = "sp_energy_bar", .w = kGaugeW, .h = kGaugeH, .frames = kHealthSegments + 1,
             .paint = paint_health_gauge<0>});
  r.picture({.name = "sp_energy_z", .w = kGaugeW, .h = kGaugeH, .frames = kHealthSegments + 1,
             .paint = paint_health_gauge<1>});
  r.picture({.name = "sp_energy_n", .w = kGaugeW, .h = kGaugeH, .frames = kHealthSegments + 1,
             .paint = paint_health_gauge<2>});
  r.picture({.name = "sp_energy_o", .w = kGaugeW, .h = kGaugeH, .frames = kHealthSegments + 1,
             .paint = paint_health_gauge<3>});
  r.picture({.name = "sp_energy_ni", .w = kGaugeW, .h = kGaugeH, .frames = kHealthSegments + 1,
             .paint = paint_health_gauge<4>});
  r.picture({.name = "sp_power_bar", .w = kGaugeW, .h = kGaugeH, .frames = kEnergySegments + 1,
             .paint = paint_power_bar});
  r.picture({.name = "sp_energy_r", .w = kBatteryW, .h = kBatteryH, .oy = kBatteryH / 2.0,
             .frames = kBatterySegments + 1, .paint = paint_battery});
  r.sound("snd_low_energy", kLowEnergy);
  r.sound("snd_pik4", kPickup);
}

}  // namespace art
