// The specials' shots and sounds: Neva's beam in three pieces (muzzle, a middle that the game
// stretches, the far end), its light swelling over eight frames; Zeta's spark, a crackling ball
// of violet lightning; Oni's big four-bladed star; Nick's round bomb with its fuse light (the
// game turns it); and the ready chime, the roll's flame, the cannon call, the star throw and the
// bomb's launch thump.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/canvas.hpp"
#include "art/palette.hpp"
#include "art/pattern_rng.hpp"
#include "art/registry.hpp"
#include "art/silhouette.hpp"

namespace art {
namespace hero_paint {
void add_special_poses(registry& r);  // hero_special_poses.cpp
}
namespace {

constexpr double kPi = std::numbers::pi;

// Hot core, body, rim and the dark edge of a special's light: the beam and spark run hotter
// than the hero's shots, white through gold.
struct heat {
  rgba core, body, rim, edge;
};
constexpr heat kBeam{hex(0xffffff), hex(0xfff2a0), hex(0xffb030), hex(0x7a3008)};
constexpr heat kSpark{hex(0xffffff), hex(0xf0c8ff), hex(0xb060ff), hex(0x3a0c6a)};

// ---------------------------------------------------------------------------------------------
// The beam: 24 px a piece, its axis on the middle row, as tall as a hero so that from Neva's
// chest it reaches what stands on the ground. Frame f of 4 is how far its light has swelled:
// a hot line at 0, the full width at 3. Four frames, so that in its last ten frames the beam
// can wind its light back down and still fade out.
constexpr int kBeamW = 24, kBeamH = 48, kBeamFrames = 4;
constexpr double kBeamMid = kBeamH / 2.0 - 0.5;

double beam_half(int frame) { return 5.0 + 17.0 * frame / (kBeamFrames - 1); }

// One column of the beam at half height `half`: bands from the edge in to the core, with a
// ripple running along it so the beam seems to flow forward.
void beam_column(canvas& c, int x, double half, int frame) {
  const double ripple = 0.8 * std::sin((x + frame * 3) * 2 * kPi / 12.0);
  const double h = std::max(1.0, half + ripple * half / 10.0);
  for (int y = 0; y < kBeamH; ++y) {
    const double d = std::abs(y - kBeamMid);
    if (d > h) continue;
    const double t = d / h;
    rgba col = t < 0.3 ? kBeam.core : t < 0.6 ? kBeam.body : t < 0.85 ? kBeam.rim : kBeam.edge;
    if (t >= 0.85) col = with_alpha(col, 200);
    c.set(x, y, col);
  }
}

void paint_beam_middle(canvas& c, int frame) {
  for (int x = 0; x < kBeamW; ++x) beam_column(c, x, beam_half(frame), frame);
}

// The muzzle: a flare at the cannon's mouth widening into the beam.
void paint_beam_start(canvas& c, int frame) {
  const double full = beam_half(frame);
  for (int x = 0; x < kBeamW; ++x) beam_column(c, x, full * (0.55 + 0.45 * x / (kBeamW - 1.0)), frame);
  const int r = 4 + frame * 2;
  c.fill_circle(r, int(kBeamMid), r, kBeam.body);
  c.fill_circle(r, int(kBeamMid), std::max(1, r - 2), kBeam.core);
}

// The far end: the beam rounds off and throws sparks.
void paint_beam_end(canvas& c, int frame) {
  const double full = beam_half(frame);
  for (int x = 0; x < kBeamW; ++x) {
    const double t = x / (kBeamW - 1.0);
    beam_column(c, x, full * std::sqrt(std::max(0.0, 1 - t * t)), frame);
  }
  pattern_rng rng(static_cast<std::uint32_t>(91 + frame));
  for (int i = 0; i < 5; ++i) {
    const int x = rng.range(8, 22), y = int(kBeamMid) + rng.range(-int(full), int(full));
    c.set(x, y, kBeam.core);
  }
}

// ---------------------------------------------------------------------------------------------
// Zeta's spark: a violet ball with lightning forks that change every frame.
constexpr int kSparkSize = 24, kSparkFrames = 4;

void paint_spark(canvas& c, int frame) {
  const int m = kSparkSize / 2;
  c.fill_circle(m, m, 6, kSpark.rim);
  c.fill_circle(m, m, 4, kSpark.body);
  c.fill_circle(m, m, 2, kSpark.core);
  pattern_rng rng(static_cast<std::uint32_t>(17 + frame * 7));
  for (int fork = 0; fork < 5; ++fork) {
    double a = fork * 2 * kPi / 5 + frame * 0.6;
    double px = m, py = m;
    for (int seg = 0; seg < 4; ++seg) {
      a += rng.range(-2, 2) * 0.3;
      const double nx = px + std::cos(a) * 3, ny = py + std::sin(a) * 3;
      c.line(int(px), int(py), int(nx), int(ny), seg < 2 ? kSpark.core : kSpark.body);
      px = nx;
      py = ny;
    }
  }
  c.outline(kSpark.edge);
}

// ---------------------------------------------------------------------------------------------
// Oni's big star: four curved blades round a ring, turned an eighth of a turn each frame (four
// frames make a quarter turn, which looks like a whole one).
constexpr int kStarSize = 28, kStarFrames = 4;
constexpr ramp kSteel{{hex(0xffffff), hex(0xd0d4e8), hex(0x8a8ea8), hex(0x4a4660)}, max_shades};
constexpr rgba kStarLine = hex(0x1e1430);
constexpr rgba kStarGlow = hex(0xd890ff);

void paint_star(canvas& c, int frame) {
  const double m = kStarSize / 2.0 - 0.5;
  const double turn = frame * (kPi / 2) / kStarFrames;
  for (int b = 0; b < 4; ++b) {
    const double a = turn + b * kPi / 2;
    const vec2 pts[] = {{m + std::cos(a - 0.5) * 4, m + std::sin(a - 0.5) * 4},
                        {m + std::cos(a - 0.15) * 12.5, m + std::sin(a - 0.15) * 12.5},
                        {m + std::cos(a + 0.25) * 7, m + std::sin(a + 0.25) * 7},
                        {m + std::cos(a + 0.6) * 4, m + std::sin(a + 0.6) * 4}};
    c.fill_polygon(pts, kSteel[1]);
  }
  c.light_edges(kSteel[0], kSteel[2]);
  c.fill_circle(int(m + 0.5), int(m + 0.5), 4, kSteel[3]);
  c.fill_circle(int(m + 0.5), int(m + 0.5), 2, kStarGlow);
  outline_legibly(c, kStarLine, kStarSize - 1);
}

// ---------------------------------------------------------------------------------------------
// Nick's bomb: a green-grey shell with a band and a blinking fuse light.
constexpr int kBombSize = 18;
constexpr ramp kShell{{hex(0xc8e8a0), hex(0x6a9a4a), hex(0x3e6a34), hex(0x1e3a20)}, max_shades};

void paint_bomb(canvas& c, int /*frame*/) {
  const int m = kBombSize / 2;
  c.fill_circle(m, m, 6, kShell[1]);
  c.fill_circle(m - 2, m - 2, 2, kShell[0]);
  c.hline(m - 6, m + 6, m + 2, kShell[3]);
  c.hline(m - 6, m + 6, m + 3, kShell[2]);
  c.fill_rect(m - 1, m - 9 + 2, 3, 2, kShell[3]);
  c.set(m, m - 8 + 1, hex(0xfff060));
  outline_legibly(c, hex(0x101a10), kBombSize - 1);
}

// ---------------------------------------------------------------------------------------------
// Sounds.
// The ready chime: two bright rising notes.
constexpr sound_recipe kReady{.wave = waveform::square, .duty = 0.25, .attack = 0.005, .decay = 0.05, .sustain = 0.5,
                              .duration = 0.22, .release = 0.12, .frequency = 880, .jump = 7, .jump_time = 0.09,
                              .vibrato_depth = 0.2, .vibrato_rate = 12, .volume = 0.35};
// The roll's flame: a roaring noise burst that sweeps up.
constexpr sound_recipe kRollingFlame{.wave = waveform::noise, .attack = 0.02, .decay = 0.2, .sustain = 0.5,
                                     .duration = 0.6, .release = 0.35, .frequency = 300, .slide = 14,
                                     .noise_mix = 1, .volume = 0.45, .seed = 31};
// The cannon call: a deep charging hum rising into a blast.
constexpr sound_recipe kMegaCannon{.wave = waveform::square, .duty = 0.4, .duty_sweep = -0.3, .attack = 0.05,
                                   .decay = 0.1, .sustain = 0.7, .duration = 0.8, .release = 0.4, .frequency = 70,
                                   .slide = 30, .slide_accel = 10, .max_frequency = 900, .noise_mix = 0.35,
                                   .noise_pitch = 1200, .volume = 0.45, .seed = 5};
// The star throw: a swish falling away.
constexpr sound_recipe kStarThrow{.wave = waveform::noise, .attack = 0.01, .decay = 0.08, .sustain = 0.4,
                                  .duration = 0.18, .release = 0.12, .frequency = 2400, .slide = -40,
                                  .noise_mix = 1, .volume = 0.4, .seed = 13};
// The bomb's launch: a hollow thump.
constexpr sound_recipe kBombThump{.wave = waveform::triangle, .attack = 0.002, .decay = 0.1, .sustain = 0.3,
                                  .duration = 0.12, .release = 0.12, .frequency = 220, .slide = -36,
                                  .noise_mix = 0.2, .volume = 0.55, .seed = 3};

}  // namespace

void add_special_art(registry& r) {
  // The beam's origin sits at each piece's near end, on its axis; the game mirrors by the facing.
  const pixel_box beam_box{.l = 0, .t = 2, .r = kBeamW - 1, .b = kBeamH - 3};
  r.picture({.name = "sp_neva_beam_2", .w = kBeamW, .h = kBeamH, .ox = 0, .oy = kBeamH / 2.0, .frames = kBeamFrames,
             .paint = paint_beam_start, .box = beam_box});
  r.picture({.name = "sp_neva_beam_1", .w = kBeamW, .h = kBeamH, .ox = 0, .oy = kBeamH / 2.0, .frames = kBeamFrames,
             .paint = paint_beam_middle, .box = beam_box});
  r.picture({.name = "sp_neva_beam_0", .w = kBeamW, .h = kBeamH, .ox = 0, .oy = kBeamH / 2.0, .frames = kBeamFrames,
             .paint = paint_beam_end, .box = beam_box});
  r.picture({.name = "sp_zeta_balst_effect", .w = kSparkSize, .h = kSparkSize, .ox = kSparkSize / 2.0,
             .oy = kSparkSize / 2.0, .frames = kSparkFrames, .paint = paint_spark,
             .box = {.l = 5, .t = 5, .r = kSparkSize - 6, .b = kSparkSize - 6}});
  r.picture({.name = "sp_shuri", .w = kStarSize, .h = kStarSize, .ox = kStarSize / 2.0, .oy = kStarSize / 2.0,
             .frames = kStarFrames, .paint = paint_star,
             .box = {.l = 3, .t = 3, .r = kStarSize - 4, .b = kStarSize - 4}});
  r.picture({.name = "sp_power_b_n", .w = kBombSize, .h = kBombSize, .ox = kBombSize / 2.0, .oy = kBombSize / 2.0,
             .frames = 1, .paint = paint_bomb, .box = {.l = 3, .t = 3, .r = kBombSize - 4, .b = kBombSize - 4}});

  hero_paint::add_special_poses(r);

  r.sound("sound_mega_ready", kReady);
  r.sound("sound_rolling_flame", kRollingFlame);
  r.sound("sound_mega_cannon", kMegaCannon);
  r.sound("snd_special", kStarThrow);
  r.sound("snd_Nicolas_power", kBombThump);
}

}  // namespace art
