/*
 * Checks the values that GameState's free functions put into it and the list of fields that visit
 * hands to a visitor. Each test works on its own GameState, with no world or services behind it.
 * Start-up defaults cover a new player's progress, while title values reset the state of a launch
 * and must leave that progress alone. The visit test records what it is shown and compares it with
 * a table written by hand, so a global added to visit needs a row there as well.
 */
#include "game/core/game_state.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

namespace game {
namespace {

TEST(GameState, StartupDefaultsAreAFreshPlayersProgress) {
  GameState gs;
  set_startup_defaults(gs);
  EXPECT_EQ(gs.money, 1000);
  EXPECT_EQ(gs.global_characters, (std::array<int, 5>{1, 1, 0, 0, 0}));
  EXPECT_EQ(gs.global_available_level, (std::array<int, 6>{1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(gs.global_turret, (std::array<int, 8>{1, 0, 0, 0, 0, 0, 0, 0}));
  // Each hero has a separate row of eight, and each row must start with just its first entry set.
  for (const auto& hero : gs.global_unlocked_weapons)
    EXPECT_EQ(hero, (std::array<int, 8>{1, 0, 0, 0, 0, 0, 0, 0}));
  // Empty slots are -1 because 0 would be a usable index into the rows of eight.
  EXPECT_EQ(gs.global_available_weapons, (std::array<int, 3>{-1, -1, -1}));
  // Every row gets the same five scores, from highest to lowest. score_char has the same 5 x 5
  // shape, but its rows differ, so three of them are checked one by one.
  for (const auto& area : gs.best_score) EXPECT_EQ(area, (std::array<double, 5>{1000, 500, 300, 250, 100}));
  EXPECT_EQ(gs.score_char[0], (std::array<int, 5>{0, 1, 2, 3, 1}));
  EXPECT_EQ(gs.score_char[2], (std::array<int, 5>{3, 0, 1, 2, 0}));
  EXPECT_EQ(gs.score_char[4], (std::array<int, 5>{3, 1, 0, 0, 2}));
  EXPECT_EQ(std::make_pair(gs.music_on, gs.sfx_on), std::make_pair(1, 1));
  EXPECT_EQ(std::make_pair(gs.global_buttons, gs.right), std::make_pair(1, 1));
  EXPECT_EQ(gs.SAVE_NAME, "kelvanecw.ini");
}

// The fields are first given values unlike the expected ones, so a reset that skips one of them
// shows up instead of passing on a value that was already right.
TEST(GameState, TitleValuesResetThePerLaunchState) {
  GameState gs;
  gs.KEY_LEFT = gs.KEY_ATK = gs.KEY_SPECIAL = 1;
  // The numbers are arbitrary; the handle only has to differ from none.
  gs.Hero = eng::handle{3, 7};
  gs.tipo2 = 4;
  gs.direzione = -1;
  gs.health = 3;
  gs.money = 77;  // saved progress is not the title's business
  set_title_values(gs);
  // One sum covers all eight flags. It proves them clear as long as no flag can be negative.
  EXPECT_EQ(gs.KEY_LEFT + gs.KEY_RIGHT + gs.KEY_DOWN + gs.KEY_DDOWN + gs.KEY_JUMP + gs.KEY_ATK + gs.KEY_SWT +
                gs.KEY_SPECIAL,
            0);
  EXPECT_TRUE(gs.Hero.none());
  EXPECT_EQ(gs.health, 24);
  EXPECT_EQ(gs.direzione, 1);
  EXPECT_EQ(gs.interface_alpha, 0.6);
  EXPECT_EQ(gs.screen_zoom, 1);
  EXPECT_EQ(std::make_pair(gs.startX, gs.startY), std::make_pair(96.0, 216.0));
  EXPECT_EQ(std::make_pair(gs.startVX, gs.startVY), std::make_pair(0.0, 0.0));
  EXPECT_EQ(gs.tipo2, 0);
  EXPECT_EQ(gs.money, 77);
}

// Records each visited name with its shape, and where it points, so a field visited twice, under
// a wrong name, or with a wrong size shows up.
class recording_visitor : public eng::field_visitor {
 public:
  // The address tells which field was really passed, and rows and columns tell its shape. A single
  // value counts as 1 x 1 and a span as one row.
  struct seen {
    const void* where;
    int rows, cols;
  };
  // Keyed by the text of the name, so two visits under equal names meet in one entry even if their
  // pointers differ.
  std::map<std::string, seen> fields;
  int duplicates = 0;

  void field(const char* n, double& v) override { add(n, &v, 1, 1); }
  void field(const char* n, eng::real& v) override { add(n, &v, 1, 1); }
  void field(const char* n, int& v) override { add(n, &v, 1, 1); }
  void field(const char* n, bool& v) override { add(n, &v, 1, 1); }
  void field(const char* n, std::string& v) override { add(n, &v, 1, 1); }
  void field(const char* n, eng::handle& v) override { add(n, &v, 1, 1); }
  void field(const char* n, std::span<int> v) override { add(n, v.data(), 1, static_cast<int>(v.size())); }
  void field(const char* n, std::span<double> v) override { add(n, v.data(), 1, static_cast<int>(v.size())); }
  // A two-dimensional array arrives as a pointer to its first element, so its shape is known only
  // from r and c.
  void field(const char* n, int* v, int r, int c) override { add(n, v, r, c); }
  void field(const char* n, double* v, int r, int c) override { add(n, v, r, c); }

 private:
  void add(const char* n, const void* p, int r, int c) {
    // emplace keeps the first entry and reports false when the name is taken, which adds 1 here.
    // Visiting "money" twice leaves one entry and one duplicate.
    duplicates += !fields.emplace(n, seen{p, r, c}).second;
  }
};

// The checks work together. Equal counts plus every table name being found mean that visit passes
// no extra name, given that the table has no repeats.
TEST(GameState, VisitNamesEveryGlobalWithItsShape) {
  GameState gs;
  recording_visitor rec;
  visit(gs, rec);
  EXPECT_EQ(rec.duplicates, 0);

  struct expected {
    const char* name;
    const void* where;
    int rows, cols;
  };
  // Arrays are listed by the address of their first element, as the visitor receives them.
  const expected table[] = {
      {"KEY_LEFT", &gs.KEY_LEFT, 1, 1}, {"KEY_RIGHT", &gs.KEY_RIGHT, 1, 1}, {"KEY_DOWN", &gs.KEY_DOWN, 1, 1},
      {"KEY_DDOWN", &gs.KEY_DDOWN, 1, 1}, {"KEY_JUMP", &gs.KEY_JUMP, 1, 1}, {"KEY_ATK", &gs.KEY_ATK, 1, 1},
      {"KEY_SWT", &gs.KEY_SWT, 1, 1}, {"KEY_SPECIAL", &gs.KEY_SPECIAL, 1, 1},
      {"interface_alpha", &gs.interface_alpha, 1, 1}, {"global_buttons", &gs.global_buttons, 1, 1},
      {"right", &gs.right, 1, 1}, {"Hero", &gs.Hero, 1, 1}, {"tipo2", &gs.tipo2, 1, 1},
      {"direzione", &gs.direzione, 1, 1}, {"startX", &gs.startX, 1, 1}, {"startY", &gs.startY, 1, 1},
      {"startVX", &gs.startVX, 1, 1}, {"startVY", &gs.startVY, 1, 1}, {"weapon", &gs.weapon, 1, 1},
      {"global_available_weapons", gs.global_available_weapons.data(), 1, 3},
      {"choosen_turret", &gs.choosen_turret, 1, 1}, {"global_choosen_level", &gs.global_choosen_level, 1, 1},
      {"last_room", &gs.last_room, 1, 1}, {"g_shake", &gs.g_shake, 1, 1}, {"money", &gs.money, 1, 1},
      {"global_available_level", gs.global_available_level.data(), 1, 6},
      {"global_unlocked_weapons", &gs.global_unlocked_weapons[0][0], 5, 8},
      {"global_turret", gs.global_turret.data(), 1, 8}, {"global_characters", gs.global_characters.data(), 1, 5},
      {"best_score", &gs.best_score[0][0], 5, 5}, {"score_char", &gs.score_char[0][0], 5, 5},
      {"music_on", &gs.music_on, 1, 1}, {"sfx_on", &gs.sfx_on, 1, 1}, {"scale", &gs.scale, 1, 1},
      {"offset_x", &gs.offset_x, 1, 1}, {"offset_y", &gs.offset_y, 1, 1}, {"interfacex", &gs.interfacex, 1, 1},
      {"interfacey", &gs.interfacey, 1, 1}, {"wd", &gs.wd, 1, 1}, {"ht", &gs.ht, 1, 1}, {"disx", &gs.disx, 1, 1},
      {"disy", &gs.disy, 1, 1}, {"standardx", &gs.standardx, 1, 1}, {"standardy", &gs.standardy, 1, 1},
      {"screen_X", &gs.screen_X, 1, 1}, {"screen_Y", &gs.screen_Y, 1, 1}, {"screen_zoom", &gs.screen_zoom, 1, 1},
      {"tipo", &gs.tipo, 1, 1}, {"SAVE_NAME", &gs.SAVE_NAME, 1, 1}, {"health", &gs.health, 1, 1},
      {"score", &gs.score, 1, 1},
  };
  EXPECT_EQ(rec.fields.size(), std::size(table));
  for (const expected& e : table) {
    SCOPED_TRACE(e.name);
    const auto it = rec.fields.find(e.name);
    // Must stop the test here, because the lines below read through the iterator.
    ASSERT_NE(it, rec.fields.end());
    // Comparing addresses catches swapped fields that name and shape cannot, such as startY passed
    // as "startX".
    EXPECT_EQ(it->second.where, e.where);
    EXPECT_EQ(std::make_pair(it->second.rows, it->second.cols), std::make_pair(e.rows, e.cols));
  }
}

}  // namespace
}  // namespace game
