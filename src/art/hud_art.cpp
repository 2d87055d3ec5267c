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

// The weapon icon strips (sp_wep_*_sel) are the loadout's weapon sheets (loadout art), framed
// here by the container.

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
