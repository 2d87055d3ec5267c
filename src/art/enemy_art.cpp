// The enemies: the four patrol drones, each with its walk cycle and its standing picture, and the
// sounds of an enemy being hit and destroyed. The drones share one build (a round shell on two
// legs, facing right) so their outlines match; colour and gear tell them apart at a glance: the
// plain drone red with one yellow eye, the guard drone green under a glass dome with a front
// plate, the buster a yellow hazard-striped shell with spikes, the acid drone purple with a
// bubbling green tank on its back.
#include <cmath>
#include <numbers>

#include "art/canvas.hpp"
#include "art/palette.hpp"
#include "art/registry.hpp"

namespace art {
namespace {

constexpr int kDroneW = 28, kDroneH = 24;
constexpr double kDroneOx = 14, kDroneOy = 12;
// The shared outline: shell and legs, feet on the last row but one.
constexpr int kBoxL = 3, kBoxT = 2, kBoxR = 24, kBoxB = 22;
constexpr int kWalkFrames = 6;
constexpr rgba kInk = hex(0x0d0a14);

enum class gear { plain, guard, buster, acid };

struct drone_look {
  rgba shell;
  rgba eye;
  gear kit;
};

constexpr drone_look kPlain{hex(0xd8402c), hex(0xffe040), gear::plain};
constexpr drone_look kGuard{hex(0x3aa860), hex(0x9affff), gear::guard};
constexpr drone_look kBuster{hex(0xf0c020), hex(0xff3020), gear::buster};
constexpr drone_look kAcid{hex(0x8a4ad0), hex(0x8aff4a), gear::acid};

// One leg from the hip down to its foot, the foot a flat pad pointing forwards.
void leg(canvas& c, int hip_x, int foot_x, int foot_y, const ramp& metal) {
  c.line(hip_x, 15, foot_x, foot_y - 1, metal[2]);
  c.line(hip_x + 1, 15, foot_x + 1, foot_y - 1, metal[1]);
  c.fill_rect(foot_x - 1, foot_y, 5, 1, metal[2]);
  c.set(foot_x - 1, foot_y, metal[1]);
}

void paint_drone(canvas& c, int frame, bool walking, const drone_look& d) {
  const ramp metal = make_ramp(hex(0x6c7488));
  const ramp shell = make_ramp(d.shell);
  // Walking: the legs swing in opposite phase and the shell bobs on each step.
  const double phase = walking ? frame * 2 * std::numbers::pi / kWalkFrames : 0;
  const int swing = static_cast<int>(std::lround(std::sin(phase) * 3));
  const int lift_a = walking && std::sin(phase) > 0.5 ? 1 : 0;
  const int lift_b = walking && std::sin(phase) < -0.5 ? 1 : 0;
  const int bob = walking && (frame % 3 == 0) ? 1 : 0;
  leg(c, 10, 8 - swing, kBoxB - lift_a, metal);   // far leg
  leg(c, 16, 17 + swing, kBoxB - lift_b, metal);  // near leg
  const int cy = 10 + bob;
  const int rx = d.kit == gear::buster ? 11 : 10, ry = d.kit == gear::buster ? 8 : 7;
  c.fill_ellipse(14, cy, rx, ry, shell[1]);
  // Lit from the top left: a lighter cap, a darker belly band.
  for (int y = cy - ry; y <= cy + ry; ++y)
    for (int x = 14 - rx; x <= 14 + rx; ++x) {
      if (!c.opaque_at(x, y) || c.get(x, y) != shell[1]) continue;
      const double u = (x - 14.0) / rx, v = (y - cy) / static_cast<double>(ry);
      if (u + v < -0.7) c.set(x, y, shell[0]);
      else if (v > 0.45 || u + v > 0.9) c.set(x, y, shell[2]);
    }
  switch (d.kit) {
    case gear::plain:
      c.line(12, cy - ry, 10, cy - ry - 3, metal[1]);  // antenna
      c.set(10, cy - ry - 4, d.eye);
      break;
    case gear::guard: {
      const ramp glass = make_ramp(hex(0x7ad8ff));
      c.fill_ellipse(12, cy - ry + 1, 5, 3, glass[2]);  // dome
      c.fill_rect(7, cy - ry + 2, 11, 2, glass[1]);
      c.set(10, cy - ry - 1, glass[0]);
      c.set(11, cy - ry - 1, glass[0]);
      c.fill_rect(22, cy - 4, 3, 10, metal[1]);  // front plate
      c.hline(22, 24, cy - 4, metal[0]);
      for (int y = cy - 3; y < cy + 6; ++y) c.set(24, y, metal[3]);
      break;
    }
    case gear::buster:
      for (int i = 0; i < 3; ++i) {  // hazard stripes across the shell
        const int x0 = 6 + i * 6;
        for (int k = 0; k < 3; ++k) c.line(x0 + k, cy + 5, x0 + k + 4, cy - 3, hex(0x1c1a20));
      }
      for (int sx : {9, 14, 19}) c.line(sx, cy - ry - 3, sx, cy - ry, metal[0]);  // spikes
      break;
    case gear::acid: {
      const ramp tank = make_ramp(hex(0x48d838));
      c.fill_rect(1, cy - 6, 7, 11, metal[2]);  // the tank's frame on its back
      c.fill_rect(2, cy - 5, 5, 9, tank[1]);
      c.hline(2, 6, cy - 5, tank[0]);
      const int bubble = frame % 3;  // bubbles rise through the acid
      c.set(3, cy + 2 - bubble * 2, tank[0]);
      c.set(5, cy + 3 - ((bubble + 1) % 3) * 2, hex(0xeaffd0));
      c.hline(1, 7, cy - 7, metal[1]);  // cap
      break;
    }
  }
  // The eye: a dark visor with a bright pupil looking ahead.
  c.fill_rect(17, cy - 3, 6, 4, hex(0x14121c));
  c.fill_rect(19, cy - 2, 3, 2, d.eye);
  c.set(21, cy - 2, hex(0xffffff));
  c.outline(kInk);
}

template <const drone_look& D>
void paint_walk(canvas& c, int frame) { paint_drone(c, frame, true, D); }
template <const drone_look& D>
void paint_stand(canvas& c, int frame) { paint_drone(c, frame, false, D); }

void drone(registry& r, const char* walk, const char* stand, paint_fn w, paint_fn s) {
  r.picture({.name = walk, .w = kDroneW, .h = kDroneH, .ox = kDroneOx, .oy = kDroneOy, .frames = kWalkFrames, .paint = w, .box = {.l = kBoxL, .t = kBoxT, .r = kBoxR, .b = kBoxB}});
  r.picture({.name = stand, .w = kDroneW, .h = kDroneH, .ox = kDroneOx, .oy = kDroneOy, .frames = 1, .paint = s, .box = {.l = kBoxL, .t = kBoxT, .r = kBoxR, .b = kBoxB}});
}

// An enemy struck: a short metallic clank that drops in pitch.
constexpr sound_recipe kEnemyHit{.wave = waveform::square,
                                 .duty = 0.3,
                                 .attack = 0.001,
                                 .decay = 0.03,
                                 .sustain = 0.3,
                                 .duration = 0.04,
                                 .release = 0.05,
                                 .frequency = 620,
                                 .slide = -40,
                                 .noise_mix = 0.45,
                                 .volume = 0.35,
                                 .seed = 7};

// An enemy destroyed: a noisy crunch falling away.
constexpr sound_recipe kEnemyDie{.wave = waveform::square,
                                 .duty = 0.5,
                                 .attack = 0.002,
                                 .decay = 0.12,
                                 .sustain = 0.4,
                                 .duration = 0.18,
                                 .release = 0.2,
                                 .frequency = 220,
                                 .slide = -24,
                                 .min_frequency = 40,
                                 .noise_mix = 0.75,
                                 .noise_pitch = 900,
                                 .volume = 0.45,
                                 .seed = 13};

}  // namespace

void add_enemy_art(registry& r) {
  drone(r, "sp_drone_walk", "sp_drone_stand", paint_walk<kPlain>, paint_stand<kPlain>);
  drone(r, "sp_gdrone_walk", "sp_gdrone_stand", paint_walk<kGuard>, paint_stand<kGuard>);
  drone(r, "sp_buster_walk", "sp_buster_stand", paint_walk<kBuster>, paint_stand<kBuster>);
  drone(r, "sp_acid_walk", "sp_acid_stand", paint_walk<kAcid>, paint_stand<kAcid>);
  r.sound("enemy_hit", kEnemyHit);
  r.sound("enemy_die01", kEnemyDie);
}

}  // namespace art
