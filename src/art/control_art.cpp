// The on-screen controls: round touch buttons for the arrows, attack and jump (up and pressed),
// the joystick knob, the special charge ring, and the weapon-change click.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "art/canvas.hpp"
#include "art/glyphs.hpp"
#include "art/palette.hpp"
#include "art/registry.hpp"

namespace art {
namespace {

constexpr int kPressed = 1;  // frame 1 of every button: held down

constexpr rgba kInk = hex(0x0b0d16);        // outlines
constexpr rgba kIcon = hex(0xe9f1ff);       // icon face
constexpr rgba kIconLit = hex(0xffffff);
constexpr rgba kIconShade = hex(0x9fb2d0);
constexpr rgba kArrowRim = hex(0x5aa0e6);   // movement: steel blue
constexpr rgba kAttackRim = hex(0xff6a2a);  // attack: warm, like the hero's shots
constexpr rgba kJumpRim = hex(0x38d48a);    // jump: green
constexpr double kLightX = -0.7071, kLightY = -0.7071;  // from the top left

struct polar {
  double dx, dy, d;
};
polar from_centre(const canvas& c, int x, int y) {
  const double dx = x + 0.5 - c.w() / 2.0, dy = y + 0.5 - c.h() / 2.0;
  return {dx, dy, std::hypot(dx, dy)};
}

// How much a point on a round rim faces the light: -1 away, 1 towards.
double facing_light(const polar& p) { return p.d > 0 ? (p.dx * kLightX + p.dy * kLightY) / p.d : 0; }

rgba rim_shade(const ramp& r, double lightness) {
  if (lightness > 0.45) return r[0];
  if (lightness > -0.2) return r[1];
  if (lightness > -0.7) return r[2];
  return r[3];
}

// A round translucent button: a lit rim of the button's colour over a dark glassy face; when
// pressed the face fills with the colour's glow.
void paint_disc(canvas& c, rgba colour, bool pressed) {
  const ramp rim = make_ramp(colour);
  const double outer = c.w() / 2.0 - 1, inner = outer - 2.5;
  for (int y = 0; y < c.h(); ++y)
    for (int x = 0; x < c.w(); ++x) {
      const polar p = from_centre(c, x, y);
      if (p.d > outer) continue;
      if (p.d > inner) {
        c.set(x, y, rim_shade(rim, facing_light(p) + (pressed ? 0.4 : 0)));
        continue;
      }
      // The face darkens towards the bottom right; a pressed face glows from its centre.
      const double t = std::clamp(0.5 - facing_light(p) * p.d / inner * 0.5, 0.0, 1.0);
      rgba face = banded(hex(0x2a3248, 150), hex(0x0e1220, 170), t, 3, x, y);
      if (pressed) face = banded(with_alpha(rim[0], 210), with_alpha(rim[2], 190), p.d / inner, 3, x, y);
      c.set(x, y, face);
    }
  // A small glint on the upper left of the face.
  const int gx = static_cast<int>(c.w() * 0.32), gy = static_cast<int>(c.h() * 0.26);
  c.set(gx, gy, with_alpha(kIconLit, 200));
  c.set(gx + 1, gy, with_alpha(kIconLit, 140));
  c.set(gx, gy + 1, with_alpha(kIconLit, 140));
  c.outline(kInk);
}

// The icon is painted on its own layer, outlined and lit, then laid on the button; a pressed
// button shows it one pixel lower.
void lay_icon(canvas& button, canvas& icon, bool pressed) {
  icon.light_edges(kIconLit, kIconShade);
  icon.outline(kInk);
  button.blit(icon, 0, pressed ? 1 : 0);
}

// A chunky arrow through the centre, pointing along (ux, uy).
void paint_arrow_icon(canvas& icon, double ux, double uy) {
  const double cx = icon.w() / 2.0, cy = icon.h() / 2.0;
  const double vx = -uy, vy = ux;  // across the arrow
  auto at = [&](double along, double across) { return vec2{cx + ux * along + vx * across, cy + uy * along + vy * across}; };
  const std::array<vec2, 3> head{at(9, 0), at(0, -8), at(0, 8)};
  const std::array<vec2, 4> shaft{at(-9, -3), at(0.5, -3), at(0.5, 3), at(-9, 3)};
  icon.fill_polygon(head, kIcon);
  icon.fill_polygon(shaft, kIcon);
}

template <int Ux, int Uy>
void paint_arrow_button(canvas& c, int frame) {
  paint_disc(c, kArrowRim, frame == kPressed);
  canvas icon(c.w(), c.h());
  paint_arrow_icon(icon, Ux, Uy);
  lay_icon(c, icon, frame == kPressed);
}

// A capital letter from the game's pixel glyphs, `scale` pixels per glyph pixel, centred on x.
void paint_letter(canvas& c, char letter, int cx, int top, int scale) {
  const glyph_pattern& g = glyph_for(static_cast<char32_t>(letter));
  const int left = cx - g.width * scale / 2;
  for (int gy = 0; gy < glyph_cap_rows; ++gy)
    for (int gx = 0; gx < g.width; ++gx)
      if (g.on(gx, gy)) c.fill_rect(left + gx * scale, top + gy * scale, scale, scale, kIcon);
}

void thick_circle(canvas& c, int cx, int cy, int r, rgba col) {
  c.circle(cx, cy, r, col);
  c.circle(cx, cy, r - 1, col);
}

void paint_attack_button(canvas& c, int frame) {
  const bool pressed = frame == kPressed;
  paint_disc(c, kAttackRim, pressed);
  canvas icon(c.w(), c.h());
  const int cx = c.w() / 2, cy = c.h() / 2;
  // Crosshair: a ring with four ticks reaching in from the rim.
  thick_circle(icon, cx, cy, 14, kIcon);
  icon.fill_rect(cx - 1, cy - 18, 2, 7, kIcon);
  icon.fill_rect(cx - 1, cy + 11, 2, 7, kIcon);
  icon.fill_rect(cx - 18, cy - 1, 7, 2, kIcon);
  icon.fill_rect(cx + 11, cy - 1, 7, 2, kIcon);
  paint_letter(icon, 'A', cx, cy - 7, 2);
  lay_icon(c, icon, pressed);
}

void paint_jump_button(canvas& c, int frame) {
  const bool pressed = frame == kPressed;
  paint_disc(c, kJumpRim, pressed);
  canvas icon(c.w(), c.h());
  const int cx = c.w() / 2, cy = c.h() / 2;
  // An up chevron over the letter.
  const std::array<vec2, 6> chevron{vec2{cx - 9.0, cy - 6.0}, vec2{cx + 0.0, cy - 15.0}, vec2{cx + 9.0, cy - 6.0},
                                    vec2{cx + 6.0, cy - 3.0}, vec2{cx + 0.0, cy - 9.0}, vec2{cx - 6.0, cy - 3.0}};
  icon.fill_polygon(chevron, kIcon);
  paint_letter(icon, 'B', cx, cy - 1, 2);
  lay_icon(c, icon, pressed);
}

// The joystick knob: a glossy grey-blue ball with a grip ring.
void paint_knob(canvas& c, int) {
  const ramp body = make_ramp(hex(0x8a9ab8));
  const double r = c.w() / 2.0 - 1;
  for (int y = 0; y < c.h(); ++y)
    for (int x = 0; x < c.w(); ++x) {
      const polar p = from_centre(c, x, y);
      if (p.d > r) continue;
      // Light falls on a sphere: brightest up and left of the centre.
      const double hx = p.dx + r * 0.35, hy = p.dy + r * 0.35;
      const double lit = 1 - std::hypot(hx, hy) / (r * 1.6);
      int band = lit > 0.72 ? 0 : lit > 0.45 ? 1 : lit > 0.22 ? 2 : 3;
      if (std::abs(p.d - r * 0.62) < 0.8) band = std::min(3, band + 1);  // the grip ring
      c.set(x, y, body[band]);
    }
  c.set(c.w() / 2 - 5, c.h() / 2 - 6, kIconLit);
  c.set(c.w() / 2 - 4, c.h() / 2 - 6, kIconLit);
  c.set(c.w() / 2 - 5, c.h() / 2 - 5, kIconLit);
  c.outline(kInk);
}

constexpr int kChargeFrames = 26;  // charge 0..25
constexpr int kFullCharge = kChargeFrames - 1;

// A star in the middle of the special button.
void paint_star(canvas& c, int cx, int cy, double r_out, double r_in, rgba col) {
  std::array<vec2, 10> pts{};
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const double a = -std::numbers::pi / 2 + static_cast<double>(i) * std::numbers::pi / 5;
    const double r = i % 2 == 0 ? r_out : r_in;
    pts[i] = {cx + 0.5 + r * std::cos(a), cy + 0.5 + r * std::sin(a)};
  }
  c.fill_polygon(pts, col);
}

// The special button: a ring that fills clockwise from the top with the charge, and glows when
// full. Frame = charge.
void paint_special(canvas& c, int frame) {
  const bool full = frame >= kFullCharge;
  const double share = static_cast<double>(frame) / kFullCharge;
  const ramp fill = make_ramp(hex(0xffb21e));
  const ramp track = make_ramp(hex(0x39405a));
  const double outer = 22, inner = 16.5, halo = 26.5;
  for (int y = 0; y < c.h(); ++y)
    for (int x = 0; x < c.w(); ++x) {
      const polar p = from_centre(c, x, y);
      if (p.d > halo) continue;
      if (p.d > outer + 1) {
        // The halo of a full ring, fading outwards in dithered steps.
        if (full && dither(transparent, hex(0xffd34a), 1 - (p.d - outer - 1) / (halo - outer - 1), x, y).a)
          c.set(x, y, hex(0xffd34a, 150));
        continue;
      }
      if (p.d > outer) continue;  // room for the outline
      if (p.d < inner) {
        c.set(x, y, full ? hex(0x5a3a10, 190) : hex(0x141826, 160));
        continue;
      }
      double turn = std::atan2(p.dx, -p.dy) / (2 * std::numbers::pi);
      if (turn < 0) turn += 1;
      const double lit = facing_light(p);
      if (full || turn < share)
        c.set(x, y, full ? (lit > 0 ? hex(0xfff6c8) : fill[0]) : rim_shade(fill, lit + 0.35));
      else
        c.set(x, y, rim_shade(track, lit - 0.3));
    }
  // Notches every fifth of the charge, on the track.
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * std::numbers::pi / 5;
    const int nx = static_cast<int>(std::floor(c.w() / 2.0 + std::sin(a) * 19.2));
    const int ny = static_cast<int>(std::floor(c.h() / 2.0 - std::cos(a) * 19.2));
    c.set(nx, ny, kInk);
  }
  canvas icon(c.w(), c.h());
  paint_star(icon, c.w() / 2, c.h() / 2, 11, 4.6, full ? hex(0xfff3b0) : hex(0x7d86a3));
  icon.light_edges(full ? kIconLit : hex(0xa8b0c8), full ? hex(0xe08a10) : hex(0x555d78));
  icon.outline(kInk);
  c.blit(icon, 0, 0);
  canvas ring = c;  // outline only the ring's edge, never the halo
  c.outline(kInk);
  for (int y = 0; y < c.h(); ++y)
    for (int x = 0; x < c.w(); ++x)
      if (from_centre(c, x, y).d > outer + 1.2) c.set(x, y, ring.get(x, y));
}

