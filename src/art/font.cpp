#include "art/font.hpp"

#include <algorithm>

namespace art {
namespace {

constexpr char32_t not_a_char = 0xfffd;

// The next code point of UTF-8 text at i (advancing i); broken sequences give not_a_char.
char32_t next_code(std::string_view s, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(s[i++]);
  if (lead < 0x80) return lead;
  const int extra = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : lead >= 0xc0 ? 1 : -1;
  if (extra < 0) return not_a_char;
  char32_t code = lead & (0x3f >> extra);
  for (int k = 0; k < extra; ++k) {
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xc0) != 0x80) return not_a_char;
    code = (code << 6) | (static_cast<unsigned char>(s[i++]) & 0x3f);
  }
  return code;
}

struct line_span {
  std::size_t begin = 0, end = 0;  // the line's characters
  std::size_t next = 0;            // where the following line starts
  int width = 0;                   // in font pixels
  bool last = false;
};

// The line that starts at `from`: up to a "#", or up to the last space that keeps it within
// the wrap width (a single word wider than that stays whole).
line_span next_line(const font_def& f, std::string_view text, std::size_t from, float wrap) {
  line_span ln{from, text.size(), text.size(), 0, true};
  std::size_t space = std::string_view::npos;
  int width_at_space = 0;
  for (std::size_t i = from; i < text.size();) {
    const std::size_t at = i;
    const char32_t c = next_code(text, i);
    if (c == static_cast<char32_t>(line_break)) return {from, at, i, ln.width, false};
    const int w = f.of(c).advance;
    if (wrap > 0 && ln.width + w > wrap && space != std::string_view::npos && c != U' ')
      return {from, space, space + 1, width_at_space, false};
    if (c == U' ') space = at, width_at_space = ln.width;
    ln.width += w;
  }
  return ln;
}

float align_x(eng::halign ha, float w) {
  switch (ha) {
    case eng::halign::left: return 0;
    case eng::halign::center: return -w / 2;
    case eng::halign::right: return -w;
  }
  return 0;
}

float align_y(eng::valign va, float h) {
  switch (va) {
    case eng::valign::top: return 0;
    case eng::valign::middle: return -h / 2;
    case eng::valign::bottom: return -h;
  }
  return 0;
}

void emit_line(const font_def& f, std::string_view text, const line_span& ln, float x0, float y0, float scale,
               glyph_sink sink, void* context) {
  int pen = 0;
  for (std::size_t i = ln.begin; i < ln.end;) {
    const glyph& g = f.of(next_code(text, i));
    if (g.sw > 0 && g.sh > 0)
      sink(context, {x0 + (pen + g.dx) * scale, y0 + g.dy * scale, g.sw * scale, g.sh * scale, g.sx, g.sy, g.sw, g.sh});
    pen += g.advance;
  }
}

}  // namespace

const glyph& font_def::of(char32_t code) const {
  if (code >= first_char && code <= last_char) return glyphs[code - first_char];
  return glyphs.back();
}

text_extent layout_text(const font_def& f, std::string_view text, const text_style& style, glyph_sink sink,
                        void* context) {
  // First pass: the block's size, which vertical alignment needs before any glyph is placed.
  int lines = 0, widest = 0;
  for (std::size_t at = 0;;) {
    const line_span ln = next_line(f, text, at, style.wrap);
    ++lines, widest = std::max(widest, ln.width), at = ln.next;
    if (ln.last) break;
  }
  const float s = style.scale, h = static_cast<float>(lines * f.line_height) * s, w = static_cast<float>(widest) * s;
  const float top = align_y(style.va, h);
  if (sink) {
    float y = top;
    for (std::size_t at = 0;;) {
      const line_span ln = next_line(f, text, at, style.wrap);
      emit_line(f, text, ln, align_x(style.ha, static_cast<float>(ln.width) * s), y, s, sink, context);
      y += static_cast<float>(f.line_height) * s, at = ln.next;
      if (ln.last) break;
    }
  }
  return {align_x(style.ha, w), top, w, h, lines};
}

}  // namespace art
