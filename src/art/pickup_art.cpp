// The drops of destroyed enemies: a medkit (health), a clip of cartridges (weapon energy), a blue
// badge of running chevrons (speed), a canister of reactor plasma (battery supply) and a spinning
// gold credit coin, with their pickup sounds. Each is told apart by colour and shape at a glance:
// white and red, brass, blue, cyan, gold.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/canvas.hpp"
#include "art/palette.hpp"
#include "art/registry.hpp"
#include "art/texture.hpp"

namespace art {
namespace {

constexpr rgba kInk = hex(0x0b0d16);
constexpr rgba kGlint = hex(0xffffff);
constexpr int kPickupSize = 16;
constexpr int kPickupFrames = 6;
constexpr int kCoinSize = 14, kCoinFrames = 8;

// An ellipse lit from the top left: a light cap, the base colour, a shaded lower right.
void lit_disc(canvas& c, int cx, int cy, int rx, int ry, const ramp& r) {
  c.fill_ellipse(cx, cy, rx, ry, r[1]);
  for (int y = cy - ry; y <= cy + ry; ++y)
    for (int x = cx - rx; x <= cx + rx; ++x) {
      if (c.get(x, y) != r[1]) continue;
      const double u = (x - cx) / static_cast<double>(std::max(rx, 1)), v = (y - cy) / static_cast<double>(ry);
      if (u + v < -0.45) c.set(x, y, r[0]);
      else if (u + v > 0.8) c.set(x, y, r[2]);
    }
}

// A shine band sweeping across from the left as the frames run; only over painted pixels.
void sweep_glint(canvas& c, int frame, int frames) {
  const int band = -6 + frame * (c.w() + c.h()) / frames;
  for (int y = 0; y < c.h(); ++y)
    for (int x = 0; x < c.w(); ++x) {
      const int d = x + y - band;
      if ((d == 0 || d == 1) && c.opaque_at(x, y) && c.get(x, y) != kInk) c.set(x, y, mix(c.get(x, y), kGlint, 0.6));
    }
}

// ---- health: a white medkit with a red cross that beats ---------------------------------

void paint_health(canvas& c, int frame) {
  const ramp box = make_ramp(hex(0xe8eaf2)), cross = make_ramp(hex(0xe0283a));
  bevel_panel(c, 2, 3, 12, 11, box);
  c.fill_rect(6, 1, 4, 2, box[2]);  // the handle
  c.hline(6, 9, 1, box[1]);
  c.set(7, 2, transparent);
  c.set(8, 2, transparent);
  constexpr int kCorners[][2] = {{2, 3}, {13, 3}, {2, 13}, {13, 13}};
  for (const auto& p : kCorners) c.set(p[0], p[1], transparent);  // round corners
  // The cross reaches a pixel further and lights up on the beat (the first two frames).
  const bool beat = frame < 2;
  const int reach = beat ? 1 : 0;
  const rgba red = cross[beat ? 0 : 1];
  c.fill_rect(7, 5 - reach, 2, 6 + 2 * reach, red);
  c.fill_rect(5 - reach, 7, 6 + 2 * reach, 2, red);
  c.set(8, 10 + reach, cross[2]);
  c.set(10 + reach, 8, cross[2]);
  sweep_glint(c, frame, kPickupFrames);
  c.outline(kInk);
}

// ---- weapon energy: three brass cartridges in a clip -------------------------------------

void paint_weapon(canvas& c, int frame) {
  const ramp brass = make_ramp(hex(0xe2b23c)), tip = make_ramp(hex(0xd86a32)), clip = make_ramp(hex(0x5a6478));
  for (int i = 0; i < 3; ++i) {
    const int x = 3 + i * 4;
    c.fill_rect(x, 6, 3, 8, brass[1]);
    c.set(x, 6, brass[0]);
    for (int y = 7; y < 14; ++y) c.set(x, y, brass[0]);
    for (int y = 6; y < 14; ++y) c.set(x + 2, y, brass[2]);
    c.fill_rect(x, 3, 3, 3, tip[1]);  // the round-nosed bullet
    c.set(x, 3, transparent);
    c.set(x + 2, 3, transparent);
    c.set(x + 1, 2, tip[0]);
    c.set(x, 4, tip[0]);
    c.set(x + 2, 5, tip[2]);
  }
  bevel_panel(c, 2, 10, 12, 3, clip);
  // A spark runs along the bullet noses, one cartridge every two frames.
  const int lit = frame / 2;
  c.set(3 + lit * 4 + 1, 2, kGlint);
  c.set(3 + lit * 4, 3, mix(tip[0], kGlint, 0.5));
  c.outline(kInk);
}

// ---- speed: a blue badge with chevrons running to the right ------------------------------

void paint_speed(canvas& c, int frame) {
  const ramp badge = make_ramp(hex(0x2a7cf0)), chevron = make_ramp(hex(0xeaf8ff));
  lit_disc(c, 8, 8, 6, 6, badge);
  c.circle(8, 8, 6, badge[2]);
  // Two chevrons stepping right a pixel a frame inside the badge, each with a shadow below right.
  constexpr const char* kChevron[] = {"##..", ".##.", "..##", ".##.", "##.."};
  const int shift = frame % 3;
  for (const int left : {3, 7}) {
    for (int row = 0; row < 5; ++row)
      for (int col = 0; col < 4; ++col) {
        if (kChevron[row][col] != '#') continue;
        const int x = left + shift + col, y = 6 + row;
        if (std::hypot(x - 8.0, y - 8.0) > 5.2) continue;  // the rim stays whole
        c.set(x, y, row == 0 || col == 0 ? chevron[0] : chevron[1]);
        if (c.get(x + 1, y + 1) != chevron[0] && c.get(x + 1, y + 1) != chevron[1]) c.set(x + 1, y + 1, badge[3]);
      }
  }
  c.outline(kInk);
  if (frame % 3 == 0) c.set(5, 4, kGlint);  // a twinkle on the rim
}

// ---- battery supply: a canister of cyan reactor plasma with rising bubbles ---------------

void paint_supply(canvas& c, int frame) {
  const ramp steel = make_ramp(hex(0x8894aa)), plasma = make_ramp(hex(0x3ee8f4));
  bevel_panel(c, 6, 1, 4, 2, steel);  // the plug
  bevel_panel(c, 3, 3, 10, 3, steel);  // caps
  bevel_panel(c, 3, 12, 10, 3, steel);
  // The glass: lighter at its top-left edge, the plasma sloshing a pixel up and down.
  c.fill_rect(4, 6, 8, 6, plasma[2]);
  const int level = 7 + (frame % 3 == 1 ? 1 : 0);
  c.fill_rect(4, level, 8, 12 - level, plasma[1]);
  for (int y = 6; y < 12; ++y) c.set(4, y, plasma[0]);
  for (int y = 6; y < 12; ++y) c.set(11, y, plasma.darkest());
  // Bubbles climb a pixel a frame in two columns, out of step.
  constexpr int kBubbles[][2] = {{6, 0}, {9, 3}};  // column, head start
  for (const auto& b : kBubbles) {
    const int by = 11 - (frame + b[1]) % kPickupFrames;
    if (by >= level) c.set(b[0], by, plasma[0]);
  }
  c.fill_rect(6, 8, 3, 1, kGlint);  // a small plus on the glass
  c.fill_rect(7, 7, 1, 3, kGlint);
  c.outline(kInk);
}

// ---- credit coin: gold, spinning about its upright axis -----------------------------------

void paint_coin(canvas& c, int frame) {
  const ramp gold = make_ramp(hex(0xffd03a)), rim = make_ramp(hex(0xb87c1a));
  // Eight frames make a half turn; the coin looks the same after it, so the loop is seamless.
  const double turn = frame * std::numbers::pi / kCoinFrames;
  const int rx = static_cast<int>(std::lround(5 * std::abs(std::cos(turn))));
  if (rx == 0) {
    // Edge on: a thin milled rim.
    c.fill_rect(6, 2, 2, 10, rim[1]);
    for (int y = 3; y < 12; y += 2) c.set(7, y, rim[2]);
    c.set(6, 2, rim[0]);
  } else {
    // The rim shows on the side turning away, then the face.
    lit_disc(c, 7 + (rx < 5 ? 1 : 0), 7, rx, 5, rim);
    lit_disc(c, 7, 7, rx, 5, gold);
    if (rx >= 3) {
      // The engraved credit mark, a "C", narrowing with the face.
      const int half = rx >= 4 ? 2 : 1;
      c.fill_rect(7 - half, 5, 2 * half, 1, gold[2]);
      c.fill_rect(7 - half, 9, 2 * half, 1, gold[2]);
      c.fill_rect(7 - half, 6, 1, 3, gold[2]);
    }
    if (rx >= 2) c.set(7 - rx + 1, 4, kGlint);
  }
  c.outline(kInk);
}

// ---- sounds -------------------------------------------------------------------------------

// Health: a warm rising sweep with a little vibrato, the most generous-sounding of the four.
constexpr sound_recipe kHealthUp{.wave = waveform::square,
                                 .duty = 0.25,
                                 .attack = 0.005,
                                 .decay = 0.06,
                                 .sustain = 0.55,
                                 .duration = 0.26,
                                 .release = 0.16,
                                 .frequency = 392,
                                 .slide = 30,
                                 .vibrato_depth = 0.35,
                                 .vibrato_rate = 14,
                                 .volume = 0.4};

// Weapon energy: a short metallic clack that jumps up, a magazine clicking home.
constexpr sound_recipe kWeaponUp{.wave = waveform::saw,
                                 .attack = 0.001,
                                 .decay = 0.04,
                                 .sustain = 0.4,
                                 .duration = 0.1,
                                 .release = 0.1,
                                 .frequency = 587,
                                 .slide = 10,
                                 .jump = 5,
                                 .jump_time = 0.04,
                                 .noise_mix = 0.2,
                                 .noise_pitch = 3000,
                                 .volume = 0.38,
                                 .seed = 3};

// Coin: the bright two-note ting.
constexpr sound_recipe kCoin{.wave = waveform::square,
                             .duty = 0.5,
                             .attack = 0.002,
                             .decay = 0.05,
                             .sustain = 0.5,
                             .duration = 0.09,
                             .release = 0.2,
                             .frequency = 987.8,
                             .jump = 5,
                             .jump_time = 0.055,
                             .volume = 0.32};

}  // namespace

void add_pickup_art(registry& r) {
  // Centred: drops appear where an enemy was, in the air as often as on the ground.
  struct still {
    const char* name;
    paint_fn paint;
  };
  constexpr still kStills[] = {{"health_obj", paint_health},
                               {"weapon_obj", paint_weapon},
                               {"speed_obj", paint_speed},
                               {"supply2_obj", paint_supply}};
  for (const still& p : kStills)
    r.picture({.name = p.name, .w = kPickupSize, .h = kPickupSize, .ox = kPickupSize / 2.0, .oy = kPickupSize / 2.0,
               .frames = kPickupFrames, .paint = p.paint, .box = {.l = 2, .t = 1, .r = 13, .b = 14}});
  r.picture({.name = "coin_obj", .w = kCoinSize, .h = kCoinSize, .ox = kCoinSize / 2.0, .oy = kCoinSize / 2.0,
             .frames = kCoinFrames, .paint = paint_coin, .box = {.l = 2, .t = 2, .r = 11, .b = 11}});
  r.sound("snd_Health_Powerup", kHealthUp);
  r.sound("snd_pik3", kWeaponUp);
  r.sound("snd_pick_coin", kCoin);
}

}  // namespace art
