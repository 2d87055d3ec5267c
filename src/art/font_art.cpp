// The game's fonts, all grown from the same hand-drawn letter patterns: small (HUD text), big
// (numbers and banners), menu (labels and item texts), tutorial (pages), and the credits' three.
// Glyphs are white with a dark outline, so the renderer's tint colours them.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "art/glyphs.hpp"
#include "art/mask.hpp"
#include "art/registry.hpp"

namespace art {
namespace {

struct font_style {
  std::string_view name, alias, sheet;
  int grow;      // each pattern pixel becomes grow × grow, diagonals smoothed
  int bold;      // extra columns of ink
  int spacing;   // pixels between letters
  int line_gap;  // pixels between lines
  rgba top, bottom;  // ink from the top of the capitals down to the baseline
  bool bevel;        // lit top-left edges and shaded bottom-right ones
  rgba lit{}, shade{};
  rgba outline;
};

constexpr rgba ink_outline = hex(0x0b0b16);
constexpr std::array styles{
    font_style{.name = "fnt_small", .alias = "font_small", .sheet = "fnt_small_glyphs", .grow = 1, .bold = 0,
               .spacing = 1, .line_gap = 1, .top = hex(0xffffff), .bottom = hex(0xffffff), .bevel = false,
               .outline = ink_outline},
    font_style{.name = "fnt_big", .alias = "font_big", .sheet = "fnt_big_glyphs", .grow = 3, .bold = 1, .spacing = 2,
               .line_gap = 3, .top = hex(0xffffff), .bottom = hex(0xc0cce0), .bevel = true, .lit = hex(0xffffff),
               .shade = hex(0x8c9ab8), .outline = ink_outline},
    font_style{.name = "fnt_menu", .alias = "font_menu", .sheet = "fnt_menu_glyphs", .grow = 2, .bold = 1,
               .spacing = 2, .line_gap = 2, .top = hex(0xffffff), .bottom = hex(0xc8d0e0), .bevel = false,
               .outline = ink_outline},
    font_style{.name = "fnt_tutorial", .alias = "font_tutorial", .sheet = "fnt_tutorial_glyphs", .grow = 2,
               .bold = 0, .spacing = 2, .line_gap = 4, .top = hex(0xffffff), .bottom = hex(0xe2e6ee), .bevel = false,
               .outline = ink_outline},
    // The credits' three looks: the tutorial font shaded from grey at the top of the letters
    // down to red (title), cyan (headings) or white (names).
    font_style{.name = "fnt_credit_title", .alias = "font_credit_title", .sheet = "fnt_credit_title_glyphs",
               .grow = 2, .bold = 0, .spacing = 2, .line_gap = 4, .top = hex(0x808080), .bottom = hex(0xff0000),
               .bevel = false, .outline = ink_outline},
    font_style{.name = "fnt_credit_heading", .alias = "font_credit_heading", .sheet = "fnt_credit_heading_glyphs",
               .grow = 2, .bold = 0, .spacing = 2, .line_gap = 4, .top = hex(0x808080), .bottom = hex(0x00ffff),
               .bevel = false, .outline = ink_outline},
    font_style{.name = "fnt_credit_name", .alias = "font_credit_name", .sheet = "fnt_credit_name_glyphs",
               .grow = 2, .bold = 0, .spacing = 2, .line_gap = 4, .top = hex(0x808080), .bottom = hex(0xffffff),
               .bevel = false, .outline = ink_outline},
};

constexpr int outline_margin = 1;  // each glyph rectangle has room for its outline all round
constexpr int sheet_width_per_grow = 256;

mask pattern_mask(const glyph_pattern& g) {
  mask m(g.width, glyph_rows);
  for (int y = 0; y < glyph_rows; ++y)
    for (int x = 0; x < g.width; ++x) m.set(x, y, g.on(x, y));
  return m;
}

std::size_t slot_of(char32_t code) { return code == tofu ? last_char - first_char + 1 : code - first_char; }

struct sheet_plan {
  font_def def;
  int w = 0, h = 0;
};

// Where every glyph sits in the sheet, decided from the patterns alone, so the font's
// metadata never needs the sheet's pixels.
sheet_plan plan_sheet(const font_style& s) {
  sheet_plan p;
  p.def.sheet = std::string(s.sheet);
  p.def.line_height = glyph_rows * s.grow + s.line_gap;
  const int cell_h = glyph_rows * s.grow + 2 * outline_margin, max_w = sheet_width_per_grow * s.grow;
  int x = 0, y = 0;
  for (const glyph_pattern& g : glyph_patterns()) {
    const int ink_w = g.width * s.grow + s.bold;
    const int cell_w = ink_w + 2 * outline_margin;
    glyph& out = p.def.glyphs[slot_of(g.code)];
    out.advance = static_cast<std::int16_t>(ink_w + s.spacing);
    if (g.code == U' ') continue;  // no ink, only an advance
    if (x + cell_w > max_w) x = 0, y += cell_h;
    out.sx = static_cast<std::int16_t>(x), out.sy = static_cast<std::int16_t>(y);
    out.sw = static_cast<std::int16_t>(cell_w), out.sh = static_cast<std::int16_t>(cell_h);
    out.dx = -outline_margin, out.dy = -outline_margin;
    x += cell_w;
    p.w = std::max(p.w, x);
  }
  p.h = y + cell_h;
  return p;
}

void paint_glyph(const font_style& s, const glyph_pattern& g, canvas cell) {
  const mask m = embolden(grow(pattern_mask(g), s.grow), s.bold);
  const double cap_bottom = std::max(1, glyph_cap_rows * s.grow - 1);
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x)
      if (m.at(x, y)) cell.set(x + outline_margin, y + outline_margin, mix(s.top, s.bottom, std::min(1.0, y / cap_bottom)));
  if (s.bevel) cell.light_edges(s.lit, s.shade);
  cell.outline(s.outline);
}

void paint_sheet(const font_style& s, canvas& c) {
  const sheet_plan p = plan_sheet(s);
  for (const glyph_pattern& g : glyph_patterns()) {
    const glyph& at = p.def.glyphs[slot_of(g.code)];
    if (at.sw > 0) paint_glyph(s, g, canvas::view(c, at.sx, at.sy, at.sw, at.sh));
  }
}

// A paint function per font: the registry takes plain function pointers.
template <std::size_t I>
void paint_style(canvas& c, int) {
  paint_sheet(styles[I], c);
}

template <std::size_t... I>
void add_fonts(registry& r, std::index_sequence<I...>) {
  constexpr paint_fn painters[] = {paint_style<I>...};
  for (std::size_t i = 0; i < styles.size(); ++i) {
    const font_style& s = styles[i];
    sheet_plan p = plan_sheet(s);
    r.picture({.name = s.sheet, .w = p.w, .h = p.h, .paint = painters[i]});
    r.font(std::string(s.name), std::move(p.def));
    r.font_alias(std::string(s.alias), s.name);
  }
}

}  // namespace

void add_font_art(registry& r) { add_fonts(r, std::make_index_sequence<styles.size()>{}); }

}  // namespace art
