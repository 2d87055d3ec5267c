// The ground the heroes stand on: block tiles with a look of their own in each area, one-way
// planks, conveyor belts whose chevrons run their way, the lift with its running lights, the
// crumbling slab, and the markers and probes a layout uses that are never seen in play.
#include <array>
#include <cmath>

#include "art/canvas.hpp"
#include "art/palette.hpp"
#include "art/pattern_rng.hpp"
#include "art/registry.hpp"
#include "art/texture.hpp"

namespace art {
namespace {

constexpr int tile = 16;          // every ground picture repeats on a 16 px grid
constexpr int area_count = 5;     // one look per area, by frame
constexpr int surface_h = 6;      // the top row of a block: the walking surface
constexpr int belt_frames = 8;    // 2 px of tread travel per frame
constexpr int belt_step = tile / belt_frames;
constexpr int lift_w = 48, lift_h = 16;
constexpr int reach_above = 8;    // how far a carrier's touch box reaches above its deck
constexpr int lift_frames = 4;

// The look of an area's ground.
struct area_look {
  rgba body;    // the block's mass
  rgba trim;    // the surface lip and the plank rims
  rgba accent;  // rivets, stripes, neon, seams
  bool glow;    // the accent lights up rather than being paint
};

constexpr std::array<area_look, area_count> looks{{
    {hex(0x56657a), hex(0x9aa9ba), hex(0xc9d3dd), false},  // metal floors: riveted steel
    {hex(0x6a4a36), hex(0x8c6a4a), hex(0xe8b83a), false},  // industrial: rusted plate, hazard paint
    {hex(0x2c2244), hex(0x463a6a), hex(0x38f0ff), true},   // neon: dark panels, cyan tubes
    {hex(0xb8c8cc), hex(0xe4eef0), hex(0x3aa8a0), false},  // laboratory: white tiles, teal trim
    {hex(0x2a1c1e), hex(0x4a3034), hex(0xff7a2a), true},   // the core: basalt plates, molten seams
}};

const area_look& look_of(int frame) { return looks[static_cast<std::size_t>(frame % area_count)]; }

void paint_nothing(canvas&, int) {}  // collision shapes only

void rivet(canvas& c, int x, int y, const ramp& r) {
  c.set(x, y, r[0]);
  c.set(x + 1, y, r[1]);
  c.set(x, y + 1, r[2]);
  c.set(x + 1, y + 1, r[3]);
}

// ---- Block: body tile -----------------------------------------------------------------------

void body_steel(canvas& c, const area_look& a) {
  const ramp r = make_ramp(a.body), d = make_ramp(a.accent);
  bevel_panel(c, 0, 0, tile, tile, r);
  for (int x : {3, 11})
    for (int y : {3, 11}) rivet(c, x, y, d);
  c.hline(1, tile - 2, 7, r[2]);  // the seam between two plates
  c.hline(1, tile - 2, 8, r[0]);
}

void body_industrial(canvas& c, const area_look& a) {
  const ramp r = make_ramp(a.body);
  bevel_panel(c, 0, 0, tile, tile, r);
  for (int x = 2; x < tile - 1; x += 4) {  // corrugated ribs
    for (int y = 1; y < tile - 1; ++y) c.set(x, y, r[0]);
    for (int y = 1; y < tile - 1; ++y) c.set(x + 1, y, r[2]);
  }
  pattern_rng rust(0x5eed01);
  for (int i = 0; i < 10; ++i) c.set(rust.range(1, tile - 2), rust.range(1, tile - 2), r[3]);
}

void body_neon(canvas& c, const area_look& a) {
  const ramp r = make_ramp(a.body), n = make_ramp(a.accent);
  bevel_panel(c, 0, 0, tile, tile, r);
  // A circuit trace that runs on into the next tile on both sides.
  c.hline(0, 5, 10, n[2]);
  c.line(5, 10, 9, 6, n[2]);
  c.hline(9, tile - 1, 6, n[2]);
  c.set(5, 10, n[1]);
  c.set(9, 6, n[1]);
  c.fill_rect(12, 11, 2, 2, n[0]);  // a status lamp
}

void body_lab(canvas& c, const area_look& a) {
  const ramp r = make_ramp(a.body);
  for (int y = 0; y < tile; y += tile / 2)
    for (int x = 0; x < tile; x += tile / 2) bevel_panel(c, x, y, tile / 2, tile / 2, r);
  const ramp t = make_ramp(a.accent);
  c.set(tile / 2 - 1, tile / 2 - 1, t[1]);  // grout studs where four tiles meet
  c.set(tile - 1, tile - 1, t[1]);
}

void body_core(canvas& c, const area_look& a) {
  const ramp r = make_ramp(a.body), m = make_ramp(a.accent);
  bevel_panel(c, 0, 0, tile, tile, r);
  // Cracks that glow from inside.
  c.line(0, 5, 4, 7, m[2]);
  c.line(4, 7, 7, 6, m[1]);
  c.line(7, 6, 10, 11, m[2]);
  c.line(10, 11, tile - 1, 12, m[2]);
  c.set(7, 6, m[0]);
}

using body_fn = void (*)(canvas&, const area_look&);
constexpr std::array<body_fn, area_count> bodies{body_steel, body_industrial, body_neon, body_lab, body_core};

void paint_block(canvas& c, int frame) { bodies[static_cast<std::size_t>(frame % area_count)](c, look_of(frame)); }

// ---- Block: the walking surface -------------------------------------------------------------

void paint_block_top(canvas& c, int frame) {
  const area_look& a = look_of(frame);
  const ramp t = make_ramp(a.trim), s = make_ramp(a.accent);
  c.fill_rect(0, 0, tile, surface_h, t[1]);
  c.hline(0, tile - 1, 0, t[0]);
  c.hline(0, tile - 1, surface_h - 2, t[2]);
  c.hline(0, tile - 1, surface_h - 1, outline_of(a.body));
  switch (frame % area_count) {
    case 0:  // tread plate bumps
      for (int x = 1; x < tile; x += 4) c.set(x, 2, t[0]), c.set(x + 1, 3, t[2]);
      break;
    case 1:  // hazard stripes
      for (int y = 1; y < surface_h - 2; ++y)
        for (int x = 0; x < tile; ++x)
          if ((x + y) % 8 < 4) c.set(x, y, s[1]);
      break;
    case 2:  // a neon tube along the edge
      c.hline(0, tile - 1, 1, s[0]);
      c.hline(0, tile - 1, 2, s[1]);
      c.hline(0, tile - 1, 3, s[3]);
      break;
    case 3:  // a teal trim line
      c.hline(0, tile - 1, 2, s[1]);
      break;
    default:  // a molten seam under the lip
      c.hline(0, tile - 1, 3, s[1]);
      c.set(5, 3, s[0]);
      c.set(12, 3, s[0]);
      break;
  }
}

// ---- block_fake: a grate plank on a hanger --------------------------------------------------

void paint_plank(canvas& c, int frame) {
  const area_look& a = look_of(frame);
  const ramp t = make_ramp(a.trim);
  constexpr int deck = 7;
  c.fill_rect(0, 0, tile, deck, t[1]);
  c.hline(0, tile - 1, 0, t[0]);
  c.hline(0, tile - 1, 1, t[0]);
  for (int x = 1; x < tile; x += 4) c.fill_rect(x, 3, 2, 2, t[3]);  // the grate's holes
  c.hline(0, tile - 1, deck - 1, t[2]);
  c.hline(0, tile - 1, deck, outline_of(a.trim));
  // A bracket under the middle of every tile, so wide platforms show their supports.
  c.fill_rect(tile / 2 - 1, deck + 1, 2, 3, t[2]);
  c.set(tile / 2 - 1, deck + 1, t[1]);
}

// ---- conveyors ------------------------------------------------------------------------------

// The belt runs along the top eight rows (the strip laid over the floor); the rollers below show
// when a strip is drawn thicker.
void paint_belt(canvas& c, int frame, int dir) {
  const ramp belt = make_ramp(hex(0x3a3c44)), mark = make_ramp(hex(0xf2c230)), roll = make_ramp(hex(0x7c8494));
  c.fill_rect(0, 0, tile, 8, belt[2]);
  c.hline(0, tile - 1, 0, belt[3]);
  c.hline(0, tile - 1, 1, belt[0]);
  c.hline(0, tile - 1, 6, belt[1]);
  c.hline(0, tile - 1, 7, belt[3]);
  const int shift = (frame * belt_step * dir % tile + tile) % tile;
  for (int start : {0, tile / 2}) {  // two chevrons per tile, pointing the way the belt runs
    const int cx = (start + shift) % tile;
    for (int k = 0; k < 2; ++k) {
      const int tipx = cx + (dir > 0 ? 1 : 0) * 2 - k * dir;
      c.set((tipx + tile) % tile, 3, mark[k]);
      c.set((tipx + tile) % tile, 4, mark[k]);
      c.set((tipx - dir + tile) % tile, 2, mark[k + 1]);
      c.set((tipx - dir + tile) % tile, 5, mark[k + 1]);
    }
  }
  // Rollers turning with the belt.
  c.fill_rect(0, 8, tile, tile - 8, belt[3]);
  for (int rx : {4, 12}) {
    c.fill_circle(rx, 12, 3, roll[1]);
    c.circle(rx, 12, 3, roll[2]);
    const double a = frame * dir * 2 * 3.14159265358979 / belt_frames;
    c.line(rx, 12, rx + static_cast<int>(std::lround(2 * std::cos(a))), 12 + static_cast<int>(std::lround(2 * std::sin(a))),
           roll[3]);
    c.set(rx - 1, 10, roll[0]);
  }
}

void paint_belt_right(canvas& c, int frame) { paint_belt(c, frame, +1); }
void paint_belt_left(canvas& c, int frame) { paint_belt(c, frame, -1); }

// ---- the lift -------------------------------------------------------------------------------

void paint_lift(canvas& c, int frame) {
  const ramp hull = make_ramp(hex(0x5a6476)), deck = make_ramp(hex(0xa8b2c0)), hazard = make_ramp(hex(0xf0b628));
  const ramp lamp = make_ramp(hex(0x52ff8a));
  // Deck plate with a hazard edge.
  c.fill_rect(0, 0, lift_w, 4, deck[1]);
  c.hline(0, lift_w - 1, 0, deck[0]);
  for (int x = 0; x < lift_w; ++x)
    if (x % 6 < 3) c.set(x, 3, hazard[1]);
  // Hull, narrowing below.
  c.fill_rect(1, 4, lift_w - 2, 7, hull[1]);
  c.hline(1, lift_w - 2, 4, hull[0]);
  c.hline(1, lift_w - 2, 10, hull[2]);
  c.fill_rect(6, 11, lift_w - 12, 2, hull[2]);
  // Running lights: one lamp of three is lit per frame, so they chase along the hull.
  for (int i = 0; i < 3; ++i) {
    const int lx = 10 + i * 13;
    const bool lit = i == frame % 3 || frame % lift_frames == 3;
    c.fill_rect(lx, 6, 3, 2, lit ? lamp[0] : lamp[3]);
    if (lit) c.set(lx + 1, 6, hex(0xffffff));
  }
  // Thrusters with a flicker.
  for (int tx : {10, lift_w - 12}) {
    c.fill_rect(tx, 13, 3, 1, hull[3]);
    c.fill_rect(tx, 14, 3, 1 + (frame % 2), hex(0x7ad8ff, 200));
  }
  c.outline(outline_of(hex(0x5a6476)));
}

// ---- the crumbling slab ---------------------------------------------------------------------

void paint_slab(canvas& c, int) {
  const ramp stone = make_ramp(hex(0x8a7868));
  c.fill_rect(0, 0, lift_w, 8, stone[1]);
  c.hline(0, lift_w - 1, 0, stone[0]);
  c.hline(0, lift_w - 1, 7, stone[2]);
  // Cracks give it away.
  c.line(11, 1, 14, 6, stone[3]);
  c.line(14, 6, 17, 7, stone[3]);
  c.line(30, 0, 28, 4, stone[3]);
  c.line(28, 4, 33, 7, stone[3]);
  // Crumbs hanging under it.
  pattern_rng crumbs(0xc7a5);
  for (int x = 2; x < lift_w - 2; x += 3) c.fill_rect(x, 8, 2, crumbs.range(1, 4), stone[2]);
  c.outline(outline_of(hex(0x8a7868)));
}

// ---- markers and probes (seen only in the layout editor and in debugging) --------------------

struct arrow_pic {
  const char* name;
  int dx, dy;
};

constexpr std::array arrows{
    arrow_pic{.name = "sp_arw_up", .dx = 0, .dy = -1},
    arrow_pic{.name = "sp_arw_down", .dx = 0, .dy = 1},
    arrow_pic{.name = "sp_arw_left", .dx = -1, .dy = 0},
    arrow_pic{.name = "sp_arw_right", .dx = 1, .dy = 0},
    arrow_pic{.name = "sp_arw_lf_up", .dx = -1, .dy = -1},
    arrow_pic{.name = "sp_arw_lf_dwn", .dx = -1, .dy = 1},
    arrow_pic{.name = "sp_arw_rg_up", .dx = 1, .dy = -1},
    arrow_pic{.name = "sp_arw_rg_dwn", .dx = 1, .dy = 1},
};

void paint_arrow(canvas& c, int dx, int dy) {
  c.fill_rect(0, 0, tile, tile, hex(0x301040, 140));
  const double len = std::sqrt(static_cast<double>(dx * dx + dy * dy));
  const double ux = dx / len, uy = dy / len, px = -uy, py = ux;  // along and across
  constexpr double mid = tile / 2.0, head = 6.5, shaft = 2, neck = 0.5, tail = 6, wing = 5.5;
  auto at = [&](double along, double across) { return vec2{mid + ux * along + px * across, mid + uy * along + py * across}; };
  const std::array<vec2, 7> pts{at(head, 0),         at(neck, wing),     at(neck, shaft), at(-tail, shaft),
                                at(-tail, -shaft),   at(neck, -shaft),   at(neck, -wing)};
  c.fill_polygon(pts, hex(0xff4ad8));
  c.rect(0, 0, tile, tile, hex(0xff4ad8, 200));
}

template <std::size_t N>
void paint_arrow_n(canvas& c, int) {
  paint_arrow(c, arrows[N].dx, arrows[N].dy);
}

template <std::size_t... I>
void add_arrows(registry& r, std::index_sequence<I...>) {
  (r.picture({.name = arrows[I].name, .w = tile, .h = tile, .paint = paint_arrow_n<I>}), ...);
}

void paint_probe(canvas& c, int) { c.fill_rect(0, 0, c.w(), c.h(), hex(0xff4ad8)); }

}  // namespace

void add_platform_art(registry& r) {
  // Ground pieces: origin at the top-left and a box over the whole picture, so a layout's
  // rectangle is the piece's box exactly.
  r.picture({.name = "sp_block", .w = tile, .h = tile, .frames = area_count, .paint = paint_block});
  r.picture({.name = "sp_block_top", .w = tile, .h = surface_h, .frames = area_count, .paint = paint_block_top});
  r.picture({.name = "sp_block_fake", .w = tile, .h = tile, .frames = area_count, .paint = paint_plank});
  r.picture({.name = "sp_block3", .w = tile, .h = tile, .paint = paint_nothing});
  r.picture({.name = "sp_follow_line_right", .w = tile, .h = tile, .frames = belt_frames, .paint = paint_belt_right});
  r.picture({.name = "sp_follow_line_left", .w = tile, .h = tile, .frames = belt_frames, .paint = paint_belt_left});
  // Carriers: the deck's top-left is the origin; their touch boxes reach above the deck.
  r.picture({.name = "sp_follower", .w = lift_w, .h = lift_h, .frames = lift_frames, .paint = paint_lift});
  r.picture({.name = "sp_follower_mask", .w = lift_w, .h = lift_h + reach_above, .oy = reach_above,
             .paint = paint_nothing});
  r.picture({.name = "sp_falling_platform", .w = lift_w, .h = lift_h, .paint = paint_slab});
  r.picture({.name = "sp_follower_falling", .w = lift_w, .h = lift_h + reach_above, .oy = reach_above,
             .paint = paint_nothing});
  r.picture({.name = "sp_small_collision", .w = 4, .h = 4, .paint = paint_probe});
  add_arrows(r, std::make_index_sequence<arrows.size()>{});
}

}  // namespace art
