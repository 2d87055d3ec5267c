// The areas' scenery: the five backdrops (a dusk city of towers, a rainy industrial port, a neon
// data core, a desert refinery, an orbital reactor hall), their tiled overlays (haze, rain
// streaks, flowing data), the sliding menu background, and the decorations the layouts place
// (a swaying cable tuft, a pulsing machine, a warning light, a rain splash strip, a gear and a
// small jet craft). The area music lives beside it, in stage_music.cpp.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "art/area_backdrops.hpp"
#include "art/canvas.hpp"
#include "art/palette.hpp"
#include "art/pattern_rng.hpp"
#include "art/registry.hpp"
#include "art/texture.hpp"

namespace art {
namespace {

constexpr double kPi = std::numbers::pi;

// Backdrops are drawn at the view's top-left, shaken up to 5 px right and raised up to 30 px;
// the spare margin keeps the screen covered whatever the offset. The origin sits inside the
// left margin so that the shake never opens a gap.
constexpr int kBackW = 600, kBackH = 360, kBackOx = 12;

// ---- shared helpers -----------------------------------------------------------------------

struct sky_stop {
  double y;  // canvas row
  rgba colour;
};

// A vertical gradient through several stops, in flat dithered bands like a limited palette.
template <std::size_t N>
void sky(canvas& c, const std::array<sky_stop, N>& stops, int bands) {
  for (int y = 0; y < c.h(); ++y) {
    std::size_t i = 0;
    while (i + 2 < N && y >= stops[i + 1].y) ++i;
    const double t = std::clamp((y - stops[i].y) / (stops[i + 1].y - stops[i].y), 0.0, 1.0);
    for (int x = 0; x < c.w(); ++x) c.set(x, y, banded(stops[i].colour, stops[i + 1].colour, t, bands, x, y));
  }
}

// Soft additive light: strongest at the centre, gone at the ellipse's rim.
void glow(canvas& c, double cx, double cy, double rx, double ry, rgba colour, double strength) {
  const int x0 = static_cast<int>(cx - rx), x1 = static_cast<int>(cx + rx);
  const int y0 = static_cast<int>(cy - ry), y1 = static_cast<int>(cy + ry);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      const double d = 1 - (dx * dx + dy * dy);
      if (d > 0) c.light(x, y, colour, strength * d * d);
    }
}

void stars(canvas& c, std::uint32_t seed, int count, int max_y, rgba colour) {
  pattern_rng dice(seed);
  for (int i = 0; i < count; ++i) {
    const int x = dice.range(0, c.w() - 1), y = dice.range(0, max_y);
    const bool big = dice.chance(1, 12);
    c.set(x, y, dice.chance(1, 3) ? colour : mix(colour, hex(0x000000), 0.5));
    if (big) {
      c.light(x - 1, y, colour, 0.4);
      c.light(x + 1, y, colour, 0.4);
      c.light(x, y - 1, colour, 0.4);
      c.light(x, y + 1, colour, 0.4);
    }
  }
}

// Paints a silhouette layer on its own, lights its edges from the top left and lays it down.
template <class Paint>
void layer(canvas& c, rgba lit, rgba shade, Paint&& paint) {
  canvas l(c.w(), c.h());
  paint(l);
  l.light_edges(lit, shade);
  c.blit(l, 0, 0);
}

// ---- 1: dusk city of towers -----------------------------------------------------------------

struct tower_row {
  std::uint32_t seed;
  int base;              // street level, canvas row
  int min_h, max_h;      // tower heights
  int min_w, max_w;
  int gap;               // most space between towers
  rgba body;
  rgba window;
  int window_chance;     // in 100
};

void towers(canvas& l, const tower_row& t) {
  pattern_rng dice(t.seed);
  for (int x = -dice.range(0, 20); x < l.w();) {
    const int w = dice.range(t.min_w, t.max_w), h = dice.range(t.min_h, t.max_h);
    const int top = t.base - h;
    l.fill_rect(x, top, w, l.h() - top, t.body);
    // Set-back crowns and spires make the skyline readable as towers, not boxes.
    if (dice.chance(1, 2)) l.fill_rect(x + w / 4, top - h / 8, w / 2, h / 8, t.body);
    if (dice.chance(1, 3)) {
      const int sx = x + w / 2;
      l.line(sx, top - h / 8 - dice.range(6, 18), sx, top, t.body);
      l.set(sx, top - h / 8 - 19, hex(0xff4040));
    }
    for (int wy = top + 4; wy < l.h() - 2; wy += 5)
      for (int wx = x + 2; wx < x + w - 2; wx += 4)
        if (dice.range(0, 99) < t.window_chance) {
          l.set(wx, wy, t.window);
          l.set(wx + 1, wy, t.window);
        }
    x += w + dice.range(0, t.gap);
  }
}

constexpr tower_row kFarTowers{3, 290, 50, 130, 14, 30, 26, hex(0x5a3570), hex(0xc08060), 12};
constexpr tower_row kMidTowers{7, 318, 60, 170, 20, 44, 60, hex(0x2c1a3e), hex(0xffc070), 22};
constexpr tower_row kNearTowers{11, 360, 30, 90, 40, 80, 70, hex(0x150c20), hex(0xffd890), 30};

void retro_sun(canvas& c, int cx, int cy, int r) {
  for (int y = cy - r; y <= cy + r; ++y) {
    const double t = static_cast<double>(y - (cy - r)) / (2 * r);
    // The lower half is cut by bands that thicken towards the horizon.
    if (t > 0.5 && std::fmod((t - 0.5) * 40, 4.0) < (t - 0.5) * 5) continue;
    const int half = static_cast<int>(std::sqrt(std::max(0, r * r - (y - cy) * (y - cy))));
    for (int x = cx - half; x <= cx + half; ++x) c.set(x, y, banded(hex(0xfff0a0), hex(0xff6a50), t, 5, x, y));
  }
}

void paint_back_city(canvas& c, int) {
  sky(c, std::array<sky_stop, 5>{{{0, hex(0x140c30)},
                                  {100, hex(0x4a2464)},
                                  {165, hex(0xb84a6c)},
                                  {215, hex(0xf0884a)},
                                  {265, hex(0xffc070)}}},
      10);
  stars(c, 101, 90, 120, hex(0xd8d0ff));
  glow(c, 420, 190, 220, 130, hex(0xff9a50), 0.55);
  retro_sun(c, 420, 190, 56);
  layer(c, hex(0x7a4a88), hex(0x48285a), [](canvas& l) { towers(l, kFarTowers); });
  glow(c, 300, 300, 360, 40, hex(0xff7a40), 0.35);  // street haze between the rows
  layer(c, hex(0x6a3a78), hex(0x1e1230), [](canvas& l) { towers(l, kMidTowers); });
  layer(c, hex(0x4a2a5a), hex(0x0c0614), [](canvas& l) {
    towers(l, kNearTowers);
    // A monorail track across the near district, on pylons.
    l.fill_rect(0, 262, l.w(), 5, hex(0x1a1026));
    for (int x = 30; x < l.w(); x += 110) l.fill_rect(x, 267, 6, l.h() - 267, hex(0x1a1026));
  });
  for (int x = 40; x < kBackW; x += 110) glow(c, x + 3, 262, 10, 6, hex(0xff5060), 0.8);  // track beacons
}

// ---- 2: rainy industrial port ---------------------------------------------------------------

void clouds(canvas& c, std::uint32_t seed, int bottom, rgba dark, rgba rim) {
  for (int y = 0; y < bottom; ++y)
    for (int x = 0; x < c.w(); ++x) {
      // Long low banks: the noise is stretched across.
      const double n = value_noise(x * 0.35, y * 1.4, seed, {.cell = 24}) * 0.7 +
                       value_noise(x * 0.8, y * 2, seed + 1, {.cell = 10}) * 0.3;
      const double v = n * (0.55 + 0.6 * (1 - static_cast<double>(y) / bottom));
      // Heavy bellies, and a lit fringe on their upper side where the sky shows through.
      if (v > 0.6) c.set(x, y, dark);
      else if (v > 0.53) c.set(x, y, dither(c.get(x, y), v > 0.57 ? dark : rim, 0.5, x, y));
    }
}

void crane(canvas& l, int x, int base, int height, int boom_left, int boom_right, rgba steel) {
  const int top = base - height;
  // Two lattice legs, a cab and the long boom with its cables.
  for (int leg : {x, x + 26}) l.fill_rect(leg, top, 4, height, steel);
  for (int y = top + 10; y < base - 20; y += 24) l.line(x + 4, y, x + 26, y + 12, steel);
  l.fill_rect(x - boom_left, top - 6, boom_left + boom_right + 30, 5, steel);
  l.fill_rect(x + 6, top - 20, 18, 14, steel);
  l.line(x + 15, top - 34, x - boom_left, top - 6, steel);
  l.line(x + 15, top - 34, x + 30 + boom_right, top - 6, steel);
  l.line(x + 15, top - 34, x + 15, top - 20, steel);
  l.line(x - boom_left / 2, top - 1, x - boom_left / 2, top + 40, steel);  // the hook's cable
  l.fill_rect(x - boom_left / 2 - 3, top + 40, 7, 5, steel);
}

struct container_colours {
  rgba body;
};
constexpr std::array<container_colours, 5> kContainers{
    {{hex(0x7a3e32)}, {hex(0x2e5a5c)}, {hex(0x82703a)}, {hex(0x3a4668)}, {hex(0x52603e)}}};

void containers(canvas& c, std::uint32_t seed, int base, int rows) {
  pattern_rng dice(seed);
  constexpr int box_w = 40, box_h = 18;
  for (int x = -10; x < c.w(); x += box_w + dice.range(0, 30)) {
    const int stack = dice.range(1, rows);
    for (int s = 0; s < stack; ++s) {
      const ramp r = make_ramp(kContainers[static_cast<std::size_t>(dice.range(0, 4))].body, 3);
      const int y = base - (s + 1) * box_h;
      c.fill_rect(x, y, box_w, box_h, r[1]);
      for (int rx = x + 3; rx < x + box_w - 2; rx += 4) c.fill_rect(rx, y + 2, 1, box_h - 4, r[2]);  // ribs
      c.hline(x, x + box_w - 1, y, r[0]);
      c.fill_rect(x + box_w - 2, y, 2, box_h, r[2]);
      c.rect(x, y, box_w, box_h, outline_of(r[1]));
    }
  }
}

void paint_back_port(canvas& c, int) {
  sky(c, std::array<sky_stop, 3>{{{0, hex(0x0c161e)}, {170, hex(0x263e48)}, {270, hex(0x4a6a6e)}}}, 8);
  clouds(c, 31, 210, hex(0x101c22), hex(0x38545c));
  // The far shore: a hazy refinery town with a few lit windows.
  layer(c, hex(0x3a545a), hex(0x22363c), [](canvas& l) {
    towers(l, {41, 262, 14, 60, 18, 50, 6, hex(0x2a4046), hex(0xd89a50), 8});
  });
  layer(c, hex(0x3c5860), hex(0x0a1418), [](canvas& l) {
    crane(l, 90, 300, 160, 70, 90, hex(0x16262c));
    crane(l, 390, 300, 190, 110, 60, hex(0x16262c));
  });
  for (auto [bx, by] : std::array<std::array<int, 2>, 2>{{{105, 106}, {405, 76}}}) {  // beacons on the apexes
    glow(c, bx, by, 14, 14, hex(0xff3030), 0.9);
    c.set(bx, by, hex(0xffd0d0));
  }
  containers(c, 53, 300, 3);
  // The harbour water: dark swell, ripple lines and the broken reflections of the lamps.
  for (int y = 300; y < c.h(); ++y)
    for (int x = 0; x < c.w(); ++x) {
      const double n = value_noise(x * 0.5, y * 3, 61, {.cell = 10});
      c.set(x, y, n > 0.7 ? hex(0x2a4a50) : n > 0.45 ? hex(0x10222a) : hex(0x0a161c));
    }
  for (int lamp = 30; lamp < kBackW; lamp += 95) {
    c.fill_rect(lamp, 240, 2, 60, hex(0x101a1e));
    c.fill_rect(lamp - 2, 238, 7, 3, hex(0x101a1e));
    glow(c, lamp + 1, 242, 26, 20, hex(0xffa040), 0.7);
    for (int y = 304; y < c.h(); y += 3)
      if (hash01(lamp, y, 71) > 0.35) c.hline(lamp - 3, lamp + 4, y, hex(0xc07a38));
  }
}

// ---- 3: neon data core ----------------------------------------------------------------------

void perspective_floor(canvas& c, int horizon, int vanish_x, rgba line) {
  for (int y = horizon; y < c.h(); ++y)
    for (int x = 0; x < c.w(); ++x) c.set(x, y, banded(hex(0x120a30), hex(0x05030f), (y - horizon) / 110.0, 4, x, y));
  for (int i = -12; i <= 12; ++i) c.line(vanish_x, horizon, vanish_x + i * 70, c.h() + 200, line);
  for (double d = 1; horizon + d < c.h(); d *= 1.45) c.hline(0, c.w() - 1, horizon + static_cast<int>(d), line);
}

void server_rack(canvas& l, int x, int top, int w, int bottom, std::uint32_t seed) {
  const ramp metal = make_ramp(hex(0x22284a), 3);
  l.fill_rect(x, top, w, bottom - top, metal[1]);
  l.fill_rect(x + w - 3, top, 3, bottom - top, metal[2]);
  pattern_rng dice(seed);
  for (int y = top + 4; y < bottom - 4; y += 8) {
    l.hline(x + 2, x + w - 4, y, metal[2]);
    for (int lx = x + 4; lx < x + w - 6; lx += 4)
      if (dice.chance(1, 3)) l.set(lx, y + 3, dice.chance(1, 4) ? hex(0xff4fd8) : hex(0x4ff0ff));
  }
}

void paint_back_core(canvas& c, int) {
  sky(c, std::array<sky_stop, 3>{{{0, hex(0x04040c)}, {150, hex(0x0c0a26)}, {250, hex(0x1c0e40)}}}, 8);
  for (int x = 0; x < c.w(); x += 24) c.line(x, 0, x, 250, hex(0x141438));  // the back wall's grid
  for (int y = 0; y < 250; y += 24) c.hline(0, c.w() - 1, y, hex(0x141438));
  perspective_floor(c, 250, 300, hex(0xb02ab0));
  glow(c, 300, 250, 330, 50, hex(0xff3ad0), 0.35);
  // The core: a tall column of light in its cage of rings, with data rising through it.
  glow(c, 300, 150, 110, 170, hex(0x40d8ff), 0.5);
  for (int y = 30; y < 250; ++y) {
    const double t = (y - 30) / 220.0;
    const int half = 18 + static_cast<int>(4 * std::sin(t * kPi * 6));
    for (int x = 300 - half; x <= 300 + half; ++x) {
      const double edge = std::abs(x - 300.0) / half;
      c.set(x, y, edge > 0.8 ? hex(0x2a8ac8) : edge > 0.45 ? hex(0x5ae8ff) : hex(0xd8ffff));
    }
  }
  for (int y = 40; y < 250; y += 26) {
    c.ellipse(300, y, 34, 6, hex(0x7a5aff));
    c.ellipse(300, y, 35, 7, hex(0x2a1a6a));
  }
  layer(c, hex(0x3a4a8a), hex(0x0a0c1c), [](canvas& l) {
    for (int i = 0; i < 4; ++i) {
      server_rack(l, 20 + i * 56, 90 + (i % 2) * 20, 40, 300, 81 + static_cast<std::uint32_t>(i));
      server_rack(l, 540 - i * 56, 90 + ((i + 1) % 2) * 20, 40, 300, 91 + static_cast<std::uint32_t>(i));
    }
  });
  // Floating panels of scrolling code.
  pattern_rng dice(97);
  for (int i = 0; i < 6; ++i) {
    const int px = dice.range(230, 330) + (i % 2 ? 90 : -150), py = dice.range(40, 190);
    for (int y = py; y < py + 26; ++y)
      for (int x = px; x < px + 40; ++x) c.light(x, y, hex(0x2050a0), 0.35);
    for (int y = py + 4; y < py + 24; y += 4) c.hline(px + 3, px + 3 + dice.range(8, 32), y, hex(0x7ae8ff));
  }
}

// ---- 4: desert refinery ---------------------------------------------------------------------

void dunes(canvas& c, int base, double amp, double wavelength, double phase, const ramp& sand) {
  for (int x = 0; x < c.w(); ++x) {
    const double a = x / wavelength * 2 * kPi + phase;
    const int top = base - static_cast<int>(amp * (0.5 + 0.5 * std::sin(a)) + amp * 0.3 * std::sin(x / 23.0 + phase * 2));
    const double slope = std::cos(a);  // the faces turned left catch the sun
    const rgba face = slope > 0.35 ? sand[0] : slope < -0.35 ? sand[2] : sand[1];
    for (int y = top; y < c.h(); ++y) {
      const bool ripple = (y - top) % 7 == 3 && hash01(x / 6, y, 171) > 0.4;
      c.set(x, y, y == top ? sand[0] : ripple ? sand[2] : face);
    }
  }
}

void distillation_column(canvas& l, int x, int w, int top, int bottom, rgba steel) {
  l.fill_rect(x, top, w, bottom - top, steel);
  l.fill_rect(x - 1, top - 4, w + 2, 4, steel);
  for (int y = top + 10; y < bottom; y += 14) l.fill_rect(x - 2, y, w + 4, 2, steel);
  l.fill_rect(x + w, top + 20, 6, 2, steel);  // a walkway bracket
  l.line(x + w + 5, top + 20, x + w + 5, bottom, steel);
}

// A spherical tank on legs, shaded by hand so it reads round.
void tank(canvas& c, int cx, int cy, int r) {
  const ramp metal = make_ramp(hex(0xb8aca0));
  for (int lx : {cx - r + 4, cx + r - 6}) c.fill_rect(lx, cy, 3, r + 12, metal[3]);
  for (int y = cy - r; y <= cy + r; ++y)
    for (int x = cx - r; x <= cx + r; ++x) {
      const double dx = (x - cx) / static_cast<double>(r), dy = (y - cy) / static_cast<double>(r);
      if (dx * dx + dy * dy > 1) continue;
      const double light = -dx * 0.6 - dy * 0.7;  // from the top left
      c.set(x, y, light > 0.55 ? metal[0] : light > -0.1 ? metal[1] : light > -0.6 ? metal[2] : metal[3]);
    }
  c.ellipse(cx, cy, r, r, outline_of(metal[1]));
}

void flare(canvas& c, int x, int top) {
  glow(c, x, top - 8, 18, 22, hex(0xff9a30), 0.8);
  c.fill_ellipse(x, top - 6, 3, 7, hex(0xffe070));
  c.fill_ellipse(x, top - 4, 2, 4, hex(0xfffff0));
}

void mesas(canvas& l) {
  const std::array<int, 5> left{0, 130, 260, 420, 520};
  const std::array<int, 5> width{90, 70, 120, 60, 100};
  const std::array<int, 5> height{50, 36, 64, 30, 44};
  const rgba rock = hex(0xd8987a), strata = hex(0xc4866a);
  for (std::size_t i = 0; i < left.size(); ++i) {
    const double l0 = left[i], r0 = left[i] + width[i], top = 236.0 - height[i];
    l.fill_polygon(std::array<vec2, 4>{{{l0, 236}, {l0 + 10, top}, {r0 - 10, top}, {r0, 236}}}, rock);
    for (int y = static_cast<int>(top) + 8; y < 236; y += 9) l.hline(left[i] + 6, left[i] + width[i] - 6, y, strata);
  }
}

void paint_back_refinery(canvas& c, int) {
  sky(c, std::array<sky_stop, 4>{{{0, hex(0x3a6ab0)}, {120, hex(0x86b4d8)}, {210, hex(0xf8dca0)}, {240, hex(0xffd6a0)}}},
      9);
  glow(c, 96, 56, 70, 60, hex(0xfff0c0), 0.45);  // the sun stands top left, where the light comes from
  c.fill_circle(96, 56, 14, hex(0xfffbe8));
  layer(c, hex(0xf0b890), hex(0xb47658), mesas);
  c.fill_rect(0, 236, c.w(), c.h() - 236, hex(0xe4b486));  // the plain
  c.hline(0, c.w() - 1, 236, hex(0xf2caa0));
  layer(c, hex(0xa89a90), hex(0x2e2624), [](canvas& l) {
    const rgba steel = hex(0x5a4c48);
    distillation_column(l, 150, 14, 110, 300, steel);
    distillation_column(l, 180, 10, 150, 300, steel);
    distillation_column(l, 400, 16, 90, 300, steel);
    distillation_column(l, 436, 10, 140, 300, steel);
    distillation_column(l, 470, 8, 170, 300, steel);
    for (int y : {206, 232}) l.fill_rect(120, y, 380, 3, steel);  // pipe racks
    for (int x = 130; x < 500; x += 40) l.fill_rect(x, 206, 2, 94, steel);
    l.fill_rect(350, 70, 8, 230, steel);  // the flare stack
    l.fill_rect(60, 200, 40, 100, steel);  // the pump house
    l.fill_rect(56, 196, 48, 6, steel);
    l.fill_rect(66, 170, 8, 26, steel);
  });
  for (int x = 62; x < 98; x += 8) c.fill_rect(x, 212, 4, 3, hex(0xffd070));  // the pump house's windows
  for (auto [cx, r] : std::array<std::array<int, 2>, 3>{{{250, 22}, {302, 18}, {530, 24}}}) tank(c, cx, 262, r);
  flare(c, 354, 70);
  glow(c, 300, 300, 340, 30, hex(0xffd090), 0.3);  // heat shimmer off the sand
  dunes(c, 318, 26, 160, 0.7, make_ramp(hex(0xd8a060), 3));
  dunes(c, 352, 20, 110, 2.4, make_ramp(hex(0xc48448), 3));
}

// ---- 5: orbital reactor hall ----------------------------------------------------------------

void paint_back_orbital(canvas& c, int) {
  c.clear(hex(0x04060e));
  stars(c, 131, 260, 150, hex(0xe8f0ff));
  // The planet's limb below the window, its atmosphere glowing.
  for (int y = 0; y < 160; ++y)
    for (int x = 0; x < c.w(); ++x) {
      const double d = std::hypot(x - 360.0, y - 700.0) - 620;
      if (d < 0) {
        const double cloud = value_noise(x * 0.4, y * 1.5, 133, {.cell = 12});
        const rgba ground = banded(hex(0x3a8ad0), hex(0x0a1a3a), std::min(1.0, -d / 60 + (x - 360.0) / 900), 4, x, y);
        c.set(x, y, cloud > 0.62 ? mix(ground, hex(0xe8f4ff), 0.7) : ground);
      } else if (d < 22) {
        c.light(x, y, hex(0x60c0ff), 0.7 * (1 - d / 22));
      }
    }
  const ramp wall = make_ramp(hex(0x2e3648));
  // The hall: a wall of panels below the window, ribs across the window.
  for (int y = 150; y < c.h(); ++y)
    for (int x = 0; x < c.w(); ++x) {
      const bool seam = (x % 48 == 0) || ((y - 150) % 36 == 0);
      c.set(x, y, seam ? wall[3] : ((x % 48 == 1) || ((y - 150) % 36 == 1)) ? wall[0] : wall[1]);
    }
  layer(c, hex(0x8898b8), hex(0x1a1e2c), [&](canvas& l) {
    for (int x = 0; x < l.w(); x += 100) l.fill_rect(x, 0, 10, 156, wall[2]);
    l.fill_rect(0, 146, l.w(), 10, wall[2]);
    l.fill_rect(0, 0, l.w(), 8, wall[2]);
  });
  for (int x = 0; x < c.w(); ++x)  // a hazard band along the lower wall
    for (int y = 316; y < 324; ++y) c.set(x, y, ((x + y) / 6) % 2 ? hex(0xe8b020) : hex(0x1a1a1a));
  // The reactor ring: a torus seen from the front, its plasma core ablaze.
  glow(c, 300, 226, 170, 110, hex(0x50ff9a), 0.45);
  for (int y = 140; y < 312; ++y)
    for (int x = 200; x < 400; ++x) {
      const double d = std::hypot((x - 300.0) / 1.15, y - 226.0);
      if (d > 62 && d < 82) {
        const double t = (d - 62) / 20;
        const bool lit = (x - 300.0) + (y - 226.0) < -20;  // the face turned to the top left
        c.set(x, y, t < 0.15 || t > 0.85 ? hex(0x141822) : lit ? hex(0x8ea0c0) : hex(0x4a566e));
      } else if (d <= 62 && d > 48) {
        c.light(x, y, hex(0x80ffc0), 0.5 * (1 - (62 - d) / 14));
      }
    }
  c.fill_ellipse(300, 226, 20, 18, hex(0xd8ffe8));
  glow(c, 300, 226, 40, 36, hex(0x90ffc0), 0.8);
  for (int x : {40, 560}) {
    c.fill_rect(x - 6, 156, 12, 204, wall[2]);  // coolant pipes
    c.fill_rect(x - 6, 156, 3, 204, wall[0]);
  }
}

// ---- overlays -------------------------------------------------------------------------------

constexpr int kHazeW = 288, kHazeH = 360;  // 288 = 12 lattice cells of 24
constexpr int kRainW = 96, kRainH = 128;
constexpr int kDataW = 192, kDataH = 160;

// Haze of area 1: wisps high up and a bank of low cloud over the streets; it repeats across.
void paint_haze(canvas& c, int) {
  constexpr int period = kHazeW / 24;
  for (int y = 0; y < c.h(); ++y)
    for (int x = 0; x < c.w(); ++x) {
      const double bank = std::exp(-std::pow((y - 250) / 40.0, 2));
      const double wisp = std::exp(-std::pow((y - 90) / 16.0, 2)) * 0.6;
      const double n = value_noise(x, y * 2.5, 141, {.cell = 24, .period_x = period}) * 0.75 +
                       value_noise(x, y * 2, 142, {.cell = 8, .period_x = period * 3}) * 0.25;
      const double v = (bank + wisp) * n;
      // Three thin layers of mist, thicker towards the middle of each bank.
      if (v > 0.55) c.set(x, y, with_alpha(hex(0xffc8a8), 84));
      else if (v > 0.4) c.set(x, y, with_alpha(hex(0xe8a0a8), 52));
      else if (v > 0.26) c.set(x, y, with_alpha(hex(0xc08098), 26));
    }
}

// Rain streaks, shared by areas 2 and 5: thin slanting strokes that wrap round the tile.
void paint_rain_streaks(canvas& c, int) {
  pattern_rng dice(151);
  for (int i = 0; i < 34; ++i) {
    const int x = dice.range(0, kRainW - 1), y = dice.range(0, kRainH - 1), len = dice.range(6, 14);
    const std::uint8_t a = static_cast<std::uint8_t>(dice.range(60, 130));
    for (int k = 0; k < len; ++k) {
      const int px = (x + k / 4) % kRainW, py = (y + k) % kRainH;
      c.set(px, py, with_alpha(k > len - 3 ? hex(0xe8f4ff) : hex(0x9ab8d0), a));
    }
  }
}

// Data of area 3: rows of glowing dashes, bright heads and fading tails, running right.
void paint_data_lines(canvas& c, int) {
  pattern_rng dice(161);
  for (int row = 6; row < kDataH; row += 13) {
    for (int i = 0; i < 3; ++i) {
      const int start = dice.range(0, kDataW - 1), len = dice.range(10, 40);
      const rgba col = dice.chance(1, 3) ? hex(0xff6ae0) : hex(0x6af0ff);
      for (int k = 0; k < len; ++k) {
        const int px = (start + k) % kDataW;
        const double t = static_cast<double>(k) / len;
        if (k % 5 == 4 && k < len - 4) continue;  // packets, not a solid beam
        c.set(px, row, with_alpha(k >= len - 2 ? hex(0xffffff) : col, static_cast<std::uint8_t>(30 + 120 * t)));
      }
    }
  }
}

// ---- menu background ------------------------------------------------------------------------

constexpr int kMenuTile = 96;

// A dark circuit board: traces between pads and a faint hex grid, repeating on every side.
void paint_menu_back(canvas& c, int) {
  c.clear(hex(0x0e1226));
  for (int y = 0; y < kMenuTile; ++y)
    for (int x = 0; x < kMenuTile; ++x)
      if ((x + y) % 24 == 0 || (x - y + kMenuTile) % 24 == 0) c.set(x, y, hex(0x141a34));
  const rgba trace = hex(0x23305e), pad = hex(0x3a5aa0);
  c.hline(0, kMenuTile - 1, 20, trace);
  c.hline(0, kMenuTile - 1, 68, trace);
  c.line(20, 20, 44, 44, trace);
  c.hline(44, 80, 44, trace);
  c.line(80, 44, 80, 68, trace);
  c.line(60, 68, 60, kMenuTile - 1, trace);
  c.line(60, 0, 60, 8, trace);
  c.line(10, 68, 10, kMenuTile - 1, trace);
  c.line(10, 0, 10, 20, trace);
  for (auto [px, py] : std::array<std::array<int, 2>, 4>{{{20, 20}, {44, 44}, {80, 68}, {60, 8}}}) {
    c.fill_rect(px - 2, py - 2, 5, 5, pad);
    c.set(px - 1, py - 1, hex(0x7aa0e8));
  }
}

// ---- decorations ----------------------------------------------------------------------------

constexpr int kBrushFrames = 8;
// A tuft of loose cables and weeds that sways in the draught.
void paint_brush(canvas& c, int frame) {
  const double sway = std::sin(frame * 2 * kPi / kBrushFrames);
  const ramp leaf = make_ramp(hex(0x4a9a5a), 3), cable = make_ramp(hex(0x6a5a7a), 3);
  constexpr std::array<double, 7> lean{-0.9, -0.5, -0.2, 0.1, 0.35, 0.6, 0.95};
  for (std::size_t i = 0; i < lean.size(); ++i) {
    const ramp& r = i % 3 == 1 ? cable : leaf;
    const double len = 14 + (i % 3) * 4;
    double x = 12, y = 23;
    for (int k = 0; k < static_cast<int>(len); ++k) {
      const double bend = lean[i] + sway * 0.9 * k / len;
      x += bend * 0.7;
      y -= 1;
      c.set(static_cast<int>(x), static_cast<int>(y), k < len / 3 ? r[2] : k > len * 0.75 ? r[0] : r[1]);
    }
  }
  c.outline(outline_of(leaf[1]));
}

constexpr int kEngFrames = 8;
// A squat generator whose window pulses and whose flywheel spins.
void paint_eng_anim(canvas& c, int frame) {
  const ramp body = make_ramp(hex(0x6a7488)), glow_col = make_ramp(hex(0xffa030), 3);
  c.fill_rect(2, 8, 28, 22, body[1]);
  c.fill_rect(2, 8, 28, 2, body[0]);
  c.fill_rect(28, 8, 2, 22, body[2]);
  c.fill_rect(4, 28, 24, 2, body[3]);
  c.fill_rect(6, 4, 6, 4, body[2]);  // exhaust
  const double pulse = 0.5 + 0.5 * std::sin(frame * 2 * kPi / kEngFrames);
  const rgba hot = pulse > 0.66 ? glow_col[0] : pulse > 0.33 ? glow_col[1] : glow_col[2];
  c.fill_rect(7, 13, 10, 8, hex(0x201810));
  c.fill_rect(8, 14, 8, 6, hot);
  const double a = frame * 2 * kPi / kEngFrames;
  c.fill_circle(23, 18, 4, body[2]);
  c.line(23, 18, 23 + static_cast<int>(std::lround(4 * std::cos(a))), 18 + static_cast<int>(std::lround(4 * std::sin(a))),
         body[0]);
  c.set(23, 18, body[3]);
  c.outline(outline_of(body[1]));
}

constexpr int kLightFrames = 8;
// A caged warning lamp on its bracket: dark, warming, full blaze, cooling.
void paint_lv2_light(canvas& c, int frame) {
  const double on = std::max(0.0, std::sin(frame * 2 * kPi / kLightFrames));
  const ramp metal = make_ramp(hex(0x4a505e), 3);
  c.fill_rect(3, 13, 10, 3, metal[1]);
  c.hline(3, 12, 13, metal[0]);
  const ramp lens = make_ramp(on > 0.7 ? hex(0xff6a2a) : on > 0.3 ? hex(0xd8301c) : hex(0x5a1410), 3);
  c.fill_ellipse(8, 8, 4, 5, lens[1]);
  c.fill_ellipse(7, 6, 2, 2, lens[0]);
  if (on > 0.7) c.set(7, 6, hex(0xfff0c0));
  for (int bx : {5, 8, 11}) c.line(bx, 3, bx, 12, metal[2]);  // the cage
  c.outline(outline_of(metal[1]));
  if (on > 0.3) glow(c, 8, 8, 8, 8, hex(0xff5020), on * 0.7);
}

constexpr int kRainFrames = 6;
constexpr int kRainStripW = 64, kRainStripH = 16;
// Drops landing on a ledge: each falls, hits, throws up a crown and sinks, out of step.
void paint_rain_splash(canvas& c, int frame) {
  constexpr std::array<int, 5> at{6, 18, 31, 44, 57};
  const rgba water = hex(0xd0ecff), deep = hex(0x7aa8d8);
  const int base = kRainStripH - 1;
  for (std::size_t i = 0; i < at.size(); ++i) {
    const int phase = (frame + static_cast<int>(i) * 2) % kRainFrames, x = at[i];
    if (phase < 2) {
      const int y = base - 12 + phase * 6;  // the falling drop
      c.line(x, y, x, y + 3, water);
    } else {
      const int r = phase - 1, h = 5 - r;
      c.line(x - r, base - 1, x - r - 1, base - h, water);
      c.line(x + r, base - 1, x + r + 1, base - h, water);
      c.set(x - r - 2, base - h + 1, deep);
      c.set(x + r + 2, base - h + 1, deep);
      c.hline(x - r, x + r, base, deep);
    }
  }
}

constexpr int kWheelFrames = 8, kWheelTeeth = 8, kWheelHoles = 4;
// A gear turning a quarter turn over its frames: teeth and holes both come round again, so the
// loop never jumps.
void paint_wheel(canvas& c, int frame) {
  const ramp metal = make_ramp(hex(0x9a8a6a));
  const double turn = frame * (2 * kPi / kWheelHoles) / kWheelFrames;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const double dx = x + 0.5 - 16, dy = y + 0.5 - 16, d = std::hypot(dx, dy);
      const double a = std::atan2(dy, dx) - turn;
      const bool tooth = std::cos(a * kWheelTeeth) > 0.2;
      if (d > (tooth ? 15 : 12)) continue;
      // Four round holes between the spokes turn with the gear.
      bool hole = false;
      for (int k = 0; k < kWheelHoles; ++k) {
        const double ha = turn + (k + 0.5) * 2 * kPi / kWheelHoles;
        hole = hole || std::hypot(dx - 7.5 * std::cos(ha), dy - 7.5 * std::sin(ha)) < 2.6;
      }
      if (hole) continue;
      if (d < 2.5) c.set(x, y, metal[3]);
      else if (d < 4.5) c.set(x, y, metal[0]);
      else c.set(x, y, dx + dy < -6 ? metal[0] : dx + dy > 8 ? metal[2] : metal[1]);
    }
  c.outline(outline_of(metal[1]));
}

