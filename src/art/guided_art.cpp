// The shots that steer, return, bounce, arc and spawn: boomerangs in each hero's colour, the
// ripper's saw, the cluster grenade and its bomblets, the napalm canister and its running fire,
// Oni's sickle, chain and missile, Nick's drill, its launch puffs and his mine; their sounds.
// All point right (the game mirrors them) and are lit from the top left.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "art/canvas.hpp"
#include "art/palette.hpp"
#include "art/registry.hpp"

namespace art {
namespace {

constexpr double kPi = std::numbers::pi;

// A polygon turned by `turn` radians about (cx, cy).
template <std::size_t N>
std::array<vec2, N> turned(std::array<vec2, N> pts, double cx, double cy, double turn) {
  const double c = std::cos(turn), s = std::sin(turn);
  for (vec2& p : pts) {
    const double dx = p.x - cx, dy = p.y - cy;
    p = {cx + dx * c - dy * s, cy + dx * s + dy * c};
  }
  return pts;
}

// ---- boomerangs -------------------------------------------------------------------------------

struct blade_tint {
  rgba light, body, dark, line;
};
constexpr std::array<blade_tint, 3> kBoomTints{{
    {hex(0xfff6b0), hex(0x46e6ff), hex(0x1a8ab8), hex(0x0c2a40)},  // Elita
    {hex(0xffe8f8), hex(0xff50c8), hex(0xa01a80), hex(0x3a0a30)},  // Zeta
    {hex(0xfff2c4), hex(0xffa030), hex(0xb05a10), hex(0x402008)},  // the others
}};
constexpr int kBoomFrames = 4;

double segment_distance(double px, double py, vec2 a, vec2 b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double t = std::clamp(((px - a.x) * dx + (py - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(px - a.x - t * dx, py - a.y - t * dy);
}

// A chunky V of two rounded arms, lit on its upper edges, spinning a quarter turn a frame.
template <std::size_t T>
void paint_boom(canvas& c, int frame) {
  const blade_tint& t = kBoomTints[T];
  const double cx = c.w() / 2.0, cy = c.h() / 2.0;
  const double turn = frame * kPi / 2;
  const double reach = c.w() / 2.0 - 2;
  const vec2 elbow{cx + 2 * std::cos(turn + 3 * kPi / 4), cy + 2 * std::sin(turn + 3 * kPi / 4)};
  const std::array<vec2, 2> tips{{{cx + reach * std::cos(turn), cy + reach * std::sin(turn)},
                                  {cx + reach * std::cos(turn + kPi / 2), cy + reach * std::sin(turn + kPi / 2)}}};
  for (int y = 0; y < c.h(); ++y)
    for (int x = 0; x < c.w(); ++x) {
      const double px = x + 0.5, py = y + 0.5;
      double d = 99, lit = 99;
      for (const vec2& tip : tips) {
        d = std::min(d, segment_distance(px, py, elbow, tip));
        lit = std::min(lit, segment_distance(px + 1, py + 1, elbow, tip));  // the light from the top left
      }
      if (d > 2.4) continue;
      c.set(x, y, lit > 2.4 ? t.light : d > 1.6 ? t.dark : t.body);
    }
  c.set(static_cast<int>(elbow.x), static_cast<int>(elbow.y), hex(0xffffff));
  c.outline(t.line);
}

// ---- the ripper's saw -------------------------------------------------------------------------

constexpr int kSawFrames = 4;
void paint_saw(canvas& c, int frame) {
  const double cx = c.w() / 2.0, cy = c.h() / 2.0;
  constexpr int teeth = 8;
  std::array<vec2, teeth * 2> star{};
  for (int i = 0; i < teeth * 2; ++i) {
    const double a = (i + frame * 0.5) * kPi / teeth;
    const double r = i % 2 == 0 ? cx - 0.5 : cx - 2.5;
    star[static_cast<std::size_t>(i)] = {cx + r * std::cos(a), cy + r * std::sin(a)};
  }
  c.fill_polygon(star, hex(0x9af4ff));
  c.fill_circle(static_cast<int>(cx), static_cast<int>(cy), static_cast<int>(cx) - 3, hex(0x58b8f0));
  c.fill_circle(static_cast<int>(cx), static_cast<int>(cy), 2, hex(0xe0ffff));
  c.set(static_cast<int>(cx), static_cast<int>(cy), hex(0x143a6a));
  // A light streak that turns with the blade, so the spin reads.
  const double a = frame * kPi / 2;
  c.line(static_cast<int>(cx), static_cast<int>(cy), static_cast<int>(cx + 4 * std::cos(a)),
         static_cast<int>(cy + 4 * std::sin(a)), hex(0xffffff));
  c.outline(hex(0x143a6a));
}

// ---- grenades and bomblets --------------------------------------------------------------------

void paint_cluster(canvas& c, int frame) {
  const int cx = c.w() / 2, cy = c.h() / 2;
  c.fill_circle(cx, cy, cx - 1, hex(0x8a3a9a));
  c.fill_circle(cx - 1, cy - 1, cx - 3, hex(0xc070d0));
  c.set(cx - 2, cy - 2, hex(0xffe0ff));
  c.hline(1, c.w() - 2, cy + 1, hex(0xffd040));
  c.set(cx + 2, cy - 3, frame == 0 ? hex(0xff4040) : hex(0xfff0a0));  // a fuse light that blinks
  c.outline(hex(0x2a0a30));
}

// A hot pellet with a white core in a pink glow, flickering, so six of them read at a glance.
void paint_bomblet(canvas& c, int frame) {
  const int cx = c.w() / 2, cy = c.h() / 2;
  c.fill_circle(cx, cy, cx - 1, frame == 0 ? hex(0xff50c8) : hex(0xff80d8));
  c.fill_circle(cx, cy, cx - 3, hex(0xffe0f4));
  c.set(cx - 1, cy - 1, hex(0xffffff));
  c.outline(hex(0x4a0a3a));
}

void paint_napalm(canvas& c, int frame) {
  const int h = c.h();
  c.fill_rect(4, 1, c.w() - 5, h - 2, hex(0xb04a20));
  c.hline(4, c.w() - 2, 1, hex(0xe07a40));
  c.hline(4, c.w() - 2, h - 2, hex(0x6a2410));
  c.fill_rect(c.w() - 3, 2, 2, h - 4, hex(0x707070));  // the cap
  c.fill_rect(6, 3, 3, h - 6, hex(0xffd040));         // the hazard band
  const rgba tail = frame == 0 ? hex(0xffc040) : hex(0xff6a10);
  c.fill_rect(0, h / 2 - 1, 4, 2, tail);
  c.set(1, h / 2 - 2 + frame, hex(0xfff8d0));
  c.outline(hex(0x3a1008));
}

// A tongue of fire standing on the ground at its origin, growing, raging and dying down.
constexpr int kFireFrames = 14;
void paint_ground_fire(canvas& c, int frame) {
  const double life = (frame + 0.5) / kFireFrames;
  const double height = (c.h() - 2) * (life < 0.25 ? 0.5 + life * 2 : 1.15 - life * 0.6);
  const double cx = c.w() / 2.0;
  const int base = c.h() - 1;
  for (int y = 0; y < c.h(); ++y)
    for (int x = 0; x < c.w(); ++x) {
      const double up = (base - y + 0.5) / height;  // 0 at the ground, 1 at the tip
      if (up < 0 || up > 1) continue;
      const double sway = std::sin(frame * 1.3 + up * 4) * 1.5 * up;
      const double half = (c.w() / 2.0 - 1) * (1 - up * up) * (0.8 + 0.2 * std::sin(frame + y));
      const double d = std::abs(x + 0.5 - cx - sway);
      if (d > half) continue;
      const double hot = (1 - d / std::max(half, 0.5)) * (1 - up * 0.7);
      if (up > 0.7 && bayer4(x + frame, y) > 1.5 - up) continue;
      c.set(x, y, hot > 0.6 ? hex(0xfff8d0) : hot > 0.35 ? hex(0xffc040) : hot > 0.15 ? hex(0xff6a10) : hex(0xb02a08));
    }
  c.outline(with_alpha(hex(0x5a1008), 200));
}

// ---- Oni's kusarigama -------------------------------------------------------------------------

constexpr int kSickleFrames = 6;
// A steel crescent on a short haft, its inner edge glowing red, turning about the haft's end.
void paint_sickle(canvas& c, int frame) {
  const double cx = c.w() / 2.0, cy = c.h() / 2.0;
  const double turn = frame * 2 * kPi / kSickleFrames;  // clockwise on screen
  const double cs = std::cos(turn), sn = std::sin(turn);
  for (int y = 0; y < c.h(); ++y)
    for (int x = 0; x < c.w(); ++x) {
      // The pixel in the sickle's own upright frame.
      const double px = x + 0.5 - cx, py = y + 0.5 - cy;
      const double u = px * cs + py * sn, v = -px * sn + py * cs;
      const double outer = std::hypot(u - 1, v + 1), inner = std::hypot(u - 3.5, v + 3.5);
      if (outer <= 8.5 && inner > 6.5 && v < 3) {
        const double edge = inner - 6.5;  // 0 on the cutting edge
        c.set(x, y, edge < 1.2 ? hex(0xff3444) : outer > 7.3 ? hex(0x8a90a0) : edge < 2.6 ? hex(0xffffff) : hex(0xc8d0dc));
      } else if (std::abs(u + v) < 1.6 && u < 0 && u > -6.5) {  // the haft, towards the lower left
        c.set(x, y, u - v < -1.5 ? hex(0x4a2a18) : hex(0x8a5a30));
      }
    }
  c.outline(hex(0x1a0a10));
}

void paint_link(canvas& c, int /*frame*/) {
  c.fill_rect(0, 0, c.w(), c.h(), hex(0xc8d0dc));
  c.set(0, 0, hex(0xffffff));
  c.set(c.w() - 1, c.h() - 1, hex(0x6a7080));
  c.fill_rect(1, 1, c.w() - 2, c.h() - 2, hex(0x3a3e48));  // the link's eye
}

void paint_missile(canvas& c, int frame) {
  const int h = c.h(), mid = h / 2;
  c.fill_rect(3, 1, c.w() - 7, h - 2, hex(0xd8dce8));
  c.hline(3, c.w() - 5, 1, hex(0xffffff));
  c.hline(3, c.w() - 5, h - 2, hex(0x8a8c98));
  const std::array<vec2, 3> nose{{{c.w() - 4.0, 1}, {c.w() - 0.5, mid + 0.0}, {c.w() - 4.0, h - 1.0}}};
  c.fill_polygon(nose, hex(0xff3444));
  c.fill_rect(4, 0, 3, 1, hex(0xa01a30));  // fins
  c.fill_rect(4, h - 1, 3, 1, hex(0xa01a30));
  c.fill_rect(0, mid - 1, 3, 2, frame == 0 ? hex(0xffc040) : hex(0xfff8d0));
  c.outline(hex(0x1a0a10));
}

// ---- Nick's drill and mine --------------------------------------------------------------------

void drill_body(canvas& c, int frame, bool spinning) {
  const int h = c.h(), mid = h / 2;
  c.fill_rect(2, 1, 8, h - 2, hex(0xe09030));
  c.hline(2, 9, 1, hex(0xffd080));
  c.hline(2, 9, h - 2, hex(0x8a4a10));
  const std::array<vec2, 3> bit{{{10, 0.5}, {c.w() - 0.5, mid + 0.0}, {10, h - 0.5}}};
  c.fill_polygon(bit, hex(0xb8bcc8));
  for (int x = 11; x < c.w() - 1; ++x)  // the thread, running while it drills
    if ((x + (spinning ? frame : 0)) % 3 == 0) c.line(x, 1 + (x - 10) / 3, x + 1, h - 2 - (x - 10) / 3, hex(0x5a5c68));
  if (spinning) c.fill_rect(0, mid - 1, 2, 2, frame % 2 == 0 ? hex(0xffc040) : hex(0xfff8d0));
  c.outline(hex(0x2a1808));
}
void paint_drill(canvas& c, int frame) { drill_body(c, frame, false); }
void paint_drilling(canvas& c, int frame) { drill_body(c, frame, true); }

void paint_drill_puff(canvas& c, int frame) {
  const int cx = c.w() / 2, cy = c.h() / 2;
  const int r = 2 + frame;
  c.fill_circle(cx, cy, std::min(r, cx - 1), hex(0xb8b4b0));
  c.fill_circle(cx - 1, cy - 1, std::max(1, std::min(r, cx - 1) - 2), hex(0xe8e4e0));
  c.outline(with_alpha(hex(0x5a5660), 160));
}

void paint_mine(canvas& c, int frame) {
  const int w = c.w(), h = c.h();
  c.fill_ellipse(w / 2, h - 3, w / 2 - 1, h / 2 - 1, hex(0x5a6a3a));
  c.fill_ellipse(w / 2 - 1, h - 4, w / 2 - 3, h / 2 - 3, hex(0x8a9a5a));
  c.fill_rect(1, h - 2, w - 2, 1, hex(0x3a4428));
  c.set(w / 2, 1, frame == 0 ? hex(0xff3020) : hex(0x801810));  // the arming light
  c.set(w / 2, 2, hex(0x3a4428));
  c.outline(hex(0x1a2010));
}

// The mine in its last second: red hot, flames licking up from it.
constexpr int kBurnFrames = 4;
void paint_burning_mine(canvas& c, int frame) {
  const int w = c.w(), h = c.h();
  for (int i = 0; i < 3; ++i) {
    const int fx = 2 + i * (w - 4) / 2;
    const int tip = 1 + (frame + i) % 3;
    c.line(fx, h - 5, fx + ((frame + i) % 2 ? 1 : -1), tip, hex(0xff6a10));
    c.set(fx, h - 6, hex(0xffc040));
  }
  c.fill_ellipse(w / 2, h - 3, w / 2 - 1, 3, hex(0xc03010));
  c.fill_ellipse(w / 2 - 1, h - 4, w / 2 - 3, 1, hex(0xffa040));
  c.set(w / 2, h - 6, frame % 2 == 0 ? hex(0xffffff) : hex(0xffe060));
  c.outline(hex(0x3a0a04));
}

// ---- sounds -----------------------------------------------------------------------------------

// The rocket fist leaving the arm: a hiss that rises, with a clunk at the start.
constexpr sound_recipe kRocketEject{.wave = waveform::saw, .attack = 0.002, .decay = 0.08, .sustain = 0.4,
                                    .duration = 0.2, .release = 0.12, .frequency = 180, .slide = 30,
                                    .noise_mix = 0.55, .noise_pitch = 2200, .volume = 0.42, .seed = 211};
// Zeta's spread of boomerangs: a whoosh that falls.
constexpr sound_recipe kSpread{.wave = waveform::noise, .attack = 0.01, .decay = 0.06, .sustain = 0.4,
                               .duration = 0.12, .release = 0.1, .frequency = 700, .slide = -30,
                               .vibrato_depth = 4, .vibrato_rate = 18, .noise_pitch = 3500, .volume = 0.34,
                               .seed = 223};
// Neva's saw blades: a metal whine.
constexpr sound_recipe kRipper{.wave = waveform::square, .duty = 0.2, .attack = 0.002, .decay = 0.05, .sustain = 0.5,
                               .duration = 0.12, .release = 0.08, .frequency = 1200, .slide = -10,
                               .vibrato_depth = 1.5, .vibrato_rate = 40, .noise_mix = 0.2, .volume = 0.32,
                               .seed = 227};
// A grenade bursting: a sharp crack over a short boom.
constexpr sound_recipe kZetaGrenade{.wave = waveform::noise, .attack = 0.001, .decay = 0.12, .sustain = 0.3,
                                    .duration = 0.16, .release = 0.2, .frequency = 240, .slide = -20,
                                    .min_frequency = 40, .noise_pitch = 1600, .volume = 0.46, .seed = 229};
// The chain paying out: quick metallic rattles.
constexpr sound_recipe kChain{.wave = waveform::square, .duty = 0.1, .attack = 0.001, .decay = 0.03, .sustain = 0.3,
                              .duration = 0.14, .release = 0.06, .frequency = 1800, .vibrato_depth = 6,
                              .vibrato_rate = 50, .noise_mix = 0.5, .noise_pitch = 5000, .volume = 0.3,
                              .seed = 239};
// The drill spinning up: a buzzing climb.
constexpr sound_recipe kDrill{.wave = waveform::saw, .attack = 0.01, .decay = 0.05, .sustain = 0.6,
                              .duration = 0.3, .release = 0.1, .frequency = 120, .slide = 24, .vibrato_depth = 2,
                              .vibrato_rate = 35, .noise_mix = 0.3, .volume = 0.36, .seed = 251};
// Mines thrown: three hollow clunks.
constexpr sound_recipe kMines{.wave = waveform::triangle, .attack = 0.001, .decay = 0.04, .sustain = 0.3,
                              .duration = 0.12, .release = 0.08, .frequency = 260, .slide = -20, .jump = -5,
                              .jump_time = 0.05, .noise_mix = 0.25, .volume = 0.4, .seed = 257};

}  // namespace

void add_guided_art(registry& r) {
  r.picture({.name = "sp_boom0", .w = 20, .h = 20, .ox = 10, .oy = 10, .frames = kBoomFrames, .paint = paint_boom<0>, .box = {.l = 3, .t = 3, .r = 16, .b = 16}});
  r.picture({.name = "sp_boom1", .w = 20, .h = 20, .ox = 10, .oy = 10, .frames = kBoomFrames, .paint = paint_boom<1>, .box = {.l = 3, .t = 3, .r = 16, .b = 16}});
  r.picture({.name = "sp_boom2", .w = 20, .h = 20, .ox = 10, .oy = 10, .frames = kBoomFrames, .paint = paint_boom<2>, .box = {.l = 3, .t = 3, .r = 16, .b = 16}});
  r.picture({.name = "sp_ripper", .w = 14, .h = 14, .ox = 7, .oy = 7, .frames = kSawFrames, .paint = paint_saw, .box = {.l = 2, .t = 2, .r = 11, .b = 11}});
  r.picture({.name = "sp_cluster", .w = 10, .h = 10, .ox = 5, .oy = 5, .frames = 2, .paint = paint_cluster});
  r.picture({.name = "sp_cluster_bam", .w = 8, .h = 8, .ox = 4, .oy = 4, .frames = 2, .paint = paint_bomblet});
  r.picture({.name = "sp_napalm", .w = 14, .h = 8, .ox = 7, .oy = 4, .frames = 2, .paint = paint_napalm});
  r.picture({.name = "sp_double_fire", .w = 14, .h = 20, .ox = 7, .oy = 19, .frames = kFireFrames, .paint = paint_ground_fire, .box = {.l = 2, .t = 6, .r = 11, .b = 19}});
  r.picture({.name = "sp_bullet_blade", .w = 20, .h = 20, .ox = 10, .oy = 10, .frames = kSickleFrames, .paint = paint_sickle, .box = {.l = 2, .t = 2, .r = 17, .b = 17}});
  r.picture({.name = "chain_c", .w = 4, .h = 4, .ox = 2, .oy = 2, .frames = 1, .paint = paint_link});
  r.picture({.name = "sp_missile_oni", .w = 16, .h = 6, .ox = 8, .oy = 3, .frames = 2, .paint = paint_missile});
  r.picture({.name = "sp_drill", .w = 18, .h = 8, .ox = 9, .oy = 4, .frames = 1, .paint = paint_drill});
  r.picture({.name = "sp_drill2", .w = 18, .h = 8, .ox = 9, .oy = 4, .frames = 3, .paint = paint_drilling});
  r.picture({.name = "sp_drill_puff", .w = 10, .h = 10, .ox = 5, .oy = 5, .frames = 4, .paint = paint_drill_puff});
  r.picture({.name = "sp_mine_n", .w = 10, .h = 8, .ox = 5, .oy = 4, .frames = 2, .paint = paint_mine});
  r.picture({.name = "sp_fire06_n", .w = 10, .h = 12, .ox = 5, .oy = 8, .frames = kBurnFrames, .paint = paint_burning_mine});

  r.sound("rocket__punch__eject", kRocketEject);
  r.sound("sound_spread_gun", kSpread);
  r.sound("sound_ripper_gun", kRipper);
  r.sound("sound_zeta_grenade", kZetaGrenade);
  // sound_napalm_grenade and sound_missile_turret are shared with the crawler and the turret
  // (enemy shot art, turret art).
  r.sound("snd_chain", kChain);
  // The turret's and the enemies' missiles may bring the same sound; the first family to name it makes it.
  r.sound("snd_Drill_launch", kDrill);
  r.sound("snd_Minelayer", kMines);
}

}  // namespace art
