#pragma once
// A bitmap font: its glyphs live in one picture of the registry (so the atlas packs them with
// everything else), and layout_text turns a text into glyph rectangles for the renderer.
// "#" is the line break; a width limit wraps lines at spaces.
#include <array>
#include <cstdint>
#include <string>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/draw.hpp"
#include "engine/sprite.hpp"

namespace art {

inline constexpr char32_t first_char = 32, last_char = 126;
inline constexpr char line_break = '#';

struct glyph {
  std::int16_t sx = 0, sy = 0, sw = 0, sh = 0;  // its rectangle in the glyph sheet; 0 wide: no ink
  std::int16_t dx = 0, dy = 0;                  // where that rectangle goes, from the pen at the line's top
  std::int16_t advance = 0;                     // pen movement after it
};

struct font_def {
  std::string sheet;                         // name of the picture holding the glyphs
  eng::sprite_id sheet_id = eng::no_sprite;  // filled in by the registry
  int line_height = 0;                       // from one line's top to the next
  // Printable ASCII in order, then the tofu shown for any other character.
  std::array<glyph, last_char - first_char + 2> glyphs{};
  const glyph& of(char32_t code) const;
};

// One glyph to draw: where, relative to the text's anchor point and already scaled, and which
// rectangle of the font's sheet picture.
struct glyph_quad {
  float x = 0, y = 0, w = 0, h = 0;
  int sx = 0, sy = 0, sw = 0, sh = 0;
};

// The laid-out block, relative to the anchor point, scaled.
struct text_extent {
  float x = 0, y = 0, w = 0, h = 0;
  int lines = 0;
};

struct text_style {
  float scale = 1;
  eng::halign ha = eng::halign::left;  // each line on its own
  eng::valign va = eng::valign::top;   // the block as a whole
  float wrap = 0;                      // line width limit in font pixels (before scaling); 0: none
};

using glyph_sink = void (*)(void* context, const glyph_quad& q);

// Lays the text out without allocating; sink (may be null) receives every inked glyph in order.
text_extent layout_text(const font_def& f, std::string_view text, const text_style& style, glyph_sink sink,
                        void* context);

template <class Visit>
text_extent layout_text(const font_def& f, std::string_view text, const text_style& style, Visit&& visit) {
  using visitor = std::remove_reference_t<Visit>;
  auto call = [](void* ctx, const glyph_quad& q) { (*static_cast<visitor*>(ctx))(q); };
  return layout_text(f, text, style, +call, const_cast<void*>(static_cast<const void*>(std::addressof(visit))));
}

template <class Visit>
text_extent layout_text(const font_def& f, std::string_view text, float scale, eng::halign ha, eng::valign va,
                        Visit&& visit, float wrap = 0) {
  return layout_text(f, text, text_style{scale, ha, va, wrap}, std::forward<Visit>(visit));
}

inline text_extent measure_text(const font_def& f, std::string_view text, const text_style& style) {
  return layout_text(f, text, style, nullptr, nullptr);
}

}  // namespace art
