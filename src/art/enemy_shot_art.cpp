// The enemies' shots, cold or red so that they never read as the hero's warm ones: the gunner's
// red tracer, the lab gunner's cyan plasma bolt, the launcher's rocket with its red tip, the
// tank's dark red shell, the heavy and crawler shells as glowing red and spiked orbs, the heavy
// drone's blue ground wave and the flame tank's violet-red flame. And the sounds they are made
// with (but the rocket's, which is the missile turret's).
#include <algorithm>
#include <cmath>

#include "art/canvas.hpp"
#include "art/palette.hpp"
#include "art/registry.hpp"

namespace art {
namespace {

constexpr rgba kInk = hex(0x0b0a12);
constexpr int kWaveFrames = 3;
constexpr int kFlameFrames = 10;  // a flame lives one run of these

void paint_tracer(canvas& c, int) {
  c.fill_rect(0, 1, 10, 2, hex(0xb01818));
  c.fill_rect(4, 1, 6, 2, hex(0xff4a3a));
  c.hline(7, 9, 1, hex(0xffc0b0));
}

void paint_bolt(canvas& c, int) {
  c.fill_ellipse(7, 3, 5, 2, hex(0x1a90b0));
  c.fill_ellipse(8, 3, 3, 1, hex(0x70f0ff));
  c.set(10, 3, hex(0xffffff));
  c.hline(0, 3, 3, hex(0x1a6080));
}

void paint_rocket(canvas& c, int frame) {
  const ramp body = make_ramp(hex(0x8a90a0));
  c.fill_rect(3, 2, 9, 3, body[1]);
  c.hline(3, 11, 2, body[0]);
  c.fill_rect(12, 2, 2, 3, hex(0xe02818));  // the red tip
  c.set(3, 1, body[2]);
  c.set(3, 5, body[2]);
  c.outline(kInk);
  const int trail = frame ? 3 : 2;  // exhaust flicker behind
  c.fill_rect(0, 3 - (trail > 2), trail, trail > 2 ? 2 : 1, hex(0x7ad0ff));
}

void paint_tank_shell(canvas& c, int) {
  c.fill_ellipse(5, 3, 4, 2, hex(0x8a1c1c));
  c.fill_ellipse(6, 2, 2, 1, hex(0xd85040));
  c.outline(kInk);
}

void paint_orb(canvas& c, int frame) {
  c.fill_circle(6, 4, 3, hex(0xc01830));
  c.fill_circle(6, 4, 2, frame ? hex(0xff6070) : hex(0xff3048));
  c.set(5, 3, hex(0xffd0d0));
  c.outline(kInk);
}

void paint_spiked(canvas& c, int frame) {
  c.fill_circle(5, 5, 3, hex(0xa01028));
  for (int k = 0; k < 4; ++k) {
    const int d = (k + frame) % 2 ? 4 : 5;
    const int sx = k % 2 ? d : 0, sy = k % 2 ? 0 : d;
    c.set(5 + (k < 2 ? sx : -sx), 5 + (k < 2 ? sy : -sy), hex(0xff5060));
  }
  c.set(4, 4, hex(0xffc0c8));
  c.outline(kInk);
}

// A ripple of blue light rolling along the floor, its crest leaning forwards.
void paint_wave(canvas& c, int frame) {
  for (int x = 0; x < 24; ++x) {
    const double u = x / 23.0;
    const int h = static_cast<int>(std::lround(3 + 10 * u * u * (1.2 - u) * 1.6 + (x + frame * 3) % 4 / 3.0));
    for (int k = 0; k < h; ++k) {
      const int y = 15 - k;
      const double t = static_cast<double>(k) / std::max(1, h);
      const auto a = static_cast<std::uint8_t>(std::clamp(240 - t * 150, 60.0, 240.0));
      c.set(x, y, t > 0.8 ? rgba{220, 245, 255, a} : rgba{70, 150, 255, a});
    }
  }
}

// The flame grows, then thins out and fades: violet at the core, red at the edge.
void paint_flame(canvas& c, int frame) {
  const double life = static_cast<double>(frame) / (kFlameFrames - 1);
  const int r = static_cast<int>(std::lround(3 + 5 * std::sin(life * 3.14159 * 0.85)));
  const auto a = static_cast<std::uint8_t>(std::clamp(255 - life * 170, 60.0, 255.0));
  c.fill_circle(10, 10, r, rgba{200, 30, 50, a});
  c.fill_circle(11, 9, std::max(1, r - 2), rgba{240, 80, 200, a});
  if (r > 3) c.fill_circle(12, 9, r - 4, rgba{255, 210, 240, a});
}

// Enemy guns: a dry crack, a tank's boom, a heavy thump, the wave's rumble. The launcher's rockets
// leave with the missile turret's launch sound (turret_art.cpp).
constexpr sound_recipe kGunnerFire{.wave = waveform::square, .duty = 0.2, .attack = 0.001, .decay = 0.03,
                                   .sustain = 0.3, .duration = 0.05, .release = 0.05, .frequency = 520,
                                   .slide = -50, .noise_mix = 0.5, .volume = 0.35, .seed = 21};
constexpr sound_recipe kTankGun{.wave = waveform::square, .duty = 0.5, .attack = 0.001, .decay = 0.12,
                                .sustain = 0.4, .duration = 0.15, .release = 0.2, .frequency = 140,
                                .slide = -20, .min_frequency = 40, .noise_mix = 0.7, .noise_pitch = 500,
                                .volume = 0.5, .seed = 23};
constexpr sound_recipe kHeavyGun{.wave = waveform::square, .duty = 0.35, .attack = 0.001, .decay = 0.08,
                                 .sustain = 0.4, .duration = 0.12, .release = 0.12, .frequency = 260,
                                 .slide = -36, .min_frequency = 60, .noise_mix = 0.55, .volume = 0.45, .seed = 24};
constexpr sound_recipe kNapalm{.wave = waveform::noise, .attack = 0.005, .decay = 0.2, .sustain = 0.5,
                               .duration = 0.3, .release = 0.25, .frequency = 200, .slide = -10,
                               .noise_pitch = 300, .volume = 0.5, .seed = 25};

}  // namespace

void add_enemy_shot_art(registry& r) {
  r.picture({.name = "bullet_gunner1", .w = 10, .h = 4, .ox = 5, .oy = 2, .paint = paint_tracer});
  r.picture({.name = "bullet_lab_gunner", .w = 12, .h = 6, .ox = 6, .oy = 3, .paint = paint_bolt});
  r.picture({.name = "bullet_mlrs", .w = 14, .h = 7, .ox = 7, .oy = 3.5, .frames = 2, .paint = paint_rocket});
  r.picture({.name = "tank_bullet", .w = 10, .h = 6, .ox = 5, .oy = 3, .paint = paint_tank_shell});
  r.picture({.name = "bullet_heavy_g", .w = 12, .h = 9, .ox = 6, .oy = 4.5, .frames = 2, .paint = paint_orb});
  r.picture({.name = "bullet_crawler", .w = 11, .h = 11, .ox = 5.5, .oy = 5.5, .frames = 2, .paint = paint_spiked});
  // The wave stands on the ground: its origin on its bottom row.
  r.picture({.name = "wave", .w = 24, .h = 16, .ox = 12, .oy = 15, .frames = kWaveFrames, .paint = paint_wave});
  r.picture({.name = "flame_enm", .w = 20, .h = 20, .ox = 10, .oy = 10, .frames = kFlameFrames, .paint = paint_flame,
             .box = {.l = 3, .t = 3, .r = 16, .b = 16}});
  r.sound("sound_gunner_fire", kGunnerFire);
  r.sound("sound_tank_gun", kTankGun);
  r.sound("sound_hvy_gunner_gun", kHeavyGun);
  r.sound("sound_napalm_grenade", kNapalm);
}

}  // namespace art