constexpr int kFighterFrames = 2;
// A small jet seen side on, nose to the right, its exhaust flickering.
void paint_fighter(canvas& c, int frame) {
  const ramp hull = make_ramp(hex(0x8a96b0));
  c.fill_polygon(std::array<vec2, 5>{{{4, 5}, {17, 4}, {23, 7}, {17, 9}, {4, 9}}}, hull[1]);
  c.hline(6, 17, 4, hull[0]);
  c.hline(5, 18, 9, hull[2]);
  c.fill_polygon(std::array<vec2, 3>{{{6, 5}, {10, 0}, {12, 5}}}, hull[2]);   // tail fin
  c.fill_polygon(std::array<vec2, 3>{{{9, 8}, {15, 8}, {10, 12}}}, hull[3]);  // wing
  c.fill_rect(15, 5, 4, 2, hex(0x60d0ff));                                     // canopy
  c.outline(outline_of(hull[1]));
  const int flame = frame == 0 ? 4 : 2;
  c.hline(4 - flame, 3, 7, hex(0xffa040));
  c.set(3, 7, hex(0xfff0a0));
}

// Each backdrop is painted once, whichever asks first (its picture or the menus' preview).
template <paint_fn Paint>
const canvas& painted_once() {
  static const canvas once = [] {
    canvas c(kBackW, kBackH);
    Paint(c, 0);
    return c;
  }();
  return once;
}

