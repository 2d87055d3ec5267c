// Putting the hero into the stage: the generator, the values a new hero starts with, the advert
// on phones, and what Elita and Nick carry.
#include <gtest/gtest.h>

#include <string>

#include "art/registry.hpp"
#include "fixture.hpp"
#include "game/weapons/slasher.hpp"
#include "game/heroes/attachments.hpp"
#include "game/heroes/generator_hero.hpp"
#include "game/heroes/hero_nick.hpp"

namespace game {
namespace {

using testing::hero_stage;
using testing::kFloorTop;
using testing::standing_y;

// One row per hero: the tipo2 value put in the game state, then the type name and the standing
// picture the created hero must report.
struct generator_case {
  int tipo2;
  const char* type;
  const char* stand;
};

class Generator : public ::testing::TestWithParam<generator_case> {};

// No frame is run after the spawn, so everything checked here must already hold when spawn
// returns: the hero exists, the generator is gone and the view is placed. The seeded values differ
// from the expected ones where it matters, so a value that is merely left alone fails.
TEST_P(Generator, CreatesTheChosenHeroAndGoes) {
  const generator_case& c = GetParam();
  hero_stage s;
  GameState& g = s.gs();
  g.tipo2 = c.tipo2;
  g.direzione = -1;
  g.startVX = 48;
  g.startVY = 7;
  // Starts low so that the 24 expected below proves a refill; the old health is not carried over.
  g.health = 3;
  // The first entry, 2, becomes the current weapon, while wep is the position in this loadout and
  // so starts at 0.
  g.global_available_weapons = {2, 5, -1};
  s.spawn<heroes::generator_hero>(96, 216);
  EXPECT_EQ(s.w().count(eng::of<heroes::generator_hero>()), 0);
  // The cast gives null both for a dead handle and for an instance that is no hero, so the
  // assertion below covers both before h is used.
  auto* h = dynamic_cast<heroes::hero*>(s.w().get(g.Hero));
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->type_name(), c.type);
  EXPECT_TRUE(h->is_a(family(fam::player)));
  EXPECT_TRUE(h->is_a(family(fam::target)));
  EXPECT_EQ(h->x, 96);
  EXPECT_EQ(h->y, 216);
  EXPECT_EQ(h->facing(), -1);
  EXPECT_EQ(s.w().view().x, 48);
  EXPECT_EQ(s.w().view().y, 7);
  EXPECT_EQ(g.health, 24);
  EXPECT_EQ(g.weapon, 2);
  EXPECT_EQ(h->wep, 0);
  EXPECT_EQ(h->sprite_index, art::pic(c.stand));
  EXPECT_EQ(h->image_speed, 0.5);
  EXPECT_EQ(h->walksp, 4);
  EXPECT_EQ(h->jumpsp, -12);
  EXPECT_EQ(h->grav, 1.1);
}

INSTANTIATE_TEST_SUITE_P(Heroes, Generator,
                         ::testing::Values(generator_case{0, "Hero_elita", "sp_elita_stand"},
                                           generator_case{1, "Hero_zeta", "sp_zeta_stand"},
                                           generator_case{2, "Hero_Neva", "sp_neva_stand"},
                                           generator_case{3, "Hero_Oni", "sp_oni_stand"},
                                           generator_case{4, "Hero_Nick", "sp_nic_stand"}),
                         [](const auto& i) { return std::string(i.param.type); });

struct advert_case {
  const char* name;
  eng::platform_kind kind;
  int loads;
};

class HeroAdvert : public ::testing::TestWithParam<advert_case> {};

// The platform is given to the stage before the hero exists, and the loads are counted straight
// after creation, without running a frame.
TEST_P(HeroAdvert, ANewHeroLoadsAnAdvertOnPhonesOnly) {
  hero_stage s(GetParam().kind);
  s.hero(100, 100);
  EXPECT_EQ(s.calls.count("adverts", "load"), GetParam().loads);
}

INSTANTIATE_TEST_SUITE_P(Platforms, HeroAdvert,
                         ::testing::Values(advert_case{"android", eng::platform_kind::android, 1},
                                           advert_case{"ios", eng::platform_kind::ios, 1},
                                           advert_case{"desktop", eng::platform_kind::desktop, 0}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(Elita, CarriesHerRocketAndRollSwitchedOffAndPointingBack) {
  hero_stage s;
  auto& h = s.hero(100, 100);
  auto* rocket = s.w().get_as<heroes::shape_rocket>(h.rocket);
  auto* slash = dynamic_cast<weapons::slasher*>(s.w().get(h.slash));
  ASSERT_NE(rocket, nullptr);
  ASSERT_NE(slash, nullptr);
  EXPECT_FALSE(rocket->active());
  EXPECT_FALSE(slash->active());
  // The links run both ways: the hero holds a handle to each attachment, and each attachment's ref
  // holds the hero's.
  EXPECT_EQ(rocket->ref, h.self());
  EXPECT_EQ(slash->ref, h.self());
  EXPECT_EQ(slash->sprite_index, art::pic("sp_elita_roll"));
  EXPECT_TRUE(slash->is_a(family(fam::slasher)));
}

struct elita_pose_case {
  int weapon;
  const char* stand;
  const char* run;
  const char* jump;
};

class ElitaPoses : public ::testing::TestWithParam<elita_pose_case> {};

TEST_P(ElitaPoses, TheArmRocketSlotSwapsStandRunAndJump) {
  const elita_pose_case& c = GetParam();
  hero_stage s;
  s.floor();
  // Set before the hero is created, because the current weapon comes from the first entry.
  s.gs().global_available_weapons = {c.weapon, -1, -1};
  auto& h = s.hero(100, standing_y(kFloorTop));
  s.run();
  EXPECT_EQ(h.sprite_index, art::pic(c.stand));
  s.gs().KEY_RIGHT = 1;
  s.run();
  EXPECT_EQ(h.sprite_index, art::pic(c.run));
  // Right is still held here, so the jump picture has to win over the running one. Three frames
  // give her time to leave the floor.
  s.gs().KEY_JUMP = 1;
  s.run(3);
  EXPECT_EQ(h.sprite_index, art::pic(c.jump));
}

INSTANTIATE_TEST_SUITE_P(Slots, ElitaPoses,
                         ::testing::Values(elita_pose_case{0, "sp_elita_stand", "sp_elita_run", "sp_elita_jump"},
                                           elita_pose_case{4, "sp_elita_stand2", "sp_elita_run2", "sp_elita_jump2"}));

// Nick has no duck: he raises his shield, shown as the parry pose for a moment after a parry, and
// the shield object is up exactly in the frames that begin with him behind it.
TEST(Nick, DucksBehindHisShieldWhichIsUpOnlyWhileHeDoes) {
  hero_stage s;
  s.floor();
  auto& h = s.hero<heroes::Hero_Nick>(100, standing_y(kFloorTop));
  auto* shield = s.w().get_as<heroes::shield_nick>(h.shieldx);
  ASSERT_NE(shield, nullptr);
  EXPECT_EQ(shield->ref, h.self());
  EXPECT_EQ(shield->image_speed, 0);
  s.gs().KEY_DOWN = 1;
  s.run();
  EXPECT_EQ(h.sprite_index, art::pic("sp_nic_shield"));
  EXPECT_FALSE(shield->active());  // this frame began standing
  s.run();
  EXPECT_TRUE(shield->active());
  // Set by hand in place of a real parry. It drops by one a frame, so the next frame ends with 2
  // and still shows the parry pose.
  h.parry = 3;
  s.run();
  EXPECT_EQ(h.parry, 2);
  EXPECT_EQ(h.sprite_index, art::pic("sp_nic_parry"));
  EXPECT_TRUE(shield->active());
  s.gs().KEY_DOWN = 0;
  // From 2 the count reaches 0 in two frames; the third shows that it stops there, and leaves time
  // for the shield, which follows the pose a frame late, to go down.
  s.run(3);
  EXPECT_EQ(h.parry, 0);
  EXPECT_EQ(h.sprite_index, art::pic("sp_nic_stand"));
  EXPECT_FALSE(shield->active());
}

}  // namespace
}  // namespace game
