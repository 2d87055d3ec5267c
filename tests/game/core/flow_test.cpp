// Start-up, the title sequence, the fades and the screen flow as far as the built screens reach.
#include <gtest/gtest.h>

#include "game/core/fade.hpp"
#include "game/core/fitting.hpp"
#include "game/core/save_file.hpp"
#include "game/core/screen_ids.hpp"
#include "game/core/title_maker.hpp"
#include "flow_fixture.hpp"

namespace game {
namespace {

using testing::flow_game;

// start() alone carries the game from the splash to the title, with no frame run. room_entered()
// holds the number of the frame that switched the screen, so -1 means before frame 0; the next
// test gets 19 from a switch in its twentieth frame.
TEST(StartUp, EntersTheTitleBeforeTheFirstFrameAndWritesTheSaveFile) {
  flow_game g;
  g.w().start(splash_screen);
  EXPECT_EQ(g.w().room(), title_screen);
  EXPECT_EQ(g.w().room_entered(), -1);
  const auto file = g.storage.read("kelvanecw.ini");
  ASSERT_EQ(file.status, eng::stored_file::state::found);
  EXPECT_NE(file.text.find("init=1"), std::string::npos);
  EXPECT_EQ(g.w().gs.money, 1000);
  EXPECT_EQ(g.w().gs.health, 24);
  EXPECT_EQ(g.w().gs.tipo2, 0);
}

TEST(StartUp, TheTitleFadesToTheLogosWhenFullyDark) {
  flow_game g;
  g.w().start(splash_screen);
  // The fade was made on entry, so it steps from frame 0: +0.05 a frame is dark at frame 19.
  for (int f = 0; f < 19; ++f) {
    g.w().run_frame({});
    ASSERT_EQ(g.w().room(), title_screen) << "frame " << f;
  }
  const auto* fade = g.w().first_of<fade_outroom_obj>();
  ASSERT_NE(fade, nullptr);
  // Nineteen steps of 0.05 give 0.95, one short of dark. The twentieth frame, number 19, brings
  // 1.0 and switches the screen.
  EXPECT_NEAR(fade->image_alpha, 0.95, 1e-9);
  g.w().run_frame({});
  EXPECT_EQ(g.w().room(), room_logos);
  EXPECT_EQ(g.w().room_entered(), 19);
}

// A second fade_to does not replace the first fade: it adds another and points both at the new
// target. The older one is further along, so it decides the moment of the switch. After 5 + 14
// frames it stands at 0.95 and the newer at 0.70; one more frame takes the older to 1.0.
TEST(Fades, TwoFadedTransitionsTakeTheNewerTargetAndSwitchWhenTheOlderIsDark) {
  flow_game g;
  g.w().start(splash_screen);
  g.run(20);  // now on the logos
  fade_to(g.w(), main_menu);
  g.run(5);
  fade_to(g.w(), room_score);
  int n = 0;
  g.w().each_of<fade_outroom_obj>([&](fade_outroom_obj& f) {
    EXPECT_EQ(f.nextroom, room_score);
    ++n;
  });
  // The count matters because the loop body would check nothing if no fade were found.
  EXPECT_EQ(n, 2);
  g.run(14);  // the older fade has stepped 19 times
  EXPECT_EQ(g.w().room(), room_logos);
  g.run(1);
  EXPECT_EQ(g.w().room(), room_score);
}

// The fade starts opaque, holds for 8 frames, then loses 0.02 a frame: 49 steps leave 0.02 and the
// fiftieth removes the object.
TEST(Fades, FadeInWaitsEightFramesThenClearsInFifty) {
  flow_game g;
  g.w().start(splash_screen);
  g.run(20);  // on the logos, where nothing else changes the screen
  auto* f = g.w().create<fade_in_obj>(0, 0);
  // The handle can still be looked up after the object is gone, while the raw pointer may be read
  // only as long as get() finds it.
  const eng::handle h = f->self();
  g.run(8);
  EXPECT_EQ(f->image_alpha, 1);
  g.run(49);
  ASSERT_NE(g.w().get(h), nullptr);
  EXPECT_NEAR(f->image_alpha, 0.02, 1e-9);
  g.run(1);
  EXPECT_EQ(g.w().get(h), nullptr);
}

TEST(Fades, PlainFadeOutRemovesItselfWhenDarkWithoutChangingScreen) {
  flow_game g;
  g.w().start(splash_screen);
  g.run(20);
  const eng::handle h = g.w().create<fade_out_obj>(0, 0)->self();
  g.run(49);
  EXPECT_NE(g.w().get(h), nullptr);
  g.run(1);
  EXPECT_EQ(g.w().get(h), nullptr);
  EXPECT_EQ(g.w().room(), room_logos);
  // -1 means no screen change is waiting, so the fade has not merely put one off to a later frame.
  EXPECT_EQ(g.w().pending_screen(), -1);
}

// The frames add up as 1 + 38 + 1: after 39 the logos are still there, and the fortieth switches.
// The layout cleared is that of the screen the card stood on, not of the title it leads to.
TEST(TitleCard, LivesFortyFramesThenEmptiesItsScreenAndGoesToTheTitle) {
  flow_game g;
  g.w().start(splash_screen);
  g.run(20);
  ASSERT_EQ(g.w().room(), room_logos);
  auto* t = g.w().create<Title_maker>(0, 0);
  g.run(1);
  EXPECT_NEAR(t->image_alpha, 0.3, 1e-9);
  g.run(38);
  EXPECT_EQ(g.w().room(), room_logos);
  g.run(1);
  EXPECT_EQ(g.w().room(), title_screen);
  EXPECT_TRUE(g.w().screen_at(room_logos)->layout_cleared);
}

// A device size and design width with the fit they should give; the design height is 320 in each
// case. Offsets are device pixels on one side, half of what the scaled design leaves over.
struct fit_case {
  int dev_w, dev_h;
  double design_w;
  double scale, offset_x, offset_y;
};

// The scale is the smaller of the width and height ratios, so the whole design fits. For 800 x 480
// and a 480-wide design the ratios are 1.667 and 1.5; 1.5 wins, the picture is 720 wide, and the
// spare 80 splits into margins of 40.
TEST(Fitting, ScaleAndMarginsFollowTheDesign) {
  const fit_case cases[] = {
      {800, 480, 576, 800.0 / 576, 0, (480 - 320 * (800.0 / 576)) / 2},
      {800, 480, 480, 1.5, 40, 0},
      {1152, 640, 576, 2, 0, 0},  // the design's own aspect: no margins
      {960, 640, 480, 2, 0, 0},
  };
  for (const auto& c : cases) {
    GameState gs;
    gs.screen_X = c.dev_w;
    gs.screen_Y = c.dev_h;
    set_resolution(gs, c.design_w, 320, 12);
    EXPECT_NEAR(gs.scale, c.scale, 1e-9) << c.dev_w << "x" << c.dev_h << " for " << c.design_w;
    EXPECT_NEAR(gs.offset_x, c.offset_x, 1e-9) << c.dev_w << "x" << c.dev_h;
    EXPECT_NEAR(gs.offset_y, c.offset_y, 1e-9) << c.dev_w << "x" << c.dev_h;
    EXPECT_DOUBLE_EQ(gs.interfacex, c.design_w / 100);
    EXPECT_DOUBLE_EQ(gs.disx, c.dev_w / 2.0);
  }
  GameState gs;
  gs.screen_X = 800;
  gs.screen_Y = 480;
  set_resolution(gs, 576, 320, 12);
  // wd and ht keep the separate ratios, 800 / 576 and 480 / 320, whichever of them became the
  // scale.
  EXPECT_NEAR(gs.wd, 1.389, 1e-3);
  EXPECT_DOUBLE_EQ(gs.ht, 1.5);
  EXPECT_NEAR(gs.offset_y, 17.8, 0.05);
  // Percentages are of the design size, and the pixel shifts are scaled too. Across: 288 + 4
  // design pixels times 1.389 is about 405.6. Down: 32 - 2 times 1.389, plus the 17.8 margin, is
  // about 59.4. The x line leaves out offset_x because it is 0 for this fit.
  const gui_pos p = gui_point(gs, 50, 10, 4, -2);
  EXPECT_NEAR(p.x, 50 * 5.76 * gs.scale + 4 * gs.scale, 1e-9);
  EXPECT_NEAR(p.y, 10 * 3.2 * gs.scale + gs.offset_y - 2 * gs.scale, 1e-9);
}

// The limit is inclusive: 500 still gets the 480 design and 501 gets 576. Area views also have an
// object to follow, while the menu view has none.
TEST(Fitting, AreaDesignIsNarrowOnlyOnDevicesAtMost500Wide) {
  for (const auto& [w, expect] : {std::pair{500, 480.0}, std::pair{501, 576.0}, std::pair{1152, 576.0}}) {
    flow_game g(eng::platform_kind::desktop, w, 320);
    g.w().start(splash_screen);
    EXPECT_EQ(g.w().gs.standardx, expect) << w;
    EXPECT_EQ(g.w().screen_at(Elita_screen00)->view.w, expect) << w;
    EXPECT_EQ(g.w().screen_at(main_menu)->view.w, 480) << w;  // menus keep 480 × 320
    EXPECT_TRUE(g.w().screen_at(Elita_screen00)->view.follow.valid());
    EXPECT_FALSE(g.w().screen_at(main_menu)->view.follow.valid());
  }
}

TEST(Services, PhonesGetTheAdvertAndSignInRequestsDesktopNone) {
  flow_game phone(eng::platform_kind::android);
  phone.w().start(splash_screen);
  phone.run(20);
  ASSERT_EQ(phone.w().room(), room_logos);
  // This stops the test before the indexing below could run past the end of the list.
  ASSERT_GE(phone.calls.calls.size(), 3u);
  // The order is part of the check: the service is initialised before an advert is loaded.
  EXPECT_EQ(phone.calls.calls[0], (plat::service_call{"adverts", "init", phone.w().cfg.ad_unit_id}));
  EXPECT_EQ(phone.calls.calls[1], (plat::service_call{"leaderboard", "sign_in", ""}));
  EXPECT_EQ(phone.calls.calls[2], (plat::service_call{"adverts", "load", ""}));

  flow_game ios(eng::platform_kind::ios);
  ios.w().start(splash_screen);
  EXPECT_FALSE(ios.calls.has("adverts", "init"));  // only Android initialises the service
  EXPECT_TRUE(ios.calls.has("leaderboard", "sign_in"));

  flow_game desk;
  desk.w().start(splash_screen);
  desk.run(20);
  EXPECT_TRUE(desk.calls.calls.empty());
}

// The second world is built on the same services, so it finds the file that the first one saved.
// The values are changed after the first start, since starting sets the hero and loadout itself.
TEST(StartUp, ALaterLaunchKeepsSavedProgressButResetsTheHeroAndLoadout) {
  flow_game g;
  g.w().start(splash_screen);
  g.w().gs.money = 4321;
  g.w().gs.global_characters[3] = 1;
  g.w().gs.tipo2 = 3;
  g.w().gs.global_available_weapons = {2, 5, 6};
  ASSERT_TRUE(save_process(g.w().gs, g.storage));
  auto again = std::make_unique<game_world>(g.svc, 8);
  again->start(splash_screen);
  EXPECT_EQ(again->gs.money, 4321);
  EXPECT_EQ(again->gs.global_characters[3], 1);
  EXPECT_EQ(again->gs.tipo2, 0);
  EXPECT_EQ(again->gs.global_available_weapons, (std::array<int, 3>{-1, -1, -1}));
}

}  // namespace
}  // namespace game
