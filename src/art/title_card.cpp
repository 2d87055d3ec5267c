/*
 * Builds the title card layer upon layer: sky, stars, the reactor's light, far skyline, reactor,
 * near skyline, floor, vignette, moon and logo. The painters draw on one shared canvas over what
 * is already there, so the order of calls in paint_title_card decides what hides what. Scene
 * positions are fixed pixels around one horizon and one core, which the painters share as
 * constants. Randomness comes from generators with fixed seeds and much of the soft light from the
 * bayer4 pattern, so the frame number plays no part.
 */
#include "art/title_card.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/canvas.hpp"
#include "art/palette.hpp"
#include "art/pattern_rng.hpp"
#include "art/title_logo.hpp"

namespace art {
namespace {

// The row where sky meets floor: the sky ends just above it, buildings stand on it and the floor
// starts on it.
constexpr int horizon = 248;
constexpr int core_x = 240, core_y = 196;  // the reactor's glowing core
constexpr int logo_top = 38, subtitle_gap = 14;

// --- sky ---------------------------------------------------------------------------------

constexpr rgba sky_top = hex(0x04040e), sky_mid = hex(0x120f34), sky_low = hex(0x3a1652);
constexpr int sky_mid_y = 130, sky_steps = 6;

// The two gradients share sky_mid where they meet, so the join does not show; the second fills the
// 118 rows left above the horizon.
void paint_sky(canvas& c) {
  c.gradient_v(0, 0, c.w(), sky_mid_y, sky_top, sky_mid, sky_steps);
  c.gradient_v(0, sky_mid_y, c.w(), horizon - sky_mid_y, sky_mid, sky_low, sky_steps);
}

struct star_kind {
  int weight;  // out of 100
  rgba colour;
  bool sparkle;
};
// The weights add up to 100, the top of pick_star's roll. With a smaller sum the rolls left over
// would fall back to the first kind.
constexpr std::array<star_kind, 4> star_kinds{{
    {55, hex(0x5a5a8c), false},
    {30, hex(0xa8b4e0), false},
    {12, hex(0xfff4d8), false},
    {3, hex(0xffffff), true},
}};
constexpr int star_count = 170, star_floor = horizon - 60;

// Takes each weight off the roll until the rest fits. A roll of 90 becomes 35 after the first kind
// and 5 after the second, which is within 12, so the third kind is picked.
const star_kind& pick_star(pattern_rng& rng) {
  int roll = rng.range(1, 100);
  for (const auto& k : star_kinds) {
    if (roll <= k.weight) return k;
    roll -= k.weight;
  }
  return star_kinds[0];
}

void paint_stars(canvas& c) {
  // One generator feeds the place and kind of each star in turn, so an added or dropped draw moves
  // the stars after it.
  pattern_rng rng(0x5eed5a);
  for (int i = 0; i < star_count; ++i) {
    // Two draws, the higher kept: stars thin out towards the hazy horizon.
    const int x = rng.range(0, c.w() - 1), y = std::min(rng.range(0, star_floor), rng.range(0, star_floor));
    const star_kind& k = pick_star(rng);
    c.set(x, y, k.colour);
    if (!k.sparkle) continue;
    for (int d = 1; d <= 2; ++d) {
      const double fade = d == 1 ? 0.6 : 0.25;
      c.light(x - d, y, k.colour, fade), c.light(x + d, y, k.colour, fade);
      c.light(x, y - d, k.colour, fade), c.light(x, y + d, k.colour, fade);
    }
  }
}

// A small moon high on the left, where the light comes from: lit on its top-left, shaded
// towards the bottom right, a few craters.
constexpr int moon_x = 42, moon_y = 34, moon_r = 13;
constexpr rgba moon_colour = hex(0xb8b0d8), moon_halo = hex(0x4a4290);

void paint_moon(canvas& c) {
  const ramp tone = make_ramp(moon_colour);
  // Discs of radius 18 down to 14 are lit over each other: a pixel beside the moon gets five
  // helpings of 0.08, one at the outer rim a single one, so the halo fades outwards.
  for (int r = moon_r + 5; r > moon_r; --r) {
    canvas ring(2 * r + 1, 2 * r + 1);
    ring.fill_circle(r, r, r, moon_halo);
    for (int y = 0; y < ring.h(); ++y)
      for (int x = 0; x < ring.w(); ++x)
        if (ring.opaque_at(x, y)) c.light(moon_x - r + x, moon_y - r + y, moon_halo, 0.08);
  }
  canvas moon(2 * moon_r + 1, 2 * moon_r + 1);
  moon.fill_circle(moon_r, moon_r, moon_r, tone[1]);
  // The shadow side: the disc minus a copy of it moved towards the light.
  for (int y = 0; y < moon.h(); ++y)
    for (int x = 0; x < moon.w(); ++x) {
      // Measured from (8, 8), the centre of the moved copy. Pixel (22, 22) is 14 off both ways,
      // 392 against 169, and turns dark; the moon's middle (13, 13) gives 50 and stays lit.
      const int dx = x - moon_r + 5, dy = y - moon_r + 5;
      if (moon.opaque_at(x, y) && dx * dx + dy * dy > moon_r * moon_r) moon.set(x, y, tone[2]);
    }
  // Centre x, centre y and radius, in the moon canvas's own pixels.
  constexpr std::array<std::array<int, 3>, 4> craters{{{9, 10, 2}, {17, 8, 1}, {15, 17, 3}, {7, 18, 1}}};
  for (const auto& k : craters) {
    moon.fill_circle(k[0], k[1], k[2], tone[2]);
    moon.set(k[0] - k[2] / 2, k[1] - k[2] / 2, tone[3]);  // the lip in shadow, nearest the light
  }
  moon.light_edges(tone[0], tone[3]);
  c.blit(moon, moon_x - moon_r, moon_y - moon_r);
}

// --- the reactor's light -----------------------------------------------------------------

constexpr rgba glow_colour = hex(0x2ab8ff);
constexpr int glow_radius = 200, glow_bands = 7;
constexpr double glow_strength = 0.55;

void paint_glow(canvas& c) {
  for (int y = std::max(0, core_y - glow_radius); y < std::min(c.h(), core_y + glow_radius); ++y)
    for (int x = std::max(0, core_x - glow_radius); x < std::min(c.w(), core_x + glow_radius); ++x) {
      // Squashed sideways: the light spreads along the skyline more than up into the sky.
      const double dx = (x - core_x) / 1.35, dy = y - core_y;
      const double d = std::sqrt(dx * dx + dy * dy) / glow_radius;
      if (d >= 1) continue;
      // The squared fall-off is cut into sevenths, and the pattern picks between neighbouring
      // steps. Halfway out, 0.25 * 7 = 1.75, so a pixel lands on step 1, or on step 2 where the
      // pattern adds at least 0.25.
      const double band = std::floor((1 - d) * (1 - d) * glow_bands + bayer4(x, y) * 0.999) / glow_bands;
      c.light(x, y, glow_colour, band * glow_strength);
    }
}

constexpr rgba haze_colour = hex(0xff3c96);
constexpr int haze_height = 46;

void paint_haze(canvas& c) {
  for (int y = horizon - haze_height; y < horizon; ++y) {
    // Both the share of lit pixels and their strength grow downwards. At row 225 t is 0.5: pixels
    // with a threshold under about 0.28 are lit, at strength 0.16.
    const double t = static_cast<double>(y - (horizon - haze_height)) / haze_height;
    for (int x = 0; x < c.w(); ++x)
      if (t * t > bayer4(x, y) * 0.9) c.light(x, y, haze_colour, 0.10 + 0.12 * t);
  }
}

constexpr rgba beam_core = hex(0xffffff), beam_edge = hex(0x7ff4ff), beam_halo = hex(0x20a8ff);

void paint_beam(canvas& c) {
  constexpr int halo = 9;
  for (int y = 0; y < core_y; ++y) {
    const double rise = static_cast<double>(core_y - y) / core_y;  // 0 at the core, 1 at the top
    // The linear part keeps the upper beam from fading too soon: halfway up, the squared part
    // gives 0.2 and the linear one 0.1.
    const double strength = (1 - rise) * (1 - rise) * 0.8 + 0.2 * (1 - rise);
    for (int dx = -halo; dx <= halo; ++dx) {
      const int a = std::abs(dx), x = core_x + dx;
      // The middle three columns are white from row 50 down; higher up they drop to the next case
      // and take the edge colour.
      if (a <= 1 && rise < 0.75) c.light(x, y, beam_core, strength);
      else if (a <= 3) c.light(x, y, beam_edge, 0.8 * strength);
      else if (strength * (halo - a) / (halo - 3.0) > bayer4(x, y) * 1.4) c.light(x, y, beam_halo, 0.35 * strength);
    }
  }
}

// --- skyline -----------------------------------------------------------------------------

struct skyline_layer {
  std::uint32_t seed;
  int min_w, max_w, min_h, max_h;
  // Counted from core_x to each side, so a gap of 26 keeps buildings off columns 214 to 266.
  int gap;            // free columns around the reactor
  rgba body, roof, rim;
  rgba window_a, window_b;
  int window_chance;  // in 100
  int antenna_chance;
};

constexpr skyline_layer far_layer{0xc17e, 12, 30, 34, 92, 26, hex(0x1c1636), hex(0x2a2250), hex(0x3c3a7a),
                                  hex(0x3a3470), hex(0x584a96), 22, 30};
constexpr skyline_layer near_layer{0xb10c, 20, 44, 18, 62, 54, hex(0x0a0814), hex(0x1c1830), hex(0x2a6a8e),
                                   hex(0xffc860), hex(0x68e4ff), 9, 20};
constexpr rgba beacon = hex(0xff3c5a);

// Rolls once for each window slot and again for the colour of a lit one. The generator is shared
// with the rest of the layer, so changing window_chance also reshapes the buildings that follow.
void paint_windows(canvas& c, pattern_rng& rng, const skyline_layer& l, int x, int top, int w) {
  for (int wy = top + 4; wy < horizon - 3; wy += 4)
    for (int wx = x + 3; wx < x + w - 3; wx += 3)
      if (rng.range(1, 100) <= l.window_chance) c.fill_rect(wx, wy, 2, 1, rng.chance(1, 3) ? l.window_b : l.window_a);
}

// The stepped top and the antenna rise above h, so a tower can end up taller than max_h.
void paint_building(canvas& c, pattern_rng& rng, const skyline_layer& l, int x, int w, int h) {
  const int top = horizon - h;
  c.fill_rect(x, top, w, h, l.body);
  c.hline(x, x + w - 1, top, l.roof);
  // Some towers step in near the top.
  if (w > 16 && rng.chance(1, 3)) {
    // The step takes half to three quarters of the width, centred: a 40 px tower gets 20 to 30
    // columns.
    const int cw = w / 2 + rng.range(0, w / 4), ch = rng.range(5, 14), cx = x + (w - cw) / 2;
    c.fill_rect(cx, top - ch, cw, ch, l.body);
    c.hline(cx, cx + cw - 1, top - ch, l.roof);
  }
  // The side that faces the reactor catches its light.
  const int rim_x = x + w / 2 < core_x ? x + w - 1 : x;
  for (int y = top; y < horizon; ++y) c.set(rim_x, y, l.rim);
  paint_windows(c, rng, l, x, top, w);
  if (rng.range(1, 100) <= l.antenna_chance) {
    // The range from 2 to w - 3 needs a width of at least 5; the narrowest building of either
    // layer has 12.
    const int ax = x + rng.range(2, w - 3), ah = rng.range(4, 12);
    c.line(ax, top - 1, ax, top - ah, l.roof);
    c.set(ax, top - ah - 1, beacon);
  }
}

void paint_skyline(canvas& c, const skyline_layer& l) {
  pattern_rng rng(l.seed);
  // Starting up to max_w columns outside lets the canvas border cut through the first building.
  for (int x = -rng.range(0, l.max_w); x < c.w();) {
    const int w = rng.range(l.min_w, l.max_w);
    // Taller towards the edges, so the skyline frames the reactor.
    const double edge = std::min(1.0, std::abs(x + w / 2 - core_x) / static_cast<double>(core_x));
    // With unit() at 0.5, a far building at the core would get 34 + 58 * 0.35 * 0.8, cut to 50
    // rows, and one at the card's edge 80.
    const int h = static_cast<int>(l.min_h + (l.max_h - l.min_h) * (0.35 + 0.65 * edge) * (0.6 + 0.4 * rng.unit()));
    const bool clear_of_reactor = x + w < core_x - l.gap || x > core_x + l.gap;
    // A building in the gap is left out, but x still moves past it. It takes none of
    // paint_building's draws, so changing the gap can change the buildings to its right.
    if (clear_of_reactor) paint_building(c, rng, l, x, w, h);
    x += w + (rng.chance(1, 4) ? rng.range(1, 4) : 0);
  }
}

// --- the reactor ---------------------------------------------------------------------------

ramp metal_ramp() { return make_ramp(hex(0x3e4a72)); }
constexpr rgba metal_outline = hex(0x05050c);
constexpr rgba conduit = hex(0x7ff4ff);

// Two tiers of platform, lit along their tops, with a strip of light across the front.
void paint_reactor_base(canvas& c, const ramp& metal) {
  // The foot reaches past the horizon, and paint_floor later paints over it, which leaves no seam
  // between platform and floor.
  const std::array<vec2, 4> lower{{{194, 240}, {286, 240}, {296, horizon + 1.0}, {184, horizon + 1.0}}};
  const std::array<vec2, 4> upper{{{206, 231}, {274, 231}, {280, 240}, {200, 240}}};
  c.fill_polygon(lower, metal[2]);
  c.fill_polygon(upper, metal[1]);
  c.hline(206, 273, 231, metal[0]);
  c.hline(194, 285, 240, metal[0]);
  for (int x = 198; x < 284; x += 6) c.fill_rect(x, 244, 3, 1, conduit);
}

// The column under the core: lit on its left, dark on its right, banded.
void paint_reactor_column(canvas& c, const ramp& metal) {
  // Ends on row 230, right above the upper tier; the core reaches down to row 211 and covers the
  // column's top.
  constexpr int x0 = 227, w = 26, top = 208, h = 23;
  c.fill_rect(x0, top, w, h, metal[1]);
  c.fill_rect(x0, top, 4, h, metal[0]);
  c.fill_rect(x0 + w - 8, top, 8, h, metal[2]);
  c.fill_rect(x0 + w - 3, top, 3, h, metal[3]);
  for (int y = top + 5; y < top + h; y += 5) c.hline(x0, x0 + w - 1, y, metal[3]);
}

// The claws that hold the core, curving in over it; a conduit of light runs up each.
void paint_reactor_claws(canvas& c, const ramp& metal) {
  for (int side : {-1, 1}) {
    // Mirrors an offset about core_x, so one list of points serves both claws: 19 becomes column
    // 221 on the left and 259 on the right.
    auto at = [&](double dx, double y) { return vec2{core_x + side * dx, y}; };
    const std::array<vec2, 7> claw{{at(19, 232), at(31, 232), at(34, 204), at(29, 182), at(17, 170), at(15, 175), at(24, 200)}};
    c.fill_polygon(claw, side < 0 ? metal[1] : metal[2]);
    c.line(core_x + side * 27, 226, core_x + side * 29, 204, conduit);
    c.line(core_x + side * 29, 203, core_x + side * 25, 188, conduit);
  }
}

// Where the reactor stands, with a pixel to spare for its outline.
constexpr int reactor_l = 182, reactor_t = 166, reactor_w = 117, reactor_h = horizon + 2 - reactor_t;

void paint_reactor(canvas& c) {
  const ramp metal = metal_ramp();
  // As large as the card, so the painters of the parts can use card coordinates.
  canvas layer(c.w(), c.h());
  // A window onto layer's pixels, not a copy: it is made while the layer is empty and shows the
  // finished reactor when blitted. It must not outlive layer.
  canvas part = canvas::view(layer, reactor_l, reactor_t, reactor_w, reactor_h);
  paint_reactor_claws(layer, metal);
  // Lights the claws alone, so it has to run before the base and column are drawn. The outline
  // comes last, to go round all three as one shape.
  part.light_edges(metal[0], metal[3]);
  paint_reactor_base(layer, metal);
  paint_reactor_column(layer, metal);
  part.outline(metal_outline);
  c.blit(part, reactor_l, reactor_t);
}

constexpr rgba core_rim = hex(0x1c8cff), core_mid = hex(0x5ad8ff), core_hot = hex(0xc8fcff), core_white = hex(0xffffff);
constexpr rgba ring_colour = hex(0x70ecff);

// Draws half of each ring: the rows below its centre when front is true, the others when false.
// The reactor and core are painted between the two calls, so the rings pass behind and then before
// them.
void paint_rings(canvas& c, bool front) {
  constexpr std::array<std::array<int, 2>, 2> rings{{{30, 7}, {40, 10}}};
  for (const auto& r : rings) {
    canvas ring(2 * r[0] + 1, 2 * r[1] + 1);
    ring.ellipse(r[0], r[1], r[0], r[1], ring_colour);
    for (int y = 0; y < ring.h(); ++y)
      for (int x = 0; x < ring.w(); ++x)
        if (ring.opaque_at(x, y) && (y > r[1]) == front) c.light(core_x - r[0] + x, core_y - r[1] + y, ring_colour, r[0] == 30 ? 0.9 : 0.5);
  }
}

// Each disc hides the middle of the one before, leaving the first as a thin dark edge; the hottest
// two slide up and left.
void paint_core(canvas& c) {
  c.fill_circle(core_x, core_y, 15, metal_outline);
  c.fill_circle(core_x, core_y, 14, core_rim);
  c.fill_circle(core_x, core_y, 11, core_mid);
  c.fill_circle(core_x - 1, core_y - 1, 7, core_hot);
  c.fill_circle(core_x - 2, core_y - 2, 3, core_white);
}

// --- the floor -----------------------------------------------------------------------------

constexpr rgba floor_far = hex(0x1a0c2c), floor_near = hex(0x07050e);
constexpr rgba grid_colour = hex(0xc0308a), horizon_line = hex(0xff6ac0);
constexpr int grid_rows = 9, grid_columns = 14, grid_spread = 46;

void paint_floor(canvas& c) {
  c.gradient_v(0, horizon, c.w(), c.h() - horizon, floor_far, floor_near, 4);
  const int depth_px = c.h() - horizon;
  for (int k = 1; k <= grid_rows; ++k) {
    const double t = static_cast<double>(k) / grid_rows;
    const int y = horizon + static_cast<int>(depth_px * t * t);
    for (int x = 0; x < c.w(); ++x) c.light(x, y, grid_colour, 0.15 + 0.45 * t);
  }
  for (int i = -grid_columns; i <= grid_columns; ++i) {
    const int x_far = core_x + i * 4, x_near = core_x + i * grid_spread;
    for (int y = horizon; y < c.h(); ++y) {
      const double t = static_cast<double>(y - horizon) / depth_px;
      const int x = x_far + static_cast<int>((x_near - x_far) * t);
      c.light(x, y, grid_colour, 0.12 + 0.4 * t);
    }
  }
  // The core's light on the wet floor, broken by the grid.
  for (int y = horizon + 1; y < c.h(); ++y) {
    // The reflection thins out sideways and downwards: halfway down, the middle column lights only
    // pixels with a threshold below 0.5.
    const double t = static_cast<double>(y - horizon) / depth_px;
    for (int dx = -6; dx <= 6; ++dx)
      if ((1 - t) * (6 - std::abs(dx)) / 6.0 > bayer4(core_x + dx, y)) c.light(core_x + dx, y, beam_edge, 0.35);
  }
  // Drawn after the grid, so the line keeps one solid colour.
  c.hline(0, c.w() - 1, horizon, horizon_line);
  for (int x = 0; x < c.w(); ++x) c.light(x, horizon - 1, haze_colour, 0.3), c.light(x, horizon + 1, haze_colour, 0.25);
}

// --- finishing -----------------------------------------------------------------------------

constexpr double vignette_start = 0.8;  // share of the way to a corner where the darkening begins

// Reads back and darkens what is already painted, so it must follow the scene; the moon and logo
// come later and keep their full brightness.
void paint_vignette(canvas& c) {
  const double cx = c.w() / 2.0, cy = c.h() / 2.0;
  for (int y = 0; y < c.h(); ++y)
    for (int x = 0; x < c.w(); ++x) {
      // Midway down the left edge d2 is 1, and (1 - 0.8) * 2.5 = 0.5, so about half the pixels
      // there are darkened.
      const double dx = (x - cx) / cx, dy = (y - cy) / cy, d2 = dx * dx + dy * dy * 0.8;
      if (d2 <= vignette_start * vignette_start) continue;
      if ((std::sqrt(d2) - vignette_start) * 2.5 > bayer4(x, y)) c.set(x, y, mix(c.get(x, y), hex(0x000000), 0.35));
    }
}

}  // namespace

// Meant for a canvas of title_card_w by title_card_h: on another size the floor and logo would
// follow the canvas, while core and horizon stay put.
void paint_title_card(canvas& c, int) {
  paint_sky(c);
  paint_stars(c);
  paint_glow(c);
  paint_haze(c);
  paint_beam(c);
  paint_skyline(c, far_layer);
  paint_rings(c, false);
  paint_reactor(c);
  paint_core(c);
  paint_rings(c, true);
  paint_skyline(c, near_layer);
  paint_floor(c);
  paint_vignette(c);
  paint_moon(c);
  const logo_box name = paint_logo_name(c, c.w() / 2, logo_top);
  // Hangs from the box the name returned: 38 + 64 + 14 puts the subtitle's top at row 116.
  paint_logo_subtitle(c, c.w() / 2, name.y + name.h + subtitle_gap, name.w);
}

}  // namespace art
