/*
 * Checks the picture, sound and font tables by looking entries up, painting or rendering them, and
 * comparing the outcome with the metadata kept beside them. The Catalog tests walk the shared
 * tables and use an entry's index as its id, so lookup by name and position in the table have to
 * agree. The Registry tests fill local registry objects instead, to see which definitions are
 * refused and how an omitted box is filled in.
 */
#include "art/registry.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace art {
namespace {

constexpr rgba sentinel = hex(0x13579b, 77);
constexpr int guard = 3;  // sentinel pixels round each frame

// (A picture may paint nothing at all: collision masks are never drawn.)
TEST(Catalog, EveryPictureHasSaneMetadataAndPaintsOnlyItsOwnCanvas) {
  const auto& table = sprites();
  // Without this an empty table would pass, as the loop would check nothing.
  ASSERT_FALSE(table.empty());
  for (std::size_t id = 0; id < table.size(); ++id) {
    const auto& m = table[id];
    SCOPED_TRACE(m.name);
    // This also catches two entries with one name, since the lookup can return just one of their
    // indices.
    EXPECT_EQ(pic(m.name), static_cast<eng::sprite_id>(id));
    // These three stop the test on failure because the canvas sizes and the frame loop below
    // depend on them.
    ASSERT_GE(m.frames, 1);
    ASSERT_GE(m.w, 1);
    ASSERT_GE(m.h, 1);
    // Box edges are inclusive: a picture 12 wide allows a right edge of 11 at most, and equal left
    // and right edges mean a box one pixel wide.
    EXPECT_TRUE(0 <= m.bbox_l && m.bbox_l <= m.bbox_r && m.bbox_r < m.w);
    EXPECT_TRUE(0 <= m.bbox_t && m.bbox_t <= m.bbox_b && m.bbox_b < m.h);
    for (int f = 0; f < m.frames; ++f) {
      // An 8 x 8 picture gets a 14 x 14 surround, with its own pixel (0, 0) at (3, 3).
      canvas around(m.w + 2 * guard, m.h + 2 * guard, sentinel);
      canvas frame = canvas::view(around, guard, guard, m.w, m.h);
      // The surround was filled with the sentinel throughout, so the frame area is emptied before
      // the painter runs.
      frame.clear();
      paint(static_cast<eng::sprite_id>(id), f, frame);
      for (int y = 0; y < around.h(); ++y)
        for (int x = 0; x < around.w(); ++x)
          if (x < guard || y < guard || x >= guard + m.w || y >= guard + m.h) {
            ASSERT_EQ(around.get(x, y), sentinel) << "frame " << f << " painted outside at " << x << "," << y;
          }
    }
  }
}

TEST(Catalog, GameNamesResolveToTheirKind) {
  EXPECT_NO_THROW(pic("sp_fade"));
  EXPECT_NO_THROW(pic("Title_Main"));
  EXPECT_TRUE(sounds()[static_cast<std::size_t>(snd("menu_snd"))].music);
  EXPECT_FALSE(sounds()[static_cast<std::size_t>(snd("snd_click"))].music);
  for (const char* f : {"small", "big", "menu", "tutorial"}) {
    const int id = font_id(std::string("fnt_") + f);
    // Both prefixes have to lead to the same font.
    EXPECT_EQ(font_id(std::string("font_") + f), id) << f;
    EXPECT_NO_THROW(pic(font(id).sheet));
    EXPECT_EQ(font(id).sheet_id, pic(font(id).sheet));
  }
}

TEST(Catalog, UnknownNamesThrowNamingThem) {
  // Turns the outcome of a call into text. Another exception type is not caught here and fails the
  // test by itself.
  auto message = [](auto f) {
    try {
      f();
    } catch (const std::out_of_range& e) {
      return std::string(e.what());
    }
    return std::string("no throw");
  };
  EXPECT_EQ(message([] { pic("sp_nothing"); }), "unknown picture: sp_nothing");
  EXPECT_EQ(message([] { snd("nothing_snd"); }), "unknown sound: nothing_snd");
  EXPECT_EQ(message([] { font_id("fnt_nothing"); }), "unknown font: fnt_nothing");
}

// The fades stretch it over the play area: any clear pixel would let the room show through.
TEST(Catalog, FadePictureIsSolidBlack) {
  const auto& m = sprites()[static_cast<std::size_t>(pic("sp_fade"))];
  canvas c(m.w, m.h);
  paint(pic("sp_fade"), 0, c);
  for (int y = 0; y < c.h(); ++y)
    for (int x = 0; x < c.w(); ++x) ASSERT_EQ(c.get(x, y), hex(0x000000));
}

TEST(Catalog, SoundLengthsMatchWhatTheyRender) {
  constexpr int rate = 22050;  // a multiple of 30, so whole frames hold whole samples
  for (std::size_t id = 0; id < sounds().size(); ++id) {
    const auto& m = sounds()[id];
    SCOPED_TRACE(m.name);
    const auto pcm = render(static_cast<eng::sound_id>(id), rate);
    // Rounds up, so a partly filled last frame counts. At 30 frames a second 735 samples make one
    // frame and 736 make two.
    const auto frames_of_pcm = static_cast<int>((pcm.size() * sound_frame_rate + rate - 1) / rate);
    EXPECT_EQ(m.length_frames, frames_of_pcm);
  }
}

// A valid painter for definitions whose pixels do not matter, so that a refusal has to come from
// another field.
void paint_nothing(canvas&, int) {}

TEST(Registry, RejectsDuplicatesAndImpossibleMetadata) {
  struct bad_case {
    std::string why;
    int w, h, frames, l, t, r, b;
    paint_fn paint;
  };
  // Each row breaks one rule. In a picture 8 wide the last column is 7, so a right edge of 8 is
  // already outside.
  const bad_case cases[] = {
      {"no size", 0, 8, 1, -1, -1, -1, -1, paint_nothing},
      {"no frames", 8, 8, 0, -1, -1, -1, -1, paint_nothing},
      {"no painter", 8, 8, 1, -1, -1, -1, -1, nullptr},
      {"box past the right", 8, 8, 1, 0, 0, 8, 7, paint_nothing},
      {"box inside out", 8, 8, 1, 5, 0, 4, 7, paint_nothing},
      {"box half given", 8, 8, 1, 0, 0, -1, -1, paint_nothing},
  };
  for (const auto& bc : cases) {
    // A new registry for each row keeps the repeated name "p" from causing the exception in place
    // of the bad field.
    registry r;
    EXPECT_THROW(r.picture({.name = "p", .w = bc.w, .h = bc.h, .frames = bc.frames, .paint = bc.paint,
                            .box = {.l = bc.l, .t = bc.t, .r = bc.r, .b = bc.b}}), std::invalid_argument)
        << bc.why;
  }
  registry r;
  r.picture({.name = "p", .w = 8, .h = 8, .paint = paint_nothing});
  // The same definition was accepted just above, so the name is the one thing that can be wrong
  // with it.
  EXPECT_THROW(r.picture({.name = "p", .w = 8, .h = 8, .paint = paint_nothing}), std::invalid_argument);
  r.sound("s", sound_recipe{});
  EXPECT_THROW(r.sound("s", sound_recipe{}), std::invalid_argument);
  EXPECT_THROW(r.font("f", font_def{"no_such_sheet", eng::no_sprite, 10, {}}), std::invalid_argument);
}

TEST(Registry, OmittedBoxIsTheWholePicture) {
  registry r;
  r.picture({.name = "whole", .w = 12, .h = 7, .ox = 6, .oy = 7, .frames = 3, .paint = paint_nothing});
  r.picture({.name = "given", .w = 12, .h = 7, .ox = 6, .oy = 7, .paint = paint_nothing,
             .box = {.l = 2, .t = 1, .r = 9, .b = 6}});
  const auto& whole = r.sprites()[0];
  // 12 x 7 gives the inclusive edges 11 and 6. Neither the origin (6, 7) nor the three frames
  // change the box.
  EXPECT_EQ((std::array{whole.bbox_l, whole.bbox_t, whole.bbox_r, whole.bbox_b}), (std::array{0, 0, 11, 6}));
  const auto& given = r.sprites()[1];
  EXPECT_EQ((std::array{given.bbox_l, given.bbox_t, given.bbox_r, given.bbox_b}), (std::array{2, 1, 9, 6}));
}

}  // namespace
}  // namespace art
