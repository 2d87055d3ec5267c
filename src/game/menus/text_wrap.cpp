/*
 * Goes through the text once and turns chosen spaces into breaks, so the result keeps its length.
 */
#include "game/menus/text_wrap.hpp"

#include "art/registry.hpp"

namespace game::menus {
namespace {
constexpr char kBreak = '#';
}  // namespace

std::string wrap_text(int font, std::string_view text, double width) {
  const art::font_def& f = art::font(font);
  std::string out(text);
  double line = 0, at_space = 0;
  std::size_t space = std::string::npos;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const char c = out[i];
    if (c == kBreak) {
      line = 0, space = std::string::npos;
      continue;
    }
    const double adv = f.of(static_cast<unsigned char>(c)).advance;
    if (line + adv > width && c != ' ' && space != std::string::npos) {
      out[space] = kBreak;  // the line ends at its last space; what followed it starts the next
      // Keeps the width of the part moved down: with glyphs 2 wide and width 10, "aaa bbb"
      // overflows at the second b, and 10 - (6 + 2) = 2 is the first b.
      line -= at_space + f.of(U' ').advance;
      space = std::string::npos;
    }
    if (c == ' ') space = i, at_space = line;
    line += adv;
  }
  return out;
}

}  // namespace game::menus
