/*
 * Checks how text is laid out and measured in the game's fonts: glyph coverage, line breaks at
 * '#', alignment and wrapping. Fonts are looked up by name, then the same text and style go to
 * layout_text, whose quads the helper collects, and to measure_text, which gives the block's size
 * and line count. Comparing the two matters, because alignment and wrapping are only right if
 * drawing and measuring agree.
 */
#include "art/font.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/registry.hpp"

namespace art {
namespace {

const char* const font_names[] = {"fnt_small", "fnt_big", "fnt_menu", "fnt_tutorial"};

std::vector<glyph_quad> quads(const font_def& f, std::string_view text, const text_style& style) {
  std::vector<glyph_quad> out;
  layout_text(f, text, style, [&](const glyph_quad& q) { out.push_back(q); });
  return out;
}

bool same_glyph(const glyph& a, const glyph& b) { return a.sx == b.sx && a.sy == b.sy && a.sw == b.sw; }

TEST(Font, EveryPrintableCharacterHasItsOwnGlyph) {
  for (const char* name : font_names) {
    SCOPED_TRACE(name);
    const font_def& f = font(font_id(name));
    // This accented letter is outside the tested range and gets the fallback glyph. A printable
    // character that comes back with the same glyph has no picture of its own.
    const glyph& tofu_glyph = f.of(U'\u00e9');
    EXPECT_GT(tofu_glyph.sw, 0);
    // Starts one past first_char because the space has no picture, only an advance; it is checked
    // after the loop.
    for (char32_t c = first_char + 1; c <= last_char; ++c) {
      const glyph& g = f.of(c);
      EXPECT_GT(g.sw, 0) << static_cast<char>(c);
      EXPECT_GT(g.advance, 0) << static_cast<char>(c);
      EXPECT_FALSE(same_glyph(g, tofu_glyph)) << static_cast<char>(c);
    }
    EXPECT_EQ(f.of(U' ').sw, 0);
    EXPECT_GT(f.of(U' ').advance, 0);
  }
}

TEST(Font, HashBreaksLines) {
  const font_def& f = font(font_id("fnt_menu"));
  // Each '#' adds a line, even next to another or at the end of the text, and empty text still
  // counts as one line.
  const std::pair<const char*, int> cases[] = {{"AB", 1}, {"AB#C", 2}, {"A##B", 3}, {"ZETA#Electric#", 3}, {"", 1}};
  for (auto [text, lines] : cases) {
    const text_extent e = measure_text(f, text, {});
    EXPECT_EQ(e.lines, lines) << text;
    EXPECT_FLOAT_EQ(e.h, static_cast<float>(lines * f.line_height)) << text;
  }
  // The glyph after the break starts the next line at the left edge.
  const auto q = quads(f, "AB#C", {2, eng::halign::left, eng::valign::top, 0});
  // Four characters but three quads: the '#' itself is not drawn.
  ASSERT_EQ(q.size(), 3u);
  EXPECT_FLOAT_EQ(q[2].x, q[0].x);
  EXPECT_FLOAT_EQ(q[2].y, q[0].y + 2.0f * static_cast<float>(f.line_height));
  EXPECT_EQ(q[2].sx, f.of(U'C').sx);
}

TEST(Font, AlignsEachLineAndTheBlock) {
  const font_def& f = font(font_id("fnt_small"));
  const std::string_view lines[] = {"WIDE LINE", "ab"};
  const float scale = 3;
  for (auto ha : {eng::halign::left, eng::halign::center, eng::halign::right}) {
    const auto q = quads(f, "WIDE LINE#ab", {scale, ha, eng::valign::bottom, 0});
    // Counted from the end, where the last two quads are "ab", so it does not matter whether the
    // space in the first line yields a quad.
    const glyph_quad& first_of_2 = q[q.size() - 2];
    for (auto [line, first] : {std::pair{lines[0], q.front()}, std::pair{lines[1], first_of_2}}) {
      const float w = measure_text(f, line, {scale}).w;
      // Each line is aligned by its own width, not the block's, so the short second line starts at
      // a different x unless the text is left-aligned.
      const float expected = ha == eng::halign::left ? 0 : ha == eng::halign::center ? -w / 2 : -w;
      EXPECT_FLOAT_EQ(first.x - static_cast<float>(f.of(static_cast<unsigned char>(line[0])).dx) * scale, expected) << line;
    }
    const text_extent e = measure_text(f, "WIDE LINE#ab", {scale, ha, eng::valign::bottom, 0});
    // With bottom alignment the anchor at y 0 is the block's lower edge, so its top is one full
    // height above.
    EXPECT_FLOAT_EQ(e.y, -e.h);
    // The whole block sits above the anchor (a glyph's outline may reach one pixel past its line).
    for (const auto& g : q) {
      EXPECT_LE(g.y + g.h, 0.0f);
      EXPECT_GE(g.y, e.y - scale);
    }
  }
}

TEST(Font, WrapsAtSpacesButNeverInsideAWord) {
  const font_def& f = font(font_id("fnt_tutorial"));
  const float two_words = measure_text(f, "aaa bbb", {}).w;
  // A line exactly as wide as the limit still fits; one unit less pushes the second word down and
  // makes three lines.
  EXPECT_EQ(measure_text(f, "aaa bbb ccc", {1, {}, {}, two_words}).lines, 2);
  EXPECT_EQ(measure_text(f, "aaa bbb ccc", {1, {}, {}, two_words - 1}).lines, 3);
  EXPECT_EQ(measure_text(f, "aaa bbb#ccc", {1, {}, {}, 1000}).lines, 2);
  const text_extent long_word = measure_text(f, "unbreakable", {1, {}, {}, 10});
  // A word wider than the limit stays whole and sticks out, so the measured width may exceed the
  // wrap width.
  EXPECT_EQ(long_word.lines, 1);
  EXPECT_GT(long_word.w, 10);
  // The space a line breaks at is not drawn at the start of the next line.
  const auto q = quads(f, "aaa bbb", {1, {}, {}, measure_text(f, "aaa", {}).w});
  // Quad 3 is the first 'b' only because the three 'a's come before it and the space at the break
  // yields no quad.
  EXPECT_FLOAT_EQ(q[3].x, q[0].x);
}

}  // namespace
}  // namespace art
