#include "art/title_logo.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "art/canvas.hpp"
#include "art/glyphs.hpp"
#include "art/mask.hpp"
#include "art/palette.hpp"

namespace art {
namespace {

// Letters are drawn as polygons in a 56-unit-tall design space, then scaled to the logo size.
constexpr double design_h = 56;
constexpr int logo_h = 64;
constexpr double letter_gap = 6;

struct shape {
  int n = 0;
  std::array<vec2, 14> p{};
  bool hole = false;  // cuts the letter instead of adding to it
};

struct letter {
  char ch;
  double w;
  double kern;  // added to the gap before the letter: slanted sides sit closer to their neighbours
  std::array<shape, 3> parts;
};

// Square-cut sci-fi capitals: 12-unit strokes, the stems chamfered at the top left, where the
// light comes from.
constexpr std::array<letter, 6> letters{{
    {'K', 41, 0,
     {{{5, {{{0, 7}, {7, 0}, {12, 0}, {12, 56}, {0, 56}}}},
       {4, {{{12, 22}, {27, 0}, {41, 0}, {12, 40}}}},
       {5, {{{17, 33}, {26, 24}, {41, 49}, {41, 56}, {32, 56}}}}}}},
    {'E', 34, 0,
     {{{14, {{{0, 7}, {7, 0}, {34, 0}, {34, 11}, {12, 11}, {12, 22}, {29, 22}, {29, 33}, {12, 33}, {12, 45},
              {34, 45}, {34, 50}, {28, 56}, {0, 56}}}}}}},
    {'L', 32, 0, {{{8, {{{0, 7}, {7, 0}, {12, 0}, {12, 45}, {32, 45}, {32, 50}, {26, 56}, {0, 56}}}}}}},
    {'V', 44, -11, {{{7, {{{0, 0}, {12, 0}, {22, 40}, {32, 0}, {44, 0}, {28, 56}, {16, 56}}}}}}},
    {'A', 44, -9,
     {{{8, {{{16, 0}, {28, 0}, {44, 56}, {32, 56}, {29, 45}, {15, 45}, {12, 56}, {0, 56}}}},
       {3, {{{18, 34}, {26, 34}, {22, 18}}}, true}}}},
    {'N', 40, -2,
     {{{5, {{{0, 7}, {7, 0}, {12, 0}, {12, 56}, {0, 56}}}},
       {5, {{{28, 0}, {40, 0}, {40, 49}, {33, 56}, {28, 56}}}},
       {4, {{{5, 0}, {16, 0}, {35, 56}, {24, 56}}}}}}},
}};

constexpr std::string_view name = "KELVANE";

const letter& letter_of(char ch) {
  return *std::find_if(letters.begin(), letters.end(), [&](const letter& l) { return l.ch == ch; });
}

// Where each letter starts, in design units; the last entry is the name's width.
std::array<double, name.size() + 1> letter_starts() {
  std::array<double, name.size() + 1> at{};
  double x = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const letter& l = letter_of(name[i]);
    if (i > 0) x += letter_gap + l.kern;
    at[i] = x;
    x += l.w;
  }
  at[name.size()] = x;
  return at;
}

// Chrome, top to bottom: sky-white fading to steel, a dark horizon line, then the cyan of
// the reactor light reflected from below.
struct chrome_stop {
  double t;
  rgba c;
};
constexpr std::array<chrome_stop, 7> chrome{{
    {0.00, hex(0xffffff)},
    {0.18, hex(0xd6ecff)},
    {0.46, hex(0x86a6d6)},
    {0.50, hex(0x26306a)},
    {0.58, hex(0x223c8e)},
    {0.80, hex(0x3a8ade)},
    {1.00, hex(0x8af0ff)},
}};
constexpr int chrome_steps = 3;  // flat shades per stretch between two stops

rgba chrome_at(double t, int x, int y) {
  for (std::size_t i = 1; i < chrome.size(); ++i)
    if (t <= chrome[i].t) {
      const double within = (t - chrome[i - 1].t) / (chrome[i].t - chrome[i - 1].t);
      return banded(chrome[i - 1].c, chrome[i].c, within, chrome_steps, x, y);
    }
  return chrome.back().c;
}

constexpr int depth = 5;  // the letters' extrusion, down and to the right, away from the light
constexpr rgba extrude_near = hex(0x6a2e9a), extrude_far = hex(0x1e0c40);
constexpr rgba logo_outline = hex(0x06040e);
constexpr rgba edge_lit = hex(0xffffff), edge_shade = hex(0x1c2a66);
constexpr rgba name_glow = hex(0x40b8ff);
constexpr int glow_rings = 4;

canvas letters_layer(int w, int h, double scale) {
  canvas body(w, h);
  const auto starts = letter_starts();
  for (std::size_t i = 0; i < name.size(); ++i) {
    const letter& l = letter_of(name[i]);
    const double x = starts[i];
    for (const shape& s : l.parts) {
      if (s.n == 0) continue;
      std::array<vec2, 14> pts{};
      for (int i = 0; i < s.n; ++i) pts[static_cast<std::size_t>(i)] = {(x + s.p[static_cast<std::size_t>(i)].x) * scale, s.p[static_cast<std::size_t>(i)].y * scale};
      body.set_ink(s.hole ? ink::replace : ink::blend);
      body.fill_polygon(std::span(pts.data(), static_cast<std::size_t>(s.n)), s.hole ? transparent : hex(0xffffff));
    }
  }
  body.set_ink(ink::blend);
  return body;
}

void paint_chrome(canvas& body) {
  const double span = body.h() - 1;
  for (int y = 0; y < body.h(); ++y)
    for (int x = 0; x < body.w(); ++x)
      if (body.opaque_at(x, y)) body.set(x, y, chrome_at(y / span, x, y));
  body.light_edges(edge_lit, edge_shade);
}

// The extruded sides, nearest layer last so it covers the farther ones.
void paint_extrusion(canvas& logo, const canvas& body) {
  for (int k = depth; k >= 1; --k) {
    const rgba c = mix(extrude_near, extrude_far, (k - 1.0) / (depth - 1));
    for (int y = 0; y < body.h(); ++y)
      for (int x = 0; x < body.w(); ++x)
        if (body.opaque_at(x, y)) logo.set(x + k, y + k, c);
  }
}

// A soft neon halo around the finished letters: rings of fading light on the backdrop.
void paint_glow(canvas& c, const canvas& logo, int ox, int oy, rgba colour, int rings) {
  mask grown(logo.w() + 2 * rings, logo.h() + 2 * rings);
  for (int y = 0; y < logo.h(); ++y)
    for (int x = 0; x < logo.w(); ++x) grown.set(x + rings, y + rings, logo.opaque_at(x, y));
  for (int r = 1; r <= rings; ++r) {
    mask next = grown;
    for (int y = 0; y < grown.h; ++y)
      for (int x = 0; x < grown.w; ++x)
        if (!grown.at(x, y) && (grown.at(x - 1, y) || grown.at(x + 1, y) || grown.at(x, y - 1) || grown.at(x, y + 1))) {
          next.set(x, y);
          const double amount = 0.55 * (rings + 1 - r) / rings;
          if (amount > bayer4(x, y) * 0.35) c.light(ox + x - rings, oy + y - rings, colour, amount);
        }
    grown = std::move(next);
  }
}

// A four-point glint where the light catches the first letter.
void paint_glint(canvas& c, int x, int y) {
  constexpr int arm = 6;
  for (int k = -arm; k <= arm; ++k) {
    const double fade = 1.0 - std::abs(k) / (arm + 1.0);
    c.light(x + k, y, hex(0xffffff), fade);
    c.light(x, y + k, hex(0xffffff), fade);
  }
  for (int k = -2; k <= 2; ++k) c.light(x + k, y + k, hex(0xc0f0ff), 0.5), c.light(x + k, y - k, hex(0xc0f0ff), 0.5);
  c.set(x, y, hex(0xffffff));
}

// The subtitle: the font patterns grown twice, bold, neon orange turning to magenta.
constexpr std::string_view subtitle = "CORE WARDEN";
constexpr int sub_grow = 2, sub_bold = 1, sub_tracking = 5, sub_space = 8;
constexpr rgba sub_top = hex(0xfff2b0), sub_mid = hex(0xffa040), sub_bottom = hex(0xff3c8c);
constexpr rgba sub_glow = hex(0xff3c8c);
constexpr rgba rule_colour = hex(0x6ae8ff);

int subtitle_width() {
  int w = 0;
  for (char ch : subtitle) w += ch == ' ' ? sub_space : glyph_for(static_cast<unsigned char>(ch)).width * sub_grow + sub_bold + sub_tracking;
  return w - sub_tracking;
}

canvas subtitle_layer() {
  const int cap_h = glyph_cap_rows * sub_grow;
  canvas layer(subtitle_width() + 2, cap_h + 2);
  int x = 1;
  for (char ch : subtitle) {
    if (ch == ' ') {
      x += sub_space;
      continue;
    }
    const glyph_pattern& g = glyph_for(static_cast<unsigned char>(ch));
    mask m(g.width, glyph_cap_rows);
    for (int yy = 0; yy < glyph_cap_rows; ++yy)
      for (int xx = 0; xx < g.width; ++xx) m.set(xx, yy, g.on(xx, yy));
    const mask big = embolden(grow(m, sub_grow), sub_bold);
    for (int yy = 0; yy < big.h; ++yy) {
      const double t = yy / (cap_h - 1.0);
      const rgba c = t < 0.5 ? mix(sub_top, sub_mid, t * 2) : mix(sub_mid, sub_bottom, t * 2 - 1);
      for (int xx = 0; xx < big.w; ++xx)
        if (big.at(xx, yy)) layer.set(x + xx, 1 + yy, c);
    }
    x += big.w + sub_tracking;
  }
  layer.outline(logo_outline);
  return layer;
}

// A rule: a line with a diamond at its outer end.
void paint_rule(canvas& c, int x0, int x1, int y) {
  const int dir = x1 > x0 ? 1 : -1;
  for (int x = x0; x != x1; x += dir) {
    const double fade = std::abs(x - x0) / static_cast<double>(std::abs(x1 - x0));
    c.light(x, y, rule_colour, 0.9 - 0.5 * fade);
    c.light(x, y - 1, rule_colour, 0.25 - 0.2 * fade);
    c.light(x, y + 1, rule_colour, 0.25 - 0.2 * fade);
  }
  const std::array<vec2, 4> diamond{{{x1 - 3.0 * dir, y + 0.5}, {x1 + 0.5, y - 3.0}, {x1 + 4.0 * dir, y + 0.5}, {x1 + 0.5, y + 4.0}}};
  c.fill_polygon(diamond, rule_colour);
  c.set(x1, y, hex(0xffffff));
}

}  // namespace

logo_box paint_logo_name(canvas& c, int cx, int top) {
  const double scale = logo_h / design_h;
  const int w = static_cast<int>(std::ceil(letter_starts().back() * scale));
  canvas body = letters_layer(w, logo_h, scale);
  paint_chrome(body);
  canvas logo(w + depth + 2, logo_h + depth + 2);
  paint_extrusion(logo, body);
  logo.blit(body, 0, 0);
  logo.outline(logo_outline);
  const int x = cx - w / 2;
  paint_glow(c, logo, x, top, name_glow, glow_rings);
  c.blit(logo, x, top);
  paint_glint(c, x + 6, top + 2);
  return {x, top, w, logo_h};
}

void paint_logo_subtitle(canvas& c, int cx, int top, int name_w) {
  const canvas layer = subtitle_layer();
  const int x = cx - layer.w() / 2, mid = top + layer.h() / 2;
  constexpr int rule_gap = 8;
  paint_rule(c, x - rule_gap, cx - name_w / 2, mid);
  paint_rule(c, x + layer.w() + rule_gap, cx + name_w / 2, mid);
  paint_glow(c, layer, x, top, sub_glow, 3);
  c.blit(layer, x, top);
}

}  // namespace art
