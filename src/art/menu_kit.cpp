/*
 * Draws the shared menu pieces pixel by pixel: lettering, button plate, round button and framed
 * panel. plate and disc take a frame number, turn it into a rim brightness through frame_glow, and
 * paint the pressed face in the rim's own colours; plate then puts its label on with letter, which
 * centres itself with text_width. Nothing is kept between calls, so each result rests on the
 * arguments and what the canvas already holds.
 */
#include "art/menu_kit.hpp"

#include <algorithm>
#include <cmath>

#include "art/glyphs.hpp"
#include "art/texture.hpp"

namespace art::menu_kit {
namespace {
constexpr int kRim = 2;
constexpr double kLightX = -0.7071, kLightY = -0.7071;
}  // namespace

// Each glyph is followed by a gap of one pattern pixel and the last gap is taken off: two glyphs 5
// wide at scale 2 give (6 + 6) * 2 - 2 = 22. Empty text would come to minus scale, so it is held
// at 0.
int text_width(std::string_view text, int scale) {
  int w = 0;
  for (char ch : text) w += (glyph_for(static_cast<unsigned char>(ch)).width + 1) * scale;
  return std::max(0, w - scale);
}

// The letters go on a layer of their own so that the outline follows their shapes alone, not
// whatever is already drawn on c.
void letter(canvas& c, std::string_view text, int cx, int top, int scale, rgba top_colour, rgba bottom_colour) {
  canvas layer(c.w(), c.h());
  int pen = cx - text_width(text, scale) / 2;
  // One less than the capitals' height in pixels, so their last row reaches t = 1; rows below it
  // are clamped to the bottom colour.
  const double span = std::max(1, glyph_cap_rows * scale - 1);
  for (char ch : text) {
    const glyph_pattern& g = glyph_for(static_cast<unsigned char>(ch));
    for (int gy = 0; gy < glyph_rows; ++gy)
      for (int gx = 0; gx < g.width; ++gx) {
        if (!g.on(gx, gy)) continue;
        for (int py = 0; py < scale; ++py) {
          const double t = std::clamp((gy * scale + py) / span, 0.0, 1.0);
          layer.hline(pen + gx * scale, pen + gx * scale + scale - 1, top + gy * scale + py,
                      mix(top_colour, bottom_colour, t));
        }
      }
    pen += (g.width + 1) * scale;
  }
  layer.outline(dark, true);
  c.blit(layer, 0, 0);
}

double frame_glow(int frame) {
  constexpr double glow[button_frames] = {0.0, 0.55, 0.25, 0.12};
  return glow[std::clamp(frame, 0, button_frames - 1)];
}

void plate(canvas& c, int frame, rgba colour, std::string_view label, int label_scale) {
  const bool pressed = frame == pressed_frame;
  const ramp rim = make_ramp(colour);
  const double glow = frame_glow(frame);
  const int w = c.w(), h = c.h();
  for (int y = 1; y < h - 1; ++y) {
    const double t = static_cast<double>(y) / h;
    const band_pair rest = band_at(hex(0x26324e, 235), hex(0x0c1122, 235), t, 4);
    const band_pair lit = band_at(with_alpha(rim[1], 240), with_alpha(rim[3], 240), t, 4);
    for (int x = 1; x < w - 1; ++x) {
      // Corners cut by two pixels so the plate reads as a machined part.
      const int cx = std::min(x - 1, w - 2 - x), cy = std::min(y - 1, h - 2 - y);
      // Drops three pixels at each corner, those with (cx, cy) of (0, 0), (1, 0) and (0, 1).
      if (cx + cy < 2) continue;
      const bool edge = cx < kRim || cy < kRim;
      if (edge) {
        const bool lit = (x - 1 < kRim || y - 1 < kRim);
        rgba e = lit ? rim[0] : rim[2];
        if (glow > 0) e = add(e, rim[0], glow * 0.6);
        c.set(x, y, e);
        continue;
      }
      rgba face = pressed ? lit.at(x, y) : rest.at(x, y);
      if (!pressed && glow > 0) face = add(face, rim[2], glow * 0.35);
      c.set(x, y, face);
    }
  }
  // A glass highlight along the top of the face.
  c.hline(kRim + 3, w - kRim - 4, kRim + 1, with_alpha(white, pressed ? 90 : 60));
  c.outline(dark);
  const int scale = label_scale;
  const int top = (h - glyph_cap_rows * scale) / 2 + (pressed ? 1 : 0);
  letter(c, label, w / 2, top, scale, white, mix(white, colour, 0.45));
}

void disc(canvas& c, int frame, rgba colour) {
  const ramp rim = make_ramp(colour);
  const double glow = frame_glow(frame);
  const bool pressed = frame == pressed_frame;
  const double outer = c.w() / 2.0 - 1, inner = outer - 2.5;
  for (int y = 0; y < c.h(); ++y)
    for (int x = 0; x < c.w(); ++x) {
      const double dx = x + 0.5 - c.w() / 2.0, dy = y + 0.5 - c.h() / 2.0, d = std::hypot(dx, dy);
      if (d > outer) continue;
      const double facing = d > 0 ? (dx * kLightX + dy * kLightY) / d : 0;
      if (d > inner) {
        rgba e = facing > 0.3 ? rim[0] : facing > -0.4 ? rim[1] : rim[2];
        if (glow > 0) e = add(e, rim[0], glow * 0.6);
        c.set(x, y, e);
        continue;
      }
      // Runs from 0 at the edge facing the light, through 0.5 at the centre, to 1 at the far edge.
      const double t = std::clamp(0.5 - facing * d / inner * 0.5, 0.0, 1.0);
      rgba face = banded(hex(0x2a3452, 235), hex(0x0d1222, 235), t, 3, x, y);
      if (pressed) face = banded(with_alpha(rim[1], 240), with_alpha(rim[3], 240), d / inner, 3, x, y);
      c.set(x, y, face);
    }
  c.outline(dark);
}

void panel(canvas& c, int x, int y, int w, int h, rgba colour, std::uint8_t face_alpha) {
  const ramp r = make_ramp(colour);
  for (int py = y + 2; py < y + h - 2; ++py) {
    const band_pair row = band_at(hex(0x141c33, face_alpha), hex(0x070a14, face_alpha), static_cast<double>(py - y) / h, 4);
    for (int px = x + 2; px < x + w - 2; ++px) c.set(px, py, row.at(px, py));
  }
  // Drawn before the brighter line below, which replaces its top row except for the two end
  // pixels.
  c.rect(x + 1, y + 1, w - 2, h - 2, r[1]);
  c.hline(x + 2, x + w - 3, y + 1, r[0]);
  c.rect(x, y, w, h, dark);
  // Bright corner brackets, the console look of the menus.
  constexpr int arm = 8;
  for (int k = 0; k < arm; ++k) {
    c.set(x + 2 + k, y + 2, r[0]), c.set(x + 2, y + 2 + k, r[0]);
    c.set(x + w - 3 - k, y + h - 3, r[0]), c.set(x + w - 3, y + h - 3 - k, r[0]);
  }
}

}  // namespace art::menu_kit
