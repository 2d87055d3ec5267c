// The titan: a tall walker of dark steel with a green eye in a jutting head, from which its beam
// comes (8 walking frames and a standing pose), the flash where the beam strikes the ground, the
// outline of its beam hitbox (never drawn) and the whine of the beam.
#include <cmath>
#include <numbers>

#include "art/canvas.hpp"
#include "art/palette.hpp"
#include "art/registry.hpp"

namespace art {
namespace {

constexpr rgba kInk = hex(0x0d0a14);
constexpr int kW = 48, kH = 66, kWalk = 8;
constexpr double kOx = 24, kOy = 27;  // feet 38 px below, the eye 25 px above
constexpr pixel_box kBox{.l = 10, .t = 2, .r = 37, .b = 64};

void limb(canvas& c, int x0, int y0, int x1, int y1, const ramp& m) {
  c.line(x0, y0, x1, y1, m[2]);
  c.line(x0 + 1, y0, x1 + 1, y1, m[1]);
  c.line(x0 + 2, y0, x1 + 2, y1, m[1]);
  c.line(x0 + 3, y0, x1 + 3, y1, m[2]);
}

void paint_titan(canvas& c, int frame, bool walking) {
  const ramp steel = make_ramp(hex(0x3e4a66));
  const ramp joint = make_ramp(hex(0x7a8296));
  const ramp eye = make_ramp(hex(0x40ff60));
  const double ph = walking ? frame * 2 * std::numbers::pi / kWalk : 0;
  const int stride = static_cast<int>(std::lround(std::sin(ph) * 5));
  const int bob = walking && (frame % 4 == 1 || frame % 4 == 2) ? 1 : 0;
  // Legs: hips at row 36, knees at 50, feet at the bottom row.
  for (int side : {-1, 1}) {
    const int hip = 21 + side * 3, knee = hip + side * stride / 2 + 2, foot = hip + side * stride;
    limb(c, hip - 1, 36 + bob, knee - 1, 50, steel);
    limb(c, knee - 1, 50, foot - 1, 62, steel);
    c.fill_circle(knee + 1, 50, 2, joint[1]);
    c.fill_rect(foot - 4, 62, 11, 3, steel[2]);  // broad feet
    c.hline(foot - 4, foot + 6, 62, steel[0]);
  }
  // Torso: a heavy wedge, lit from the top left.
  c.fill_rect(11, 14 + bob, 24, 23, steel[1]);
  c.hline(11, 34, 14 + bob, steel[0]);
  for (int y = 14 + bob; y < 37 + bob; ++y) {
    c.set(11, y, steel[0]);
    c.set(34, y, steel[2]);
  }
  c.hline(12, 33, 36 + bob, steel[2]);
  c.fill_rect(15, 22 + bob, 14, 6, steel[2]);  // chest vent
  for (int x = 16; x < 28; x += 3) c.line(x, 23 + bob, x, 26 + bob, joint[2]);
  // The head juts forward; the eye is where the beam starts (4 px ahead, 25 px up).
  c.fill_rect(20, 1 + bob, 15, 13, steel[1]);
  c.hline(20, 34, 1 + bob, steel[0]);
  c.fill_rect(26, 0 + bob, 5, 2, joint[1]);  // crest
  c.fill_rect(25, 4 + bob, 10, 4, hex(0x10141c));
  c.fill_rect(27, 5 + bob, 6, 2, eye[1]);
  c.set(31, 5 + bob, eye[0]);
  // Arms swing against the stride; a heavy fist forward.
  const int arm = walking ? -stride / 2 : 0;
  limb(c, 8, 16 + bob, 6 + arm, 32, steel);
  c.fill_circle(8 + arm, 34, 3, joint[1]);
  limb(c, 33, 16 + bob, 37 - arm, 30, steel);
  c.fill_circle(39 - arm, 32, 3, joint[1]);
  c.fill_circle(10, 16 + bob, 3, joint[0]);  // shoulders
  c.fill_circle(35, 16 + bob, 3, joint[1]);
  c.outline(kInk);
}
void paint_walk(canvas& c, int f) { paint_titan(c, f, true); }
void paint_stand(canvas& c, int) { paint_titan(c, 0, false); }

// The hitbox's outline: the titan's body from its back edge forward; the game stretches it.
void paint_box(canvas& c, int) { c.fill_rect(0, 0, c.w(), c.h(), hex(0x40ff60, 96)); }

// Where the beam strikes: a flash of green and yellow sparks flickering with the frame.
constexpr int kBlastW = 24, kBlastH = 24, kBlastFrames = 8;
void paint_blast(canvas& c, int frame) {
  const double ph = frame * 2 * std::numbers::pi / kBlastFrames;
  const int r = 5 + static_cast<int>(std::lround(std::sin(ph) * 2));
  c.fill_ellipse(12, 20, r + 3, r / 2 + 2, hex(0x20a020, 200));
  c.fill_ellipse(12, 19, r, r / 2 + 1, hex(0xe8ff40));
  c.fill_ellipse(12, 19, r / 2, 1, hex(0xffffff));
  for (int k = 0; k < 5; ++k) {  // sparks thrown up
    const double t = ph + k * 1.3;
    const int sx = 12 + static_cast<int>(std::lround(std::cos(t) * (4 + k * 1.5)));
    const int sy = 16 - static_cast<int>(std::lround(std::abs(std::sin(t)) * (6 + k * 2)));
    c.set(sx, sy, k % 2 == 0 ? hex(0xffff80) : hex(0x80ff60));
  }
}

// The beam: a buzzing saw tone that sinks as the beam sweeps out.
constexpr sound_recipe kLaser{.wave = waveform::saw,
                              .attack = 0.01,
                              .decay = 0.1,
                              .sustain = 0.7,
                              .duration = 1.1,
                              .release = 0.2,
                              .frequency = 880,
                              .slide = -8,
                              .vibrato_depth = 0.6,
                              .vibrato_rate = 24,
                              .noise_mix = 0.15,
                              .volume = 0.35,
                              .seed = 41};

}  // namespace

void add_titan_art(registry& r) {
  r.picture({.name = "sp_titan_walk", .w = kW, .h = kH, .ox = kOx, .oy = kOy, .frames = kWalk, .paint = paint_walk, .box = kBox});
  r.picture({.name = "sp_titan_stand", .w = kW, .h = kH, .ox = kOx, .oy = kOy, .frames = 1, .paint = paint_stand, .box = kBox});
  // 30 × 32 from 10 px behind its origin; drawn twice as tall 4 px lower, it covers the body.
  r.picture({.name = "damage_titan", .w = 30, .h = 32, .ox = 10, .oy = 15, .frames = 1, .paint = paint_box});
  r.picture({.name = "sp_titan_blast", .w = kBlastW, .h = kBlastH, .ox = 12, .oy = 20, .frames = kBlastFrames, .paint = paint_blast});
  r.sound("snd_laser_t", kLaser);
}

}  // namespace art
