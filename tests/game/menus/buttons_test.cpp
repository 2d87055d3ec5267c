// The menus' shared button behaviours, the logo sequence and the main menu's entry and keys.
#include <gtest/gtest.h>

#include <ostream>
#include <string_view>
#include <vector>

#include "art/registry.hpp"
#include "fixture.hpp"
#include "game/menus/logos.hpp"
#include "game/menus/menu_button.hpp"

namespace game {
namespace {

using testing::menu_game;
using K = eng::input_event::kind;

// The frame at whose end the screen changed away from `from`, or -1 within `limit` frames.
int leaves_at(menu_game& g, int from, int limit, const std::vector<int>& touch_frames, std::string_view button) {
  const eng::instance* b = g.find(button);
  if (!b) return -2;
  const double bx = b->bbox().l + 2, by = b->bbox().t + 2;
  for (int f = 0; f < limit; ++f) {
    std::vector<eng::input_event> ev;
    for (int t : touch_frames)
      if (t == f) ev.push_back(g.touch(K::touch_down, bx, by));
      else if (t + 1 == f) ev.push_back(g.touch(K::touch_up, bx, by));
    g.frame(ev);
    if (g.w().room() != from) return f;
  }
  return -1;
}

struct leave_case {
  int screen;
  std::string_view button;
  std::vector<int> touches;
  int leaves;  // frame of the change, -1: none
  int target;
};

void PrintTo(const leave_case& c, std::ostream* os) { *os << c.button << " on screen " << c.screen; }

class ButtonCounter : public ::testing::TestWithParam<leave_case> {};

// Press and fade: nine steps from the touch, a later touch restarts the ten; armed buttons: deaf
// while their first count runs (5 frames), then the sixth step after an accepted touch.
TEST_P(ButtonCounter, LeavesOnItsStep) {
  const leave_case& c = GetParam();
  menu_game g;
  g.open(c.screen);
  EXPECT_EQ(leaves_at(g, c.screen, 60, c.touches, c.button), c.leaves);
  if (c.leaves >= 0) {
    EXPECT_EQ(g.w().room(), c.target);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Menus, ButtonCounter,
    ::testing::Values(leave_case{main_menu, "gamestart_button", {10}, 18, level_selection_r},
                      leave_case{main_menu, "gamestart_button", {10, 14}, 22, level_selection_r},
                      leave_case{main_menu, "gamestart_button", {0}, 8, level_selection_r},
                      leave_case{room_options, "mainback_button", {3}, 11, main_menu},
                      leave_case{room_community, "mainback_button", {3, 11}, 19, main_menu},
                      leave_case{main_menu, "menu_rank", {4}, -1, 0},
                      leave_case{main_menu, "menu_rank", {0, 2, 4}, -1, 0},
                      leave_case{main_menu, "menu_rank", {5}, 10, room_score},
                      leave_case{main_menu, "menu_option", {4, 6}, 11, room_options},
                      leave_case{main_menu, "menu_community", {5, 7}, 10, room_community}));

// A press-and-fade button shows its pressed frame at once and fades a tenth a step.
TEST(PressFade, ShowsThePressedFrameAndFades) {
  menu_game g;
  g.open(main_menu);
  auto* start = static_cast<menus::press_fade_button*>(g.find("gamestart_button"));
  const eng::box b = start->bbox();
  g.press(b.l + 4, b.t + 4);
  EXPECT_EQ(start->transfer, 9);
  EXPECT_NEAR(start->image_alpha, 0.9, 1e-9);
  EXPECT_NEAR(start->image_index, 2, 1e-9);  // frame 1 shown, then one frame per frame
}

// The touch meets the button where the menu's own fit draws it, although the fitting globals
// hold the area design after the title.
TEST(MenuTouch, ReachesTheButtonThroughTheMenuFit) {
  menu_game g;
  g.open(main_menu);
  ASSERT_NE(g.gs().standardx, 480);  // the area design
  const eng::instance* start = g.find("gamestart_button");
  const eng::box b = start->bbox();
  const eng::camera& v = g.w().view();
  const float inside_x = static_cast<float>(v.to_device_x(b.r - 1)), y = static_cast<float>(v.to_device_y(b.t + 2));
  const float outside_x = static_cast<float>(v.to_device_x(b.r + 1));
  g.frame({{.type = K::touch_down, .touch = 0, .x = outside_x, .y = y}});
  EXPECT_EQ(static_cast<const menus::press_fade_button*>(start)->transfer, 0);
  g.frame({{.type = K::touch_up, .touch = 0, .x = outside_x, .y = y}});
  g.frame({{.type = K::touch_down, .touch = 0, .x = inside_x, .y = y}});
  EXPECT_EQ(static_cast<const menus::press_fade_button*>(start)->transfer, 9);
}

struct logo_case {
  const char* what;
  int down, up;  // the touch's frames; -1: none
  int ends;      // frame at whose end the main menu is entered
};

void PrintTo(const logo_case& c, std::ostream* os) { *os << c.what; }

class LogoSkip : public ::testing::TestWithParam<logo_case> {};

TEST_P(LogoSkip, EndsOnItsFrame) {
  const logo_case& c = GetParam();
  menu_game g;
  g.open(room_logos);
  const double x = 240, y = 160;
  for (int f = 0; f < 400 && g.w().room() == room_logos; ++f) {
    std::vector<eng::input_event> ev;
    if (f == c.down) ev.push_back(g.touch(K::touch_down, x, y));
    if (f == c.up) ev.push_back(g.touch(K::touch_up, x, y));
    g.frame(ev);
  }
  EXPECT_EQ(g.w().room(), main_menu) << c.what;
  EXPECT_EQ(g.w().room_entered(), c.ends) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Menus, LogoSkip,
    ::testing::Values(logo_case{"no touch: the step that finds the timer at 0", -1, -1, 300},
                      logo_case{"held from the start: the 101st step", 0, -1, 100},
                      logo_case{"held from the 100th step", 99, -1, 100},
                      logo_case{"a tap that ends before the 101st step", 50, 100, 300},
                      logo_case{"a tap later on", 150, 151, 150},
                      logo_case{"held during the last picture", 250, -1, 250}));

// The opacity by the timer: in and out with each picture, the last one falling without a floor.
TEST(Logos, PicturesAndOpacityFollowTheTimer) {
  menu_game g;
  g.open(room_logos);
  const auto* logos = static_cast<const menus::menu_begin*>(g.find("menu_begin"));
  struct at {
    int frame;
    double alfa;
    std::string_view picture;
  };
  for (const at& a : {at{4, 0.5, "sp_logo_studio"}, at{60, 1, "sp_logo_studio"}, at{97, 0.1, "sp_logo_studio"},
                      at{109, 1, "sp_logo_sponsor"}, at{199, 0.1, "sp_logo_second"}, at{299, 0, "sp_logo_second"}}) {
    g.run_to(a.frame);
    EXPECT_NEAR(logos->alfa, a.alfa, 1e-9) << a.frame;
    bool shown = false;
    for (const auto& d : g.w().draws().cmds())
      shown |= d.kind == eng::draw_kind::sprite && d.sprite == art::pic(a.picture);
    EXPECT_TRUE(shown) << a.frame;
  }
}

TEST(Links, OnlyWebAddressesLeaveTheGame) {
  for (const auto& [url, ok] : std::vector<std::pair<std::string, bool>>{{"https://example.com/a", true},
                                                                         {"http://example.com", true},
                                                                         {"file:///etc/passwd", false},
                                                                         {"javascript:alert(1)", false},
                                                                         {"example.com", false},
                                                                         {" https://example.com", false},
                                                                         {"", false}}) {
    menu_game g;
    ::testing::internal::CaptureStderr();
    menus::open_page(g.w(), url);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(g.calls.count("web", "open"), ok ? 1 : 0) << url;
    if (ok) {
      EXPECT_EQ(g.calls.calls.back().args, url);
    }
    EXPECT_EQ(err.empty(), ok) << url;
  }
}

}  // namespace
}  // namespace game
