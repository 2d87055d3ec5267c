#pragma once
// A catalogue of a few flat-coloured pictures and a one-letter font, so rendering tests can
// predict every pixel.
#include "art/registry.hpp"

namespace plat_test {

inline constexpr art::rgba red = art::hex(0xff0000), blue = art::hex(0x0000ff), white = art::hex(0xffffff),
                           green = art::hex(0x00ff00);

// "probe": 4 × 2, origin (1, 1), left half red, right half blue: shows position, mirroring and turning.
// "dot": 2 × 2 white, origin (0, 0): takes the tint.
// "letters": the font sheet; its one glyph "A" is a solid 3 × 5 block advancing 4.
// "striped": 4 × 20, origin (0, 0), mostly clear: row 1 red; rows 3..4 green in columns 1..2
// (one clear row above: the same band); rows 16..17 blue in columns 2..3 (a wide gap: a band of its own).
// "clear": 3 × 3 with no visible pixel.
struct tiny_art {
  art::registry reg;
  eng::sprite_id probe, dot, striped, clear;
  int font;

  tiny_art() {
    reg.picture({.name = "probe", .w = 4, .h = 2, .ox = 1, .oy = 1, .paint = [](art::canvas& c, int) {
      c.fill_rect(0, 0, 2, 2, red);
      c.fill_rect(2, 0, 2, 2, blue);
    }});
    reg.picture({.name = "dot", .w = 2, .h = 2, .paint = [](art::canvas& c, int) { c.clear(white); }});
    reg.picture({.name = "letters", .w = 3, .h = 5, .paint = [](art::canvas& c, int) { c.clear(white); }});
    reg.picture({.name = "striped", .w = 4, .h = 20, .paint = [](art::canvas& c, int) {
      c.fill_rect(0, 1, 4, 1, red);
      c.fill_rect(1, 3, 2, 2, green);
      c.fill_rect(2, 16, 2, 2, blue);
    }});
    reg.picture({.name = "clear", .w = 3, .h = 3, .paint = [](art::canvas&, int) {}});
    art::font_def f;
    f.sheet = "letters";
    f.line_height = 6;
    f.glyphs['A' - art::first_char] = {0, 0, 3, 5, 0, 0, 4};
    reg.font("letters", f);
    probe = reg.find_picture("probe");
    dot = reg.find_picture("dot");
    striped = reg.find_picture("striped");
    clear = reg.find_picture("clear");
    font = reg.find_font("letters");
  }
};

}  // namespace plat_test
