// The stage HUD: the frames round the weapon and turret icons, each hero's weapon icons (one
// frame per slot, the weapon drawn as a silhouette on a dark plate framed in the hero's colour),
// the pause button, the credits plate, and the pause menu's Resume and Exit buttons.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstdint>
#include <utility>

#include "art/canvas.hpp"
#include "art/menu_kit.hpp"
#include "art/palette.hpp"
#include "art/registry.hpp"

namespace art {
namespace {

namespace mk = menu_kit;
constexpr rgba kInk = hex(0x10141a);
constexpr rgba kGun = hex(0xc8d0dc);

// ---- the icon frames ---------------------------------------------------------------------------

constexpr int kFrameW = 60, kFrameH = 38;

// A steel bezel with bright corner brackets, open in the middle where the icon sits.
void paint_container(canvas& c, rgba accent) {
  const ramp steel = make_ramp(hex(0x5a6678));
  c.rect(1, 1, kFrameW - 2, kFrameH - 2, steel[1]);
  c.rect(2, 2, kFrameW - 4, kFrameH - 4, steel[3]);
  c.hline(2, kFrameW - 3, 1, steel[0]);
  const ramp a = make_ramp(accent);
  constexpr int arm = 8;
  for (int i = 0; i < arm; ++i) {
    c.set(1 + i, 1, a[0]), c.set(1, 1 + i, a[0]);
    c.set(kFrameW - 2 - i, 1, a[0]), c.set(kFrameW - 2, 1 + i, a[1]);
    c.set(1 + i, kFrameH - 2, a[1]), c.set(1, kFrameH - 2 - i, a[1]);
    c.set(kFrameW - 2 - i, kFrameH - 2, a[2]), c.set(kFrameW - 2, kFrameH - 2 - i, a[2]);
  }
  c.outline(kInk);
}
void paint_weapon_container(canvas& c, int) { paint_container(c, hex(0xffc040)); }
void paint_turret_container(canvas& c, int) { paint_container(c, hex(0x46e6ff)); }

// ---- the weapon icons --------------------------------------------------------------------------

constexpr int kIconW = 52, kIconH = 34;

// A weapon's silhouette, pointing right.
struct gun_look {
  int barrels = 1;       // side by side, from top
  int length = 16;       // barrel length in pixels
  int bore = 2;          // barrel thickness
  int body = 14;         // receiver length
  bool drum = false;     // a round magazine under the body
  bool tank = false;     // a fuel tank on top (flame weapons)
  bool blade = false;    // a blade instead of a barrel
  bool star = false;     // a throwing star, no gun at all
  bool chain = false;    // a sickle on a chain
  bool tube = false;     // a wide launcher tube
  std::uint32_t glow = 0xffd060;  // the muzzle's or blade's light
};

// The shared slots 1, 2, 5 and 6: machine gun, cannon, flank gun, flame thrower.
constexpr gun_look kMachinegun{.length = 18, .bore = 2, .body = 14, .drum = true, .glow = 0xffd060};
constexpr gun_look kCannon{.length = 14, .bore = 5, .body = 14, .glow = 0xff9030};
constexpr gun_look kFlank{.barrels = 2, .length = 12, .bore = 2, .body = 12, .glow = 0xffe080};
constexpr gun_look kFlame{.length = 12, .bore = 3, .body = 14, .tank = true, .glow = 0xff6020};

struct hero_guns {
  const char* strip;
  std::uint32_t rim;
  std::array<gun_look, 8> slot;
};
constexpr std::array<hero_guns, 5> kHeroGuns{{
    {"sp_wep_elika_sel", 0x46e6ff,
     {gun_look{.length = 10, .bore = 3, .body = 10, .glow = 0x80f0ff}, kMachinegun, kCannon,
      gun_look{.barrels = 3, .length = 16, .bore = 1, .body = 14, .drum = true, .glow = 0xffe060},
      gun_look{.length = 8, .bore = 8, .body = 8, .tube = true, .glow = 0xff5030}, kFlank, kFlame,
      gun_look{.barrels = 2, .length = 22, .bore = 1, .body = 12, .glow = 0x70c0ff}}},
    {"sp_wep_zeta_sel", 0xff50c8,
     {gun_look{.length = 8, .bore = 3, .body = 10, .glow = 0x90ff60}, kMachinegun, kCannon,
      gun_look{.barrels = 3, .length = 10, .bore = 2, .body = 12, .glow = 0xffa0e0},
      gun_look{.length = 14, .bore = 4, .body = 14, .glow = 0xa0c0ff}, kFlank, kFlame,
      gun_look{.length = 10, .bore = 7, .body = 14, .tube = true, .glow = 0xffc040}}},
    {"sp_wep_neva_sel", 0x7af2ff,
     {gun_look{.length = 10, .bore = 2, .body = 10, .glow = 0xb0f8ff}, kMachinegun, kCannon,
      gun_look{.length = 12, .bore = 2, .body = 14, .blade = true, .glow = 0xe0f0ff},
      gun_look{.length = 10, .bore = 6, .body = 14, .tank = true, .tube = true, .glow = 0xff7020}, kFlank, kFlame,
      gun_look{.length = 16, .bore = 6, .body = 16, .glow = 0x90e8ff}}},
    {"sp_wep_oni_sel", 0xff3444,
     {gun_look{.star = true, .glow = 0xe0e8f0}, kMachinegun, kCannon,
      gun_look{.length = 24, .bore = 3, .body = 6, .blade = true, .glow = 0xff5040},
      gun_look{.chain = true, .glow = 0xe0e8f0}, kFlank, kFlame,
      gun_look{.barrels = 2, .length = 10, .bore = 4, .body = 14, .tube = true, .glow = 0xff8030}}},
    {"sp_wep_nick_sel", 0xff9630,
     {gun_look{.length = 10, .bore = 4, .body = 10, .glow = 0xffd060}, kMachinegun, kCannon,
      gun_look{.length = 12, .bore = 6, .body = 12, .tube = true, .glow = 0xc0c8d0},
      gun_look{.length = 8, .bore = 8, .body = 12, .drum = true, .tube = true, .glow = 0xff4040}, kFlank, kFlame,
      gun_look{.barrels = 3, .length = 14, .bore = 2, .body = 16, .tube = true, .glow = 0xffe080}}},
}};

void draw_star(canvas& c, int cx, int cy, rgba body, rgba glow) {
  const ramp r = make_ramp(body);
  // Four points, each a long lit face and a shaded one, round a dark hole.
  for (int i = 1; i <= 11; ++i) {
    const int t = std::max(0, 3 - i / 3);
    c.fill_rect(cx + i, cy - t, 1, t + 1, r[0]), c.fill_rect(cx + i, cy + 1, 1, t, r[2]);
    c.fill_rect(cx - i, cy - t, 1, t + 1, r[0]), c.fill_rect(cx - i, cy + 1, 1, t, r[2]);
    c.fill_rect(cx - t, cy - i, t + 1, 1, r[0]), c.fill_rect(cx + 1, cy - i, t, 1, r[2]);
    c.fill_rect(cx - t, cy + i, t + 1, 1, r[0]), c.fill_rect(cx + 1, cy + i, t, 1, r[2]);
  }
  c.fill_circle(cx, cy, 4, r[1]);
  c.fill_circle(cx, cy, 2, kInk);
  c.set(cx + 11, cy, glow), c.set(cx, cy - 11, glow), c.set(cx - 11, cy, glow), c.set(cx, cy + 11, glow);
}

void draw_chain(canvas& c, int x, int y, rgba body, rgba glow) {
  const ramp r = make_ramp(body);
  for (int i = 0; i < 6; ++i) c.circle(x + 4 + i * 4, y + 6 + (i % 2), 1, r[2]);
  // The sickle: a curved blade on a short grip.
  c.fill_rect(x + 27, y + 2, 3, 10, hex(0x6a4630));
  for (int a = 0; a < 12; ++a) c.fill_rect(x + 28 + a, y + 2 + (a * a) / 16, 2, 2, a < 10 ? r[0] : glow);
}

void draw_gun(canvas& c, const gun_look& g) {
  const ramp r = make_ramp(kGun);
  const rgba glow = hex(g.glow);
  const int cy = kIconH / 2 + 1;
  if (g.star) return draw_star(c, kIconW / 2, cy, kGun, glow);
  if (g.chain) return draw_chain(c, 8, cy - 8, kGun, glow);
  const int total = g.body + g.length;
  const int x0 = (kIconW - total) / 2;
  const int body_h = std::max(6, g.bore * g.barrels + 2 * (g.barrels - 1) + 2);
  const int top = cy - body_h / 2;
  // The grip under the back of the body, raked back.
  for (int i = 0; i < 7; ++i) c.fill_rect(x0 + 2 - i / 3, top + body_h + i, 4, 1, r[2]);
  c.fill_rect(x0, top, g.body, body_h, r[1]);
  c.hline(x0, x0 + g.body - 1, top, r[0]);
  c.hline(x0, x0 + g.body - 1, top + body_h - 1, r[3]);
  if (g.drum) c.fill_circle(x0 + g.body / 2 + 1, top + body_h + 2, 3, r[2]);
  if (g.tank) {
    c.fill_rect(x0 + 1, top - 4, g.body - 3, 4, hex(0xd04020));
    c.hline(x0 + 1, x0 + g.body - 3, top - 4, hex(0xff7040));
  }
  const int bx = x0 + g.body;
  if (g.blade) {
    for (int i = 0; i < g.length; ++i) {
      const int h = std::max(1, g.bore - (i * g.bore) / (g.length + 2));
      c.fill_rect(bx + i, cy - h, 1, h + 1, i < g.length - 2 ? mix(r[0], glow, 0.35) : glow);
    }
    c.fill_rect(bx - 1, top - 1, 2, body_h + 2, hex(0xffc040));  // the guard
  } else if (g.tube) {
    const int h = g.bore + 2;
    c.fill_rect(bx, cy - h / 2 - 1, g.length, h, r[2]);
    c.hline(bx, bx + g.length - 1, cy - h / 2 - 1, r[0]);
    c.fill_rect(bx + g.length - 2, cy - h / 2, 2, h - 2, kInk);
    c.set(bx + g.length - 1, cy, glow);
  } else {
    const int span = g.bore * g.barrels + 2 * (g.barrels - 1);
    for (int b = 0; b < g.barrels; ++b) {
      const int by = cy - span / 2 + b * (g.bore + 2);
      c.fill_rect(bx, by, g.length, g.bore, b % 2 ? r[2] : r[1]);
      c.hline(bx, bx + g.length - 1, by, r[0]);
      c.fill_rect(bx + g.length, by, 1, g.bore, glow);
    }
  }
  // A lamp on the body in the muzzle's light, so the weapons read apart at a glance.
  c.fill_rect(x0 + 2, top + 2, 2, 2, glow);
}

template <std::size_t H>
void paint_weapon_icon(canvas& c, int frame) {
  const hero_guns& h = kHeroGuns[H];
  const ramp rim = make_ramp(hex(h.rim));
  c.fill_rect(1, 1, kIconW - 2, kIconH - 2, hex(0x141a26, 220));
  c.rect(1, 1, kIconW - 2, kIconH - 2, rim[1]);
  c.hline(2, kIconW - 3, 2, rim[0]);
  canvas gun(kIconW, kIconH);
  draw_gun(gun, h.slot[static_cast<std::size_t>(frame)]);
  gun.outline(kInk);
  c.blit(gun, 0, 0);
  c.rect(0, 0, kIconW, kIconH, kInk);
}

// ---- pause, credits and the pause menu ----------------------------------------------------------

constexpr int kPauseW = 30, kPauseH = 24;

void paint_pause(canvas& c, int) {
  mk::panel(c, 1, 1, kPauseW - 2, kPauseH - 2, mk::cyan, 200);
  const ramp bar = make_ramp(mk::white);
  for (int x : {10, 17}) {
    c.fill_rect(x, 6, 4, 12, bar[1]);
    c.fill_rect(x, 6, 1, 12, bar[0]);
    c.fill_rect(x + 3, 6, 1, 12, bar[2]);
  }
  c.outline(mk::dark);
}

constexpr int kCreditW = 84, kCreditH = 18;

// A plate the number is written on, marked CR at its left end.
void paint_credit(canvas& c, int) {
  mk::panel(c, 1, 1, kCreditW - 2, kCreditH - 2, mk::cyan, 210);
  mk::letter(c, "CR", 13, 5, 1, hex(0xffe070), hex(0xffa030));
  c.outline(mk::dark);
}

constexpr int kButtonW = 120, kButtonH = 30;
void paint_resume(canvas& c, int) { mk::plate(c, 0, mk::cyan, "RESUME"); }
void paint_exit(canvas& c, int) { mk::plate(c, 0, mk::red, "EXIT"); }

}  // namespace

void add_hud_art(registry& r) {
  r.picture({.name = "sp_container_weapon", .w = kFrameW, .h = kFrameH, .ox = kFrameW / 2.0, .oy = kFrameH / 2.0,
             .paint = paint_weapon_container});
  r.picture({.name = "sp_container_turret", .w = kFrameW, .h = kFrameH, .ox = kFrameW / 2.0, .oy = kFrameH / 2.0,
             .paint = paint_turret_container});
  [&r]<std::size_t... H>(std::index_sequence<H...>) {
    (r.picture({.name = kHeroGuns[H].strip, .w = kIconW, .h = kIconH, .ox = kIconW / 2.0, .oy = kIconH / 2.0,
                .frames = 8, .paint = paint_weapon_icon<H>}),
     ...);
  }(std::make_index_sequence<kHeroGuns.size()>{});
  r.picture({.name = "pause_s", .w = kPauseW, .h = kPauseH, .ox = kPauseW / 2.0, .oy = kPauseH / 2.0,
             .paint = paint_pause});
  // Its origin sits low, so the number written at the counter's point lands on the plate.
  r.picture({.name = "sp_credit", .w = kCreditW, .h = kCreditH, .ox = kCreditW / 2.0, .oy = 11, .paint = paint_credit});
  r.picture({.name = "sp_button_resume", .w = kButtonW, .h = kButtonH, .ox = kButtonW / 2.0, .oy = kButtonH / 2.0,
             .paint = paint_resume});
  r.picture({.name = "sp_button_exit", .w = kButtonW, .h = kButtonH, .ox = kButtonW / 2.0, .oy = kButtonH / 2.0,
             .paint = paint_exit});
}

}  // namespace art
