// The side screens: scoreboard, options, tutorial, credits and community, and how each treats
// the menu music on entry.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "art/registry.hpp"
#include "fixture.hpp"
#include "game/core/save_file.hpp"
#include "game/menus/credits_scroller.hpp"
#include "game/menus/scoreboard.hpp"
#include "game/menus/tutorial.hpp"

namespace game {
namespace {

using testing::menu_game;
using K = eng::input_event::kind;

// The check here does not stop the test: a missing type is reported by name, and the empty box
// lets the caller run on without a null dereference.
eng::box box_of(menu_game& g, std::string_view type) {
  const eng::instance* i = g.find(type);
  EXPECT_NE(i, nullptr) << type;
  return i ? i->bbox() : eng::box{};
}
// A tap takes two frames, one for the press and one for the release, so tests that count frames
// must allow for both. The box is read once, before the press, so both events land on the same
// point, three pixels in from the top left corner, even if the button moves or goes in between.
void tap(menu_game& g, std::string_view type) {
  const eng::box b = box_of(g, type);
  g.press(b.l + 3, b.t + 3);
  g.release(b.l + 3, b.t + 3);
}

// What the save file holds now, read as a new launch would.
GameState saved(menu_game& g) {
  // The state is a fresh one, given the defaults and then filled from the game's storage, so a
  // value that was changed in g.gs() but not written to the file cannot satisfy a test.
  GameState s;
  set_startup_defaults(s);
  save_init(s, g.storage, std::string(kSaveName));
  return s;
}

// ---- scoreboard ----------------------------------------------------------------------------------

TEST(Scoreboard, DrawsTheDefaultTableWithItsHeroesAndNoIconOutsideTheFive) {
  menu_game g;
  g.w().start(splash_screen);
  // The area and the bad hero number are set after the title and before the scoreboard opens,
  // because the board takes its room_index from last_room on entry.
  g.gs().last_room = 2;
  g.gs().score_char[2][4] = 7;  // no such hero
  g.w().start(room_score);
  g.frame();
  const auto* board = static_cast<const menus::scoreboard*>(g.find("scoreboard"));
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->room_index, 2);
  const auto& m = g.w().sprites()[static_cast<std::size_t>(board->sprite_index)];
  // A sprite is placed by its origin, so taking the origin off the position gives the picture's
  // top left corner. The expected text and icon columns are measured from that corner or from the
  // middle of the picture.
  const double x0 = board->x - m.ox, y0 = board->y - m.oy, mid = x0 + m.w / 2.0;
  std::vector<std::string> scores;
  std::vector<eng::sprite_id> icons;
  const eng::sprite_id elita = art::pic("sp_choose_elita");
  for (const auto& d : g.w().draws().cmds()) {
    // Right alignment is what picks the scores out of the other texts. The row comes from the
    // order of drawing: the first score is expected at y0 + 79 and the fifth at y0 + 79 + 160.
    if (d.kind == eng::draw_kind::text && d.ha == eng::halign::right) {
      scores.emplace_back(g.w().draws().text_of(d));
      EXPECT_NEAR(d.x, mid + 105, 1e-3);
      EXPECT_NEAR(d.y, y0 + 79 + 40 * static_cast<double>(scores.size() - 1), 1e-3);
      EXPECT_EQ(d.tint, (eng::rgb{0, 255, 255}));
    }
    // The five hero icons are taken as consecutive sprites from sp_choose_elita, so the difference
    // is the hero's number, 0 to 4. The expected height counts icons found, not rows, which works
    // here because the row without an icon is the last one.
    if (d.kind == eng::draw_kind::sprite && d.sprite >= elita && d.sprite < elita + 5) {
      icons.push_back(d.sprite - elita);
      EXPECT_NEAR(d.x, x0 + 110, 1e-3);
      EXPECT_NEAR(d.y, 65 + 40 * static_cast<double>(icons.size() - 1), 1e-3);
    }
    // Areas count from 0 in room_index and from 1 in the picture names, so index 2 goes with area
    // 3.
    if (d.kind == eng::draw_kind::sprite && d.sprite == art::pic("sp_preview_area3")) {
      EXPECT_NEAR(d.xscale, 0.3, 1e-6);
      EXPECT_NEAR(d.y, 38, 1e-6);
    }
  }
  EXPECT_EQ(scores, (std::vector<std::string>{"1000", "500", "300", "250", "100"}));
  EXPECT_EQ(icons, (std::vector<eng::sprite_id>{3, 0, 1, 2}));  // area 3's heroes, the fifth out of range
}

TEST(Scoreboard, ArrowsWrapBothWays) {
  menu_game g;
  g.open(room_score);
  auto* board = static_cast<menus::scoreboard*>(g.find("scoreboard"));
  // The taps build on one another: left from area 0 wraps to 4, right from 4 wraps to 0, then one
  // plain step each way. Changing an entry changes what the later ones must expect.
  const std::vector<std::pair<std::string_view, int>> taps{{"butt2_left", 4}, {"butt2_right", 0}, {"butt2_right", 1},
                                                           {"butt2_left", 0}};
  for (const auto& [arrow, expect] : taps) {
    tap(g, arrow);
    EXPECT_EQ(board->room_index, expect) << arrow;
  }
}

TEST(Scoreboard, TheBoardOpensThePhonesLeaderboardOfTheAreaShownOnly) {
  for (const auto& [kind, board] : std::vector<std::pair<eng::platform_kind, std::string>>{
           {eng::platform_kind::desktop, ""}, {eng::platform_kind::android, "board-android-2"},
           {eng::platform_kind::ios, "board-ios-2"}}) {
    menu_game g(kind);
    g.open(room_score);
    // The index is set directly instead of through the arrows. Index 1 is the second area, hence
    // the boards ending in 2.
    static_cast<menus::scoreboard*>(g.find("scoreboard"))->room_index = 1;
    g.calls.calls.clear();
    tap(g, "scoreboard");
    // This must be fatal, since the next check reads the last recorded call and there would be
    // none to read if the tap had opened nothing.
    ASSERT_EQ(g.calls.count("leaderboard", "show"), board.empty() ? 0 : 1);
    if (!board.empty()) {
      EXPECT_EQ(g.calls.calls.back().args, board);
    }
  }
}

// ---- menu music on entry -----------------------------------------------------------------------------

struct music_case {
  int screen;
  int music_on;
  bool menu_playing;  // the menu music plays on arrival
  // What is expected after entry: whether the stage's loop still sounds, and below it whether the
  // menu music does.
  bool stage_loop_survives;
  bool menu_plays;
};

// GoogleTest finds this overload through the parameter's namespace and uses it to describe the
// case in its messages, instead of dumping the struct's bytes.
void PrintTo(const music_case& c, std::ostream* os) { *os << "screen " << c.screen << ", music " << c.music_on << (c.menu_playing ? ", menu music playing" : ""); }

class MenuMusic : public ::testing::TestWithParam<music_case> {};

// The scoreboard silences a stage's loops whenever the menu music is not already playing, music
// on or off; the other screens start the menu music only when it is silent and music is on.
TEST_P(MenuMusic, OnEntry) {
  const music_case& c = GetParam();
  menu_game g;
  g.w().start(splash_screen);
  // The setting and both sounds must be in place before the screen starts, because the entry
  // itself is what decides about the music.
  g.gs().music_on = c.music_on;
  const eng::sound_id menu = art::snd("menu_snd"), loop = art::snd("snd_low_energy");
  g.w().sound().play(loop, 5, true);
  if (c.menu_playing) g.w().sound().play(menu, 8, true);
  g.w().start(c.screen);
  EXPECT_EQ(g.w().sound().is_playing(loop), c.stage_loop_survives);
  EXPECT_EQ(g.w().sound().is_playing(menu), c.menu_plays);
}

// The second and third cases tell the scoreboard's two decisions apart. With music off, the stage
// loop still stops and nothing replaces it; with the menu music already playing, even the stage
// loop is left alone.
INSTANTIATE_TEST_SUITE_P(Menus, MenuMusic,
                         ::testing::Values(music_case{room_score, 1, false, false, true},
                                           music_case{room_score, 0, false, false, false},
                                           music_case{room_score, 1, true, true, true},
                                           music_case{main_menu, 1, false, true, true},
                                           music_case{main_menu, 0, false, true, false},
                                           music_case{room_community, 1, false, true, true},
                                           music_case{room_community, 0, false, true, false}));

TEST(MainMenu, EntrySavesTheCreditsAndKeepsThePlayingMusic) {
  menu_game g;
  g.w().start(splash_screen);
  g.gs().money = 4321;
  const eng::sound_id menu = art::snd("menu_snd");
  g.w().sound().play(menu, 8, true);
  // Time passes between the start of the music and the entry, so that a voice started again could
  // be told from the first one by its started value.
  g.frame();
  g.frame();
  const int started = g.w().sound().voices().front().started;
  g.w().start(main_menu);
  EXPECT_EQ(saved(g).money, 4321);
  EXPECT_EQ(g.w().sound().voices().front().started, started);  // not restarted
}

TEST(MainMenu, BackspaceEndsTheGameWhileTheCreditsButtonShows) {
  menu_game g;
  g.open(room_options);
  g.frame({{.type = K::key_down, .k = eng::key::backspace}});
  EXPECT_FALSE(g.w().game_ended());
  g.w().start(main_menu);
  // The key is still down from the options screen, so it is let go first and the next key_down is
  // a new press.
  g.frame({{.type = K::key_up, .k = eng::key::backspace}});
  g.frame({{.type = K::key_down, .k = eng::key::backspace}});
  EXPECT_TRUE(g.w().game_ended());
}

// Phones load an advert on the logos and the main menu and show it on the scoreboard; the
// leaderboard button signs in first, then shows the boards; the desktop asks for neither.
TEST(MainMenu, AdvertsAndLeaderboardsOnPhonesOnly) {
  for (const eng::platform_kind kind : {eng::platform_kind::desktop, eng::platform_kind::android}) {
    const bool phone = kind != eng::platform_kind::desktop;
    menu_game g(kind);
    g.w().start(splash_screen);
    // The title makes service calls of its own, so the record is emptied here, and again before
    // the tap, to count just what follows.
    g.calls.calls.clear();
    // One load is expected from each of the two screens, hence 2 on a phone. The main menu comes
    // last because the button tapped next stands there.
    for (const int screen : {room_logos, main_menu}) g.w().start(screen);
    EXPECT_EQ(g.calls.count("adverts", "load"), phone ? 2 : 0);
    g.calls.calls.clear();
    tap(g, "gcenter");  // the title has signed in already
    EXPECT_EQ(g.calls.count("leaderboard", "show"), phone ? 1 : 0);
    EXPECT_EQ(g.calls.count("leaderboard", "sign_in"), 0);
    g.w().start(room_score);
    EXPECT_EQ(g.calls.count("adverts", "show"), phone ? 1 : 0);
  }
}

// ---- options ---------------------------------------------------------------------------------------

struct toggle_case {
  std::string_view button;
  // A pointer to the member lets one test body read the same setting from the running game and
  // from the state loaded back from the file.
  int GameState::*setting;
};

void PrintTo(const toggle_case& c, std::ostream* os) { *os << c.button; }

class OptionToggle : public ::testing::TestWithParam<toggle_case> {};

// Each touch flips the setting, shows it, and is in the file at once: quitting straight after
// keeps it.
TEST_P(OptionToggle, FlipsShowsAndSavesAtOnce) {
  const toggle_case& c = GetParam();
  menu_game g;
  g.open(room_options);
  const eng::instance* t = g.find(c.button);
  // The settings start at 1, so the first tap must give 0 and the second must bring back 1. The
  // button's frame equals the setting's value.
  for (int expect : {0, 1}) {
    tap(g, c.button);
    EXPECT_EQ(g.gs().*c.setting, expect);
    EXPECT_EQ(saved(g).*c.setting, expect);
    EXPECT_EQ(static_cast<int>(t->image_index), expect);
  }
}

INSTANTIATE_TEST_SUITE_P(Menus, OptionToggle,
                         ::testing::Values(toggle_case{"music_button", &GameState::music_on},
                                           toggle_case{"sound_on", &GameState::sfx_on},
                                           toggle_case{"R_L", &GameState::right},
                                           toggle_case{"joy_on", &GameState::global_buttons}));

TEST(Options, MusicToggleStopsAndStartsTheMenuMusicAndTheLampsFollow) {
  menu_game g;
  g.w().start(splash_screen);
  // Music is turned off before the screen opens, so the entry starts nothing and the first tap has
  // to start the menu music itself.
  g.gs().music_on = 0;
  g.w().start(room_options);
  const eng::sound_id menu = art::snd("menu_snd");
  ASSERT_FALSE(g.w().sound().is_playing(menu));
  std::vector<const eng::instance*> lamps;
  // The lamps are told apart by the order of the visit: the first follows the music, the second
  // the sound effects. Their frames run opposite to the buttons' own, 0 for on and 1 for off.
  g.w().each(eng::type_kind(g.w().types().find("onoff")), [&](eng::instance& i) { lamps.push_back(&i); });
  ASSERT_EQ(lamps.size(), 2u);
  tap(g, "music_button");
  EXPECT_TRUE(g.w().sound().is_playing(menu));  // on, though it never played before
  EXPECT_EQ(static_cast<int>(lamps[0]->image_index), 0);
  tap(g, "sound_on");
  EXPECT_EQ(static_cast<int>(lamps[1]->image_index), 1);
  tap(g, "music_button");
  EXPECT_FALSE(g.w().sound().is_playing(menu));
  EXPECT_EQ(static_cast<int>(lamps[0]->image_index), 1);
}

// ---- tutorial --------------------------------------------------------------------------------------

TEST(Tutorial, ArrowsWrapAndTheIconShowsThePage) {
  menu_game g;
  g.open(tutorial_room);
  const auto* page = static_cast<const menus::tut_bottom*>(g.find("tut_bottom"));
  const eng::instance* icon = g.find("icon_tutorial");
  // There are eleven pages, 0 to 10, so left from the first page leads to 10 and right from there
  // back to 0.
  const std::vector<std::pair<std::string_view, int>> taps{
      {"left_tutorial", 10}, {"right_tutorial", 0}, {"right_tutorial", 1}, {"left_tutorial", 0}};
  for (const auto& [arrow, expect] : taps) {
    tap(g, arrow);
    EXPECT_EQ(page->stato, expect) << arrow;
    EXPECT_EQ(static_cast<int>(icon->image_index), expect);
  }
  // The loop above ends on page 0, so this tap wraps to page 10, the page whose heading is looked
  // for.
  tap(g, "left_tutorial");
  bool heading = false;
  for (const auto& d : g.w().draws().cmds())
    heading |= d.kind == eng::draw_kind::text && g.w().draws().text_of(d) == "GOAL" && d.xscale == 1.35f;
  EXPECT_TRUE(heading);
}

struct release_case {
  const char* what;
  // Where the touch begins and where it ends are set separately, so the cases can show which of
  // the two BACK obeys.
  bool press_over, release_over;
  bool leaves;
};

void PrintTo(const release_case& c, std::ostream* os) { *os << c.what; }

class BackTut : public ::testing::TestWithParam<release_case> {};

// BACK acts on the release over it, wherever the touch began, and saves everything then.
TEST_P(BackTut, ActsOnReleaseOverIt) {
  const release_case& c = GetParam();
  menu_game g;
  g.open(tutorial_room);
  g.gs().music_on = 0;  // an option changed since the last full save
  const eng::box b = box_of(g, "back_tut");
  const double over_x = b.l + 3, over_y = b.t + 3, away_x = 240, away_y = 120;
  g.press(c.press_over ? over_x : away_x, c.press_over ? over_y : away_y);
  // The finger is moved to its final place before it lifts, as a real drag would be, so the
  // release is not the first event at that point.
  g.frame({g.touch(K::touch_move, c.release_over ? over_x : away_x, c.release_over ? over_y : away_y)});
  g.release(c.release_over ? over_x : away_x, c.release_over ? over_y : away_y);
  // The running game holds 0 while the file still holds 1, so reading 0 back proves that a save
  // took place. It is read right after the release, before the screen has had time to change.
  EXPECT_EQ(saved(g).music_on, c.leaves ? 0 : 1) << c.what;
  // The change of screen takes some frames, and the case that must stay is given the same time to
  // show that it does.
  g.run_to(40);
  EXPECT_EQ(g.w().room(), c.leaves ? level_selection_r : tutorial_room) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Menus, BackTut,
                         ::testing::Values(release_case{"pressed and released over it", true, true, true},
                                           release_case{"pressed elsewhere, released over it", false, true, true},
                                           release_case{"pressed on it, released elsewhere", true, false, false}));

// ---- credits ---------------------------------------------------------------------------------------

TEST(Credits, ScrollerTurnsAtItsFrames) {
  menu_game g;
  g.open(room_credits);
  const auto* s = static_cast<const menus::draw_credit*>(g.find("draw_credit"));
  struct turn {
    // In stato, 0 is the pause at base 10, 1 the way up, 2 the pause at -940 and 3 the way back.
    int frame, stato;
    double base;
  };
  // A 70-frame pause, 475 frames up to -940, 40 frames there, 475 back down to 10, a 40-frame pause.
  for (const turn& t : {turn{69, 0, 10}, turn{70, 1, 10}, turn{71, 1, 8}, turn{544, 1, -938}, turn{545, 2, -940},
                        turn{585, 2, -940}, turn{586, 3, -940}, turn{1060, 3, 8}, turn{1061, 0, 10},
                        turn{1101, 0, 10}, turn{1102, 1, 10}, turn{1103, 1, 8}}) {
    // Frames can only be run forward, so the turns must be listed in rising order. The base moves
    // 2 a frame, starting one frame after stato changes: stato is 1 at frame 70 with base 10, base
    // is 8 at 71, and after 475 moves it reaches -940 at 545.
    g.run_to(t.frame);
    EXPECT_EQ(s->stato, t.stato) << t.frame;
    EXPECT_EQ(static_cast<double>(s->base), t.base) << t.frame;
  }
}

// ---- community ---------------------------------------------------------------------------------------

struct link_case {
  eng::platform_kind kind;
  std::string_view button;
  std::string url;  // empty: nothing opens
};

void PrintTo(const link_case& c, std::ostream* os) { *os << c.button << " on platform " << static_cast<int>(c.kind); }

class CommunityLink : public ::testing::TestWithParam<link_case> {};

TEST_P(CommunityLink, OpensItsPageForThePlatform) {
  const link_case& c = GetParam();
  menu_game g(c.kind);
  g.open(room_community);
  g.calls.calls.clear();
  tap(g, c.button);
  // As with the leaderboards, this stops the test before the last call is read from a record that
  // may be empty.
  ASSERT_EQ(g.calls.count("web", "open"), c.url.empty() ? 0 : 1);
  if (!c.url.empty()) {
    EXPECT_EQ(g.calls.calls.back().args, c.url);
  }
}

using P = eng::platform_kind;
// The banners depend on the platform: the first opens a different page on each phone system and
// nothing on the desktop, while the second opens a page on Android alone.
INSTANTIATE_TEST_SUITE_P(
    Menus, CommunityLink,
    ::testing::Values(link_case{P::desktop, "comm", "https://example.com/pallwick"},
                      link_case{P::desktop, "menu_FB", "https://example.com/kelvane-social"},
                      link_case{P::desktop, "forum", "https://example.com/forum"},
                      link_case{P::desktop, "banner_promo_a", ""}, link_case{P::desktop, "banner_promo_b", ""},
                      link_case{P::android, "banner_promo_a", "https://example.com/listing/skyforge"},
                      link_case{P::android, "banner_promo_b", "https://example.com/play/tidewright"},
                      link_case{P::ios, "banner_promo_a", "https://example.com/appstore/skyforge"},
                      link_case{P::ios, "banner_promo_b", ""}));

}  // namespace
}  // namespace game