constexpr std::array<const canvas& (*)(), 5> kAreaBacks{painted_once<paint_back_city>, painted_once<paint_back_port>,
                                                       painted_once<paint_back_core>, painted_once<paint_back_refinery>,
                                                       painted_once<paint_back_orbital>};

template <std::size_t A>
void paint_area_back(canvas& c, int) {
  c.set_ink(ink::replace);
  c.blit(kAreaBacks[A](), 0, 0);
}

}  // namespace

static_assert(kBackW == area_back_w && kBackH == area_back_h);
const canvas& area_backdrop(int area) { return kAreaBacks.at(static_cast<std::size_t>(area))(); }

void add_stage_music(registry& r);  // stage_music.cpp

void add_stage_art(registry& r) {
  r.picture({.name = "elita_back00", .w = kBackW, .h = kBackH, .ox = kBackOx, .paint = paint_area_back<0>});
  r.picture({.name = "elita_back02", .w = kBackW, .h = kBackH, .ox = kBackOx, .paint = paint_area_back<1>});
  r.picture({.name = "elita_back04", .w = kBackW, .h = kBackH, .ox = kBackOx, .paint = paint_area_back<2>});
  r.picture({.name = "elita_back07", .w = kBackW, .h = kBackH, .ox = kBackOx, .paint = paint_area_back<3>});
  r.picture({.name = "elita_back09", .w = kBackW, .h = kBackH, .ox = kBackOx, .paint = paint_area_back<4>});
  r.picture({.name = "bg_overlay_haze", .w = kHazeW, .h = kHazeH, .paint = paint_haze});
  r.picture({.name = "bg_overlay_rain", .w = kRainW, .h = kRainH, .paint = paint_rain_streaks});
  r.picture({.name = "bg_overlay_data", .w = kDataW, .h = kDataH, .paint = paint_data_lines});
  r.picture({.name = "bg_menu_back", .w = kMenuTile, .h = kMenuTile, .paint = paint_menu_back});
  r.picture({.name = "sp_brush", .w = 24, .h = 24, .ox = 12, .oy = 24, .frames = kBrushFrames, .paint = paint_brush});
  r.picture({.name = "sp_eng_anim", .w = 32, .h = 32, .ox = 16, .oy = 32, .frames = kEngFrames,
             .paint = paint_eng_anim});
  r.picture({.name = "sp_lv2_light", .w = 16, .h = 16, .ox = 8, .oy = 16, .frames = kLightFrames,
             .paint = paint_lv2_light});
  r.picture({.name = "sp_rain", .w = kRainStripW, .h = kRainStripH, .oy = kRainStripH, .frames = kRainFrames,
             .paint = paint_rain_splash});
  r.picture({.name = "sp_wheel", .w = 32, .h = 32, .ox = 16, .oy = 16, .frames = kWheelFrames, .paint = paint_wheel});
  r.picture({.name = "sp_fighter", .w = 24, .h = 12, .ox = 12, .oy = 6, .frames = kFighterFrames,
             .paint = paint_fighter});
  add_stage_music(r);
}

}  // namespace art
