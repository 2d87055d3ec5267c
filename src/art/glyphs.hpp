#pragma once
// The letter shapes every font of the game is drawn from: one hand-made pixel pattern per
// character, 7 rows for capitals and 2 more below the baseline, of its own width. Bigger
// fonts grow these shapes (see font_art.cpp); the title logo's subtitle uses them too.
#include <array>
#include <span>
#include <string_view>

namespace art {

inline constexpr int glyph_rows = 9;
inline constexpr int glyph_cap_rows = 7;  // rows above and on the baseline
inline constexpr char32_t tofu = 0x7f;    // the pattern shown for a character no font has

struct glyph_pattern {
  char32_t code = 0;
  int width = 0;
  std::array<std::string_view, glyph_rows> rows{};
  bool on(int x, int y) const { return rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#'; }
};

std::span<const glyph_pattern> glyph_patterns();  // printable ASCII, then the tofu
const glyph_pattern& glyph_for(char32_t code);    // its pattern, or the tofu

}  // namespace art
