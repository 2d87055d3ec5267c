// The area backdrops and the menu backdrop, read from what a frame draws: the image pinned to the
// view and shaken by g_shake, the overlays on their own scroll, deep behind the play.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "art/registry.hpp"
#include "fixture.hpp"
#include "game/stage/backdrop.hpp"
#include "game/stage/bg_slide_menu.hpp"

namespace game {
namespace {

using testing::stage_world;

constexpr double kViewX = 48, kViewY = 20;  // a view off the room's corner, so each anchor shows
// Not zero, so a shaken image at x 53 can be told from a still one at 48.
constexpr double kShake = 5;

struct backdrop_case {
  const char* type;
  const char* image;
  double image_dy;       // from the view's top
  // When this is nullptr the two anchor functions below may be nullptr too, because expect_overlay
  // returns before calling them.
  const char* overlay;   // nullptr: none
  // Where the overlay's tiling is anchored, for a view at (kViewX, kViewY) and a counter `move`.
  double (*overlay_x)(double move);
  double (*overlay_y)(double move);
  double overlay_alpha;
};

double zero(double) { return 0; }
double counter(double move) { return move; }
double view_left(double) { return kViewX; }
double view_top(double) { return kViewY; }
// Gives 10, which differs from both the fixed anchor 0 and the full view top 20, so a wrong scroll
// rate cannot pass unnoticed.
double half_view_top(double) { return kViewY / 2; }

const backdrop_case kCases[] = {
    {"bg_set1", "elita_back00", 0, "bg_overlay_haze", zero, half_view_top, 1},
    {"bg_set2", "elita_back02", -30, "bg_overlay_rain", zero, counter, 1},
    {"bg_set3", "elita_back04", 0, "bg_overlay_data", counter, view_top, 1},
    {"bg_set4", "elita_back07", 0, nullptr, nullptr, nullptr, 1},
    {"bg_set6", "elita_back09", -10, "bg_overlay_rain", view_left, counter, 0.8},
};

// Finds the first room-layer command with this picture and kind in the latest frame's draw list.
// It returns a copy, so the result does not depend on the list staying as it is, and nullopt when
// nothing matches.
std::optional<eng::draw_cmd> drawn(const eng::world& w, const char* picture, eng::draw_kind kind) {
  const eng::sprite_id id = art::pic(picture);
  for (const eng::draw_cmd& c : w.draws().cmds())
    if (c.lay == eng::layer::room && c.kind == kind && c.sprite == id) return c;
  return std::nullopt;
}

class Backdrop : public ::testing::TestWithParam<backdrop_case> {
 protected:
  // A failed ASSERT here makes the test framework skip the test body, so the tests can use bg
  // without checking it for null.
  void SetUp() override {
    s.w().view().x = kViewX;
    s.w().view().y = kViewY;
    bg = dynamic_cast<backdrop*>(&s.spawn(GetParam().type, 0, 0));
    ASSERT_NE(bg, nullptr);
  }
  // Call it after a run, since it compares the commands of the last frame with the counter as that
  // frame left it. The shake is no part of the expected place, so an overlay that jumped with the
  // image would fail.
  void expect_overlay() {
    const backdrop_case& c = GetParam();
    if (!c.overlay) {
      // Without an overlay no tiled command of any picture may appear, not just none of the known
      // overlays.
      for (const eng::draw_cmd& d : s.w().draws().cmds()) EXPECT_NE(d.kind, eng::draw_kind::tiled);
      return;
    }
    const auto o = drawn(s.w(), c.overlay, eng::draw_kind::tiled);
    ASSERT_TRUE(o.has_value()) << "no overlay drawn";
    EXPECT_FLOAT_EQ(o->x, c.overlay_x(bg->move));
    EXPECT_FLOAT_EQ(o->y, c.overlay_y(bg->move));
    EXPECT_FLOAT_EQ(o->alpha, c.overlay_alpha);
  }
  stage_world s;
  backdrop* bg = nullptr;
};

TEST_P(Backdrop, TheImageJumpsWithTheShakeAndTheOverlayKeepsItsOwnCourse) {
  const backdrop_case& c = GetParam();
  // The final 0 shows that the shake is not added up: the image goes from x 48 to 53 and back to
  // 48.
  for (double shake : {0.0, kShake, 0.0}) {
    s.gs().g_shake = shake;
    s.run();
    const auto image = drawn(s.w(), c.image, eng::draw_kind::sprite);
    ASSERT_TRUE(image.has_value());
    EXPECT_FLOAT_EQ(image->x, kViewX + shake);
    // For bg_set2 this is 20 - 30 = -10, so its image starts above the room's top.
    EXPECT_FLOAT_EQ(image->y, kViewY + c.image_dy);
    expect_overlay();
  }
}

TEST_P(Backdrop, IsDrawnBehindThePlay) {
  s.spawn("Block", 0, 288);
  s.spawn("brush", 100, 288);
  s.run();
  // Commands are drawn in list order, so the first one lies beneath the block and the brush.
  const eng::draw_cmd& first = s.w().draws().cmds().front();
  EXPECT_EQ(first.sprite, art::pic(GetParam().image));
}

INSTANTIATE_TEST_SUITE_P(Areas, Backdrop, ::testing::ValuesIn(kCases),
                         [](const auto& i) { return std::string(i.param.type); });

// A plain TEST does not use the fixture, so it makes its own world. Both backdrops share that
// world, yet each keeps its own counter: ten frames bring the rain to 30 and leave the haze at 0.
TEST(Backdrop, ScrollingOverlaysRunThreePixelsAFrame) {
  stage_world s;
  auto* rain = dynamic_cast<backdrop*>(&s.spawn("bg_set2", 0, 0));
  auto* haze = dynamic_cast<backdrop*>(&s.spawn("bg_set1", 0, 0));
  ASSERT_TRUE(rain && haze);
  s.run(10);
  EXPECT_EQ(rain->move, 30);
  EXPECT_EQ(haze->move, 0);  // the haze hangs on the view instead
}

TEST(MenuBackdrop, SlidesFivePixelsAFrameAndBlacksOutBeyondTheDesign) {
  // The design size is set before the first frame, because the black strips are expected to begin
  // at its edges.
  stage_world s;
  s.gs().standardx = 480;
  s.gs().standardy = 320;
  s.w().view().y = 10;
  auto* menu = dynamic_cast<bg_slide_menu*>(&s.spawn("bg_slide_menu", 0, 0));
  ASSERT_NE(menu, nullptr);
  s.run(4);
  EXPECT_EQ(menu->variable, 20);
  const auto tiles = drawn(s.w(), "bg_menu_back", eng::draw_kind::tiled);
  ASSERT_TRUE(tiles.has_value());
  // Four frames of 5 pixels make 20, and the tiling must be anchored at that same counter.
  EXPECT_FLOAT_EQ(tiles->x, 20);
  std::vector<eng::draw_cmd> rects;
  for (const eng::draw_cmd& c : s.w().draws().cmds())
    if (c.kind == eng::draw_kind::rect) rects.push_back(c);
  ASSERT_EQ(rects.size(), 2u);
  // Each row is x, y, x2, y2 in drawing order: first the strip right of x 480, then the one below
  // y 320. The comparison goes by index, so swapping the two draws would fail.
  const float expected[2][4] = {{480, 0, 630, 330}, {0, 320, 480, 480}};
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(rects[i].tint, eng::c_black);
    EXPECT_FLOAT_EQ(rects[i].x, expected[i][0]);
    EXPECT_FLOAT_EQ(rects[i].y, expected[i][1]);
    EXPECT_FLOAT_EQ(rects[i].x2, expected[i][2]);
    EXPECT_FLOAT_EQ(rects[i].y2, expected[i][3]);
  }
}

}  // namespace
}  // namespace game