// The weapon-change click: a short metallic snap with a higher second click.
constexpr sound_recipe kGunChange{.wave = waveform::square,
                                  .duty = 0.3,
                                  .attack = 0.001,
                                  .decay = 0.02,
                                  .sustain = 0.3,
                                  .duration = 0.05,
                                  .release = 0.03,
                                  .frequency = 620,
                                  .jump = 9,
                                  .jump_time = 0.035,
                                  .noise_mix = 0.45,
                                  .noise_pitch = 5000,
                                  .volume = 0.4,
                                  .seed = 7};

}  // namespace

void add_control_art(registry& r) {
  constexpr int frames = 2;  // up, pressed
  r.picture({.name = "b_dn", .w = 40, .h = 40, .ox = 20, .oy = 20, .frames = frames,
             .paint = paint_arrow_button<0, 1>});
  r.picture({.name = "b_lf", .w = 40, .h = 40, .ox = 20, .oy = 20, .frames = frames,
             .paint = paint_arrow_button<-1, 0>});
  r.picture({.name = "b_rg", .w = 40, .h = 40, .ox = 20, .oy = 20, .frames = frames,
             .paint = paint_arrow_button<1, 0>});
  r.picture({.name = "b_A", .w = 48, .h = 48, .ox = 24, .oy = 24, .frames = frames, .paint = paint_attack_button});
  r.picture({.name = "b_B", .w = 48, .h = 48, .ox = 24, .oy = 24, .frames = frames, .paint = paint_jump_button});
  r.picture({.name = "sp_joy", .w = 32, .h = 32, .ox = 16, .oy = 16, .paint = paint_knob});
  r.picture({.name = "sp_bspecial", .w = 56, .h = 56, .ox = 28, .oy = 28, .frames = kChargeFrames,
             .paint = paint_special});
  r.sound("gun_change_sound", kGunChange);
}

}  // namespace art
