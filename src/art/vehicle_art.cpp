// The vehicles and flyers: the jumping bike (running, leaning into a turn), the flame tank
// (driving, breathing fire), the gun tank (driving and standing, each with a muzzle-flash
// variant), the crawler (crawling, braced behind its shield), the heavy drone, the
// ball drone (rolled up, walking), the shell drone (flying, closing, closed, opening) with its
// energy shield, the two seekers and the bike's exhaust puff. Everything faces right; the game
// mirrors it. Each type has its own colour and build so it reads at a glance.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "art/canvas.hpp"
#include "art/palette.hpp"
#include "art/registry.hpp"

namespace art {
namespace {

constexpr rgba kInk = hex(0x0d0a14);
constexpr double kTau = 2 * std::numbers::pi;

// An ellipse lit from the top left: a lighter cap, a darker belly.
void shaded_ellipse(canvas& c, int cx, int cy, int rx, int ry, const ramp& m) {
  c.fill_ellipse(cx, cy, rx, ry, m[1]);
  for (int y = cy - ry; y <= cy + ry; ++y)
    for (int x = cx - rx; x <= cx + rx; ++x) {
      if (c.get(x, y) != m[1]) continue;
      const double u = (x - cx) / static_cast<double>(rx), v = (y - cy) / static_cast<double>(ry);
      if (u + v < -0.75) c.set(x, y, m[0]);
      else if (v > 0.45 || u + v > 0.95) c.set(x, y, m[2]);
    }
}

// A box lit from the top left: light top row and left column, dark bottom and right.
void shaded_box(canvas& c, int x, int y, int w, int h, const ramp& m) {
  c.fill_rect(x, y, w, h, m[1]);
  c.hline(x, x + w - 1, y, m[0]);
  for (int k = y; k < y + h; ++k) c.set(x, k, m[0]);
  c.hline(x, x + w - 1, y + h - 1, m[2]);
  for (int k = y + 1; k < y + h; ++k) c.set(x + w - 1, k, m[2]);
}

// A wheel with a hub and spokes turned by the frame.
void wheel(canvas& c, int cx, int cy, int r, int frame, int frames) {
  const ramp tyre = make_ramp(hex(0x2a2a34));
  const ramp hub = make_ramp(hex(0x9aa0b0));
  c.fill_circle(cx, cy, r, tyre[2]);
  c.circle(cx, cy, r, tyre[1]);
  c.fill_circle(cx, cy, std::max(1, r / 2), hub[1]);
  const double a = frame * kTau / std::max(1, frames) / 3;
  for (int k = 0; k < 3; ++k) {
    const double t = a + k * kTau / 3;
    c.line(cx, cy, cx + static_cast<int>(std::lround(std::cos(t) * (r - 1))),
           cy + static_cast<int>(std::lround(std::sin(t) * (r - 1))), hub[0]);
  }
  c.set(cx, cy, hub[3]);
}

// A tank track: a rounded belt with treads that run with the frame, road wheels inside.
void track(canvas& c, int x, int y, int w, int h, int frame) {
  const ramp belt = make_ramp(hex(0x34343e));
  const ramp wheelm = make_ramp(hex(0x7a7e8a));
  c.fill_rect(x + h / 2, y, w - h, h, belt[2]);
  c.fill_circle(x + h / 2, y + h / 2, h / 2, belt[2]);
  c.fill_circle(x + w - 1 - h / 2, y + h / 2, h / 2, belt[2]);
  for (int k = x + 2 + (frame % 3); k < x + w - 2; k += 3) {
    c.set(k, y, belt[0]);
    c.set(x + w - 1 - (k - x), y + h - 1, belt[1]);
  }
  for (int k = x + h / 2; k <= x + w - 1 - h / 2; k += std::max(4, h)) {
    c.fill_circle(k, y + h / 2, std::max(1, h / 2 - 2), wheelm[1]);
    c.set(k, y + h / 2, wheelm[3]);
  }
}

// ---- bike (36 × 24, origin 18, 12) -------------------------------------------------------------

constexpr int kBikeW = 36, kBikeH = 24, kBikeRun = 4;
constexpr pixel_box kBikeBox{.l = 3, .t = 4, .r = 32, .b = 23};

void paint_bike(canvas& c, int frame, bool turning) {
  const ramp body = make_ramp(hex(0xe0561e));
  const ramp rider = make_ramp(hex(0x3a3a52));
  const ramp visor = make_ramp(hex(0x60f0ff));
  const int lean = turning ? -2 : 0;  // braking: the rider leans back, the front dips
  wheel(c, 9, 18, 5, frame, kBikeRun);
  wheel(c, 27, 18, 5, frame, kBikeRun);
  // Frame and fairing: a low wedge between the wheels.
  const std::array<vec2, 5> fairing{{{6, 13}, {20, 10}, {31, turning ? 13.0 : 12.0}, {28, 16}, {10, 17}}};
  c.fill_polygon(fairing, body[1]);
  c.hline(8, 20, 11, body[0]);
  c.line(20, 10, 30, 12, body[0]);
  c.hline(11, 26, 16, body[2]);
  c.line(27, 12, 27, 18, hex(0x9aa0b0));  // fork
  c.fill_rect(3, 12, 4, 2, body[2]);       // tail
  // The rider, crouched forwards (or sitting up when it turns).
  shaded_ellipse(c, 17 + lean, 6 - (turning ? 1 : 0), 5, 4, rider);
  c.fill_rect(13 + lean, 7, 6, 4, rider[1]);
  c.fill_rect(20 + lean, 5 - (turning ? 1 : 0), 3, 2, visor[1]);
  c.set(22 + lean, 5 - (turning ? 1 : 0), visor[0]);
  c.line(18 + lean, 9, 25, 11, rider[2]);  // arm to the bars
  if (turning) {  // the skid: sparks and dust at the back wheel
    c.set(2, 21, hex(0xfff080));
    c.set(1, 19, hex(0xffc040));
    c.set(3, 22, hex(0xc8b898));
  } else if (frame % 2 == 0) {
    c.set(2, 14, hex(0xffc040));  // exhaust glow
  }
  c.outline(kInk);
}
void paint_bike_run(canvas& c, int f) { paint_bike(c, f, false); }
void paint_bike_turn(canvas& c, int f) { paint_bike(c, f, true); }

// ---- flame tank (44 × 30, origin 22, 15) -----------------------------------------------------

constexpr int kBtankW = 44, kBtankH = 30, kBtankMove = 4, kBtankFire = 3;
constexpr pixel_box kBtankBox{.l = 2, .t = 4, .r = 41, .b = 29};

void paint_btank(canvas& c, int frame, bool breathing) {
  const ramp hull = make_ramp(hex(0x8a7a30));
  const ramp tankm = make_ramp(hex(0xc04020));
  const ramp steel = make_ramp(hex(0x6c7488));
  wheel(c, 9, 24, 5, frame, kBtankMove);
  wheel(c, 22, 24, 5, frame + 1, kBtankMove);
  wheel(c, 34, 24, 5, frame + 2, kBtankMove);
  shaded_box(c, 3, 12, 36, 9, hull);
  // The fuel drum on its back, hazard red with a band.
  shaded_ellipse(c, 12, 8, 8, 5, tankm);
  c.hline(6, 18, 8, hex(0xf0c020));
  // The nozzle, and while it breathes a hot glow at its mouth.
  shaded_box(c, 30, 11, 12, 4, steel);
  c.fill_rect(40, 10, 3, 6, steel[2]);
  if (breathing) {
    const rgba glow = frame % 2 == 0 ? hex(0xfff080) : hex(0xff9020);
    c.fill_rect(41, 11, 2, 4, glow);
    c.set(43, 12, hex(0xff5010));
  }
  c.fill_rect(24, 7, 6, 5, steel[1]);  // hatch
  c.fill_rect(25, 8, 3, 2, hex(0x60f0ff));
  c.outline(kInk);
}
void paint_btank_move(canvas& c, int f) { paint_btank(c, f, false); }
void paint_btank_attack(canvas& c, int f) { paint_btank(c, f, true); }

// ---- gun tank (44 × 28, origin 22, 14) -------------------------------------------------------

constexpr int kTankW = 44, kTankH = 28, kTankMove = 4, kTankFlash = 2;
constexpr pixel_box kTankBox{.l = 2, .t = 6, .r = 41, .b = 27};

void paint_tank(canvas& c, int frame, bool driving, bool firing) {
  const ramp hull = make_ramp(hex(0x4a7ab0));
  const ramp turret = make_ramp(hex(0x3a5a88));
  track(c, 2, 19, 40, 9, driving ? frame : 0);
  shaded_box(c, 5, 13, 34, 7, hull);
  shaded_ellipse(c, 20, 10, 8, 4, turret);
  // The barrel, pushed back a pixel on the shot.
  const int recoil = firing && frame == 0 ? 1 : 0;
  c.fill_rect(27 - recoil, 8, 13, 3, turret[2]);
  c.hline(27 - recoil, 39 - recoil, 8, turret[0]);
  c.set(17, 8, hex(0xff3030));  // sensor light
  if (firing) {  // the muzzle flash, cold white-blue, bigger on the first frame
    const rgba hot = hex(0xe0f8ff), cool = hex(0x60c0ff);
    const int r = frame == 0 ? 3 : 2;
    c.fill_ellipse(42 - r + 1, 9, r, r, cool);
    c.set(42, 9, hot);
    c.set(41, 9, hot);
  }
  c.outline(kInk);
}
void paint_tank_move(canvas& c, int f) { paint_tank(c, f, true, false); }
void paint_tank_move_fire(canvas& c, int f) { paint_tank(c, f, true, true); }
void paint_tank_stand(canvas& c, int) { paint_tank(c, 0, false, false); }
void paint_tank_stand_fire(canvas& c, int f) { paint_tank(c, f, false, true); }

// ---- crawler (48 × 32, origin 24, 16) ----------------------------------------------------

constexpr int kCrawlerW = 48, kCrawlerH = 32, kCrawlerWalk = 4;
constexpr pixel_box kCrawlerBox{.l = 4, .t = 6, .r = 43, .b = 31};

void paint_crawler(canvas& c, int frame, bool blocking) {
  const ramp armour = make_ramp(hex(0x6a3a8a));
  const ramp steel = make_ramp(hex(0x6c7488));
  // Six legs, stepping in two sets; braced, they spread wide and low.
  for (int k = 0; k < 3; ++k) {
    const int hip = 12 + k * 12;
    const int step = blocking ? 0 : ((frame + k) % 2 == 0 ? -2 : 2);
    const int foot = hip + step + (blocking ? (k - 1) * 3 : 0);
    c.line(hip, 22, foot - 3, 31, steel[2]);
    c.line(hip + 1, 22, foot + 2, 31, steel[1]);
  }
  const int crouch = blocking ? 2 : (frame % 2);
  shaded_ellipse(c, 24, 16 + crouch, 19, 8, armour);
  for (int k = 10; k < 40; k += 6) c.line(k, 10 + crouch, k + 2, 22 + crouch, armour[2]);  // plates
  // The mortar on its back, pointing up and back.
  c.fill_rect(9, 5 + crouch, 5, 6, steel[1]);
  c.line(8, 5 + crouch, 5, 2 + crouch, steel[2]);
  c.line(9, 5 + crouch, 6, 2 + crouch, steel[0]);
  // Eyes at the front: red, narrowed when braced.
  c.fill_rect(38, 14 + crouch, 4, blocking ? 1 : 2, hex(0xff3030));
  c.outline(kInk);
}
void paint_crawler_walk(canvas& c, int f) { paint_crawler(c, f, false); }
void paint_crawler_block(canvas& c, int) { paint_crawler(c, 0, true); }

// ---- heavy drone (44 × 36, origin 22, 18) ----------------------------------------------------

constexpr int kBigW = 44, kBigH = 36, kBigWalk = 6;
constexpr pixel_box kBigBox{.l = 3, .t = 3, .r = 40, .b = 35};

void paint_big_drone(canvas& c, int frame, bool walking) {
  const ramp shell = make_ramp(hex(0x9a2a2a));
  const ramp steel = make_ramp(hex(0x5a6070));
  const double phase = walking ? frame * kTau / kBigWalk : 0;
  const int swing = static_cast<int>(std::lround(std::sin(phase) * 3));
  const int bob = walking && std::abs(swing) < 2 ? 1 : 0;
  for (int side : {-1, 1}) {  // two thick legs with wide pads
    const int hip = 22 + side * 8, foot = hip + side * 2 + (side > 0 ? swing : -swing);
    c.line(hip, 22, foot, 33, steel[2]);
    c.line(hip + 1, 22, foot + 1, 33, steel[1]);
    c.line(hip - 1, 22, foot - 1, 33, steel[2]);
    c.fill_rect(foot - 4, 34, 9, 2, steel[1]);
  }
  shaded_ellipse(c, 22, 15 + bob, 18, 12, shell);
  c.hline(6, 38, 21 + bob, steel[1]);  // armour skirt
  // Shock plates under its belly that flare when it lands.
  c.fill_rect(14, 24 + bob, 16, 3, steel[2]);
  c.hline(15, 28, 25 + bob, hex(0xffa030));
  // One big eye ahead.
  c.fill_ellipse(31, 11 + bob, 5, 4, hex(0x14121c));
  c.fill_ellipse(32, 11 + bob, 2, 2, hex(0xffe040));
  c.set(33, 10 + bob, hex(0xffffff));
  c.outline(kInk);
}
void paint_big_walk(canvas& c, int f) { paint_big_drone(c, f, true); }
void paint_big_stand(canvas& c, int) { paint_big_drone(c, 0, false); }

// ---- ball drone (ball 24 × 24, walking 28 × 24) --------------------------------------------

constexpr int kBallFrames = 4;
void paint_ball(canvas& c, int frame) {
  const ramp shell = make_ramp(hex(0x30b0a0));
  shaded_ellipse(c, 12, 12, 10, 10, shell);
  // The seams of the rolled-up plates turn with the frame.
  const double a = frame * kTau / kBallFrames / 2;
  for (int k = 0; k < 2; ++k) {
    const double t = a + k * std::numbers::pi / 2;
    const int dx = static_cast<int>(std::lround(std::cos(t) * 9)), dy = static_cast<int>(std::lround(std::sin(t) * 9));
    c.line(12 - dx, 12 - dy, 12 + dx, 12 + dy, shell[2]);
  }
  c.fill_circle(12, 12, 2, hex(0xffe040));
  c.outline(kInk);
}
void paint_ball_walk(canvas& c, int frame) {
  const ramp shell = make_ramp(hex(0x30b0a0));
  const ramp steel = make_ramp(hex(0x6c7488));
  const int s = frame % 2 == 0 ? 2 : -2;
  c.line(10, 15, 8 - s, 22, steel[2]);
  c.line(17, 15, 19 + s, 22, steel[1]);
  c.hline(6 - s, 10 - s, 22, steel[1]);
  c.hline(17 + s, 21 + s, 22, steel[1]);
  shaded_ellipse(c, 14, 10, 10, 8, shell);
  c.line(6, 12, 22, 12, shell[2]);  // where it folds up
  c.fill_rect(17, 6, 6, 3, hex(0x14121c));
  c.fill_rect(19, 7, 2, 1, hex(0xffe040));
  c.outline(kInk);
}

// ---- shell drone (32 × 32, origin 16, 17) ----------------------------------------------------

constexpr int kShellW = 32, kShellH = 32, kShellFly = 4, kShellTurn = 6;
constexpr pixel_box kShellBox{.l = 4, .t = 7, .r = 27, .b = 26};

// open: 1 fully open (flying), 0 fully closed. Two armour halves hinge over a soft glowing core.
void paint_shell(canvas& c, int frame, double open) {
  const ramp core = make_ramp(hex(0x40c8ff));
  const ramp armour = make_ramp(hex(0xb08a3a));
  const ramp steel = make_ramp(hex(0x6c7488));
  constexpr int d = 3;  // everything sits 3 px down, so the raised top half stays in the picture
  // The hover jets under it, flickering.
  const rgba jet = frame % 2 == 0 ? hex(0x80e0ff) : hex(0x4090ff);
  c.fill_rect(11, 22 + d, 3, 2, jet);
  c.fill_rect(18, 22 + d, 3, 2, jet);
  c.fill_rect(10, 19 + d, 12, 3, steel[2]);
  shaded_ellipse(c, 16, 13 + d, 7, 6, core);  // the soft core
  c.fill_rect(18, 11 + d, 3, 2, hex(0xffffff));
  const int gap = static_cast<int>(std::lround(open * 6));
  // Top half: a dome with a sensor slit, raised by the gap.
  const int ty = 8 + d - gap;
  c.fill_ellipse(16, ty, 11, 5, armour[1]);
  c.hline(8, 24, ty - 4, armour[0]);
  c.hline(6, 26, ty + 3, armour[2]);
  c.fill_rect(19, ty - 1, 5, 1, hex(0x101018));
  c.set(22, ty - 1, hex(0xff5040));
  // Bottom half: a bowl, lowered by half the gap.
  const int by = 18 + d + gap / 2;
  c.fill_ellipse(16, by, 11, 4, armour[2]);
  c.hline(7, 25, by - 3, armour[1]);
  for (int x = 9; x <= 23; x += 4) {  // rivets on both halves
    c.set(x, ty + 1, armour[3]);
    c.set(x + 1, by, armour[3]);
  }
  if (open < 0.1) {  // sealed: a bright seam where the halves meet
    c.hline(5, 27, 12 + d, armour[0]);
    c.hline(5, 27, 13 + d, armour[3]);
  }
  c.outline(kInk);
}
void paint_shell_fly(canvas& c, int f) { paint_shell(c, f, 1); }
void paint_shell_close(canvas& c, int f) { paint_shell(c, f, 1 - (f + 1.0) / kShellTurn); }
void paint_shell_closed(canvas& c, int) { paint_shell(c, 0, 0); }
void paint_shell_open(canvas& c, int f) { paint_shell(c, f, (f + 1.0) / kShellTurn); }

// The energy shield beside a closed shell: an arc that fades as its frame (the barrier count,
// 8 down to 1) runs out; frame 0 is never shown.
constexpr int kBarrierW = 10, kBarrierH = 32, kBarrierFrames = 9;
void paint_barrier(canvas& c, int frame) {
  const double k = frame / 8.0;
  const ramp e = make_ramp(hex(0x70f0ff));
  for (int y = 1; y < kBarrierH - 1; ++y) {
    const double v = (y - kBarrierH / 2.0) / (kBarrierH / 2.0);
    const int x = static_cast<int>(std::lround(2 + 5 * (1 - v * v)));
    if (k <= 0) continue;
    c.set(x, y, e[0]);
    if (k > 0.4) c.set(x - 1, y, e[1]);
    if (k > 0.7 && (y + frame) % 3 == 0) c.set(x - 2, y, e[2]);
  }
}

// ---- seekers ---------------------------------------------------------------------------------

constexpr int kSeekerFrames = 4;
void paint_seeker_body(canvas& c, int frame, int size, rgba base) {
  const ramp m = make_ramp(base);
  const int cx = size / 2, r = size / 2 - 3;
  // Spikes that turn, a pulsing core: it reads as a homing mine.
  for (int k = 0; k < 4; ++k) {
    const double t = frame * kTau / kSeekerFrames / 4 + k * kTau / 4;
    c.line(cx, cx, cx + static_cast<int>(std::lround(std::cos(t) * (r + 2))),
           cx + static_cast<int>(std::lround(std::sin(t) * (r + 2))), m[2]);
  }
  shaded_ellipse(c, cx, cx, r, r, m);
  const rgba pulse = frame % 2 == 0 ? hex(0xff4040) : hex(0xffb0b0);
  c.fill_circle(cx, cx, std::max(1, r / 3), pulse);
  c.outline(kInk);
}
void paint_seeker(canvas& c, int f) { paint_seeker_body(c, f, 24, hex(0xc03ab0)); }
void paint_seeker_b(canvas& c, int f) { paint_seeker_body(c, f, 16, hex(0xe07040)); }

// ---- exhaust puff (8 × 8, origin 4, 4): it swells in play, so it starts small ---------------

void paint_puff(canvas& c, int frame) {
  const ramp smoke = make_ramp(hex(0x9a96a0));
  const int r = 2 + frame / 2;
  c.fill_circle(4, 4, r, smoke[1]);
  c.fill_circle(3, 3, std::max(1, r - 1), smoke[0]);
  if (frame >= 2) c.set(4 + r - 1, 4 + r - 1, transparent);
}

void add(registry& r, std::string_view name, int w, int h, int frames, paint_fn p, pixel_box box = {}) {
  r.picture({.name = name, .w = w, .h = h, .ox = w / 2.0, .oy = h / 2.0, .frames = frames, .paint = p, .box = box});
}

}  // namespace

void add_vehicle_art(registry& r) {
  add(r, "sp_bike_run", kBikeW, kBikeH, kBikeRun, paint_bike_run, kBikeBox);
  add(r, "sp_bike_turn", kBikeW, kBikeH, 1, paint_bike_turn, kBikeBox);
  add(r, "sp_btank_move", kBtankW, kBtankH, kBtankMove, paint_btank_move, kBtankBox);
  add(r, "sp_btank_attack", kBtankW, kBtankH, kBtankFire, paint_btank_attack, kBtankBox);
  add(r, "sp_tank_move", kTankW, kTankH, kTankMove, paint_tank_move, kTankBox);
  add(r, "sp_tank_move_fire", kTankW, kTankH, kTankFlash, paint_tank_move_fire, kTankBox);
  add(r, "sp_tank_stand", kTankW, kTankH, 1, paint_tank_stand, kTankBox);
  add(r, "sp_tank_stand_fire", kTankW, kTankH, kTankFlash, paint_tank_stand_fire, kTankBox);
  add(r, "sp_crawler_walk", kCrawlerW, kCrawlerH, kCrawlerWalk, paint_crawler_walk, kCrawlerBox);
  add(r, "sp_crawler_block", kCrawlerW, kCrawlerH, 1, paint_crawler_block, kCrawlerBox);
  add(r, "sp_big_drone_walk", kBigW, kBigH, kBigWalk, paint_big_walk, kBigBox);
  add(r, "sp_big_drone_stand", kBigW, kBigH, 1, paint_big_stand, kBigBox);
  add(r, "sp_balldrone_ball", 24, 24, kBallFrames, paint_ball);
  add(r, "sp_balldrone_walk", 28, 24, 2, paint_ball_walk);
  add(r, "sp_shell_fly", kShellW, kShellH, kShellFly, paint_shell_fly, kShellBox);
  add(r, "sp_shell_close", kShellW, kShellH, kShellTurn, paint_shell_close, kShellBox);
  add(r, "sp_shell_closed", kShellW, kShellH, 1, paint_shell_closed, kShellBox);
  add(r, "sp_shell_open", kShellW, kShellH, kShellTurn, paint_shell_open, kShellBox);
  add(r, "sp_shell_barrier", kBarrierW, kBarrierH, kBarrierFrames, paint_barrier);
  add(r, "sp_seeker", 24, 24, kSeekerFrames, paint_seeker, {.l = 4, .t = 4, .r = 19, .b = 19});
  add(r, "sp_seekerB", 16, 16, kSeekerFrames, paint_seeker_b, {.l = 3, .t = 3, .r = 12, .b = 12});
  add(r, "smoky_fx_2", 8, 8, 4, paint_puff);
}

}  // namespace art
