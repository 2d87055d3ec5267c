// Death: falling out of the area, the reactor going with the hero, the death burst, the credits
// saved and the way to the scoreboard; and the special attack holding the death check off.
#include <gtest/gtest.h>

#include <cmath>

#include "art/registry.hpp"
#include "fixture.hpp"
#include "game/controls/special_button.hpp"
#include "game/core/save_file.hpp"
#include "game/core/screen_ids.hpp"
#include "game/heroes/die_character.hpp"
#include "game/heroes/hero_zeta.hpp"
#include "game/reactor/engine.hpp"

namespace game {
namespace {

using heroes::die_character;
using testing::hero_stage;
using testing::kFloorTop;
using testing::standing_y;

int reactors(hero_stage& s) { return s.w().count(eng::of<engine>()); }

TEST(Death, FallingBelowTheAreaKillsTheHeroAndTheReactorInTheSameFrame) {
  hero_stage s;
  s.spawn<engine>(400, 200);
  auto& h = s.hero(100, 250);  // no ground anywhere
  const eng::handle hero = h.self();
  s.gs().KEY_RIGHT = 1;
  int frame = 0;
  while (s.gs().health > 0 && frame < 100) {
    s.run();
    ++frame;
  }
  ASSERT_LT(frame, 100);
  EXPECT_EQ(h.hit, 1);
  EXPECT_GT(h.y, testing::kStageH);
  EXPECT_NE(s.w().get(hero), nullptr);  // the death check of the next step takes it
  EXPECT_EQ(reactors(s), 1);
  s.run();
  EXPECT_EQ(s.w().get(hero), nullptr);
  EXPECT_EQ(reactors(s), 0);
  EXPECT_EQ(s.w().count(eng::of<die_character>()), 1);
}

TEST(Death, LosesTheWeaponAndElitasRocketAndRoll) {
  hero_stage s;
  s.gs().global_available_weapons = {4, 1, -1};
  auto& h = s.hero(100, 100);
  ASSERT_EQ(s.gs().weapon, 4);
  const eng::handle rocket = h.rocket, slash = h.slash;
  ASSERT_NE(s.w().get(rocket), nullptr);
  s.gs().health = 0;
  s.run();
  EXPECT_EQ(s.gs().weapon, 0);
  EXPECT_EQ(s.w().get(rocket), nullptr);
  EXPECT_EQ(s.w().get(slash), nullptr);  // both go with her, whether on or off
}

TEST(Death, TheBurstPlaysThenFifteenFramesLaterTheCreditsAreSavedAndTheScoreboardFollows) {
  hero_stage s;
  s.floor();
  ASSERT_TRUE(save_init(s.gs(), s.storage, s.gs().SAVE_NAME));  // the file of an earlier launch
  s.storage.write_rooms.clear();
  s.gs().money = 4321;
  s.hero(100, standing_y(kFloorTop));
  s.gs().health = 0;
  s.run();  // the hero dies in this frame's step
  auto* burst = s.w().first_of<die_character>();
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(burst->sprite_index, art::pic("sp_elita_die"));
  const int frames = s.w().sprites()[static_cast<std::size_t>(burst->sprite_index)].frames;
  const int burst_frames = static_cast<int>(std::lround(frames / 0.25));
  s.run(burst_frames - 1);  // the animation ends in the burst_frames-th frame from the death
  EXPECT_FALSE(burst->visible);
  s.run(14);
  EXPECT_EQ(s.w().room(), testing::kHeroScreen);
  EXPECT_TRUE(s.storage.write_rooms.empty());
  s.run();
  EXPECT_EQ(s.w().room(), room_score);
  ASSERT_FALSE(s.storage.write_rooms.empty());
  EXPECT_EQ(s.storage.write_rooms.front(), testing::kHeroScreen);  // saved by the burst, before leaving
  GameState loaded;
  set_startup_defaults(loaded);
  save_init(loaded, s.storage, loaded.SAVE_NAME);
  EXPECT_EQ(loaded.money, 4321);
}

// While the special attack runs the death check waits.
// Zeta's special runs 21 frames from the press; the death check waits for its end.
TEST(Death, NoDeathWhileTheSpecialRuns) {
  hero_stage s;
  s.gs().tipo2 = 1;
  s.spawn<special_button>(0, 0);
  auto& h = s.hero<heroes::Hero_zeta>(100, 100);
  const eng::handle hero = h.self();
  s.gs().KEY_SPECIAL = 1;
  s.gs().health = 0;
  s.run();
  s.gs().KEY_SPECIAL = 0;
  ASSERT_EQ(h.rolling, 1);
  s.run(20);
  ASSERT_NE(s.w().get(hero), nullptr);
  EXPECT_EQ(h.rolling, 0);
  s.run();
  EXPECT_EQ(s.w().get(hero), nullptr);
}

}  // namespace
}  // namespace game
