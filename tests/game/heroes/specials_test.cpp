// The special button's charge and the heroes' specials: refill times and the ready chime, a
// press on the frame the charge fills, how long each special runs and what it does meanwhile,
// and Nick's shield.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/registry.hpp"
#include "fixture.hpp"
#include "game/controls/special_button.hpp"
#include "engine/field_lookup.hpp"
#include "game/heroes/attachments.hpp"
#include "game/heroes/special_rows.hpp"
#include "game/heroes/hero_neva.hpp"
#include "game/heroes/hero_nick.hpp"
#include "game/heroes/hero_oni.hpp"
#include "game/heroes/hero_zeta.hpp"
#include "game/weapons/special_beam.hpp"
#include "game/weapons/special_megabomb.hpp"
#include "game/weapons/special_spark.hpp"
#include "game/weapons/special_star.hpp"

namespace game::testing {
namespace {

using heroes::hero;

struct special_stage : hero_stage {
  explicit special_stage(int tipo2 = 0) {
    gs().tipo2 = tipo2;
    button = &spawn<special_button>(0, 0);
  }
  // The key as the sampler leaves it for one frame.
  void press() {
    gs().KEY_SPECIAL = 1;
    run();
    gs().KEY_SPECIAL = 0;
  }
  bool started(std::string_view sound) {
    for (eng::sound_id id : w().sound().started_this_frame())
      if (w().sound().table()[static_cast<std::size_t>(id)].name == sound) return true;
    return false;
  }
  template <class T>
  int count() {
    return w().count(eng::of<T>());
  }
  // A floor walled in on both sides, so a rolling hero stays on it.
  void pen() {
    floor();
    ground<heroes::Block>(0, 0, 16, kFloorTop);
    ground<heroes::Block>(kStageW - 16, 0, 16, kFloorTop);
  }
  special_button* button = nullptr;
};

// Any hero type by its index, standing on the floor.
hero& hero_of(special_stage& s, int tipo2, double x = 200) {
  const double y = standing_y(kFloorTop);
  switch (tipo2) {
    case 1: return s.hero<heroes::Hero_zeta>(x, y);
    case 2: return s.hero<heroes::Hero_Neva>(x, y);
    case 3: return s.hero<heroes::Hero_Oni>(x, y);
    case 4: return s.hero<heroes::Hero_Nick>(x, y);
    default: return s.hero<heroes::Hero_elita>(x, y);
  }
}

struct hero_case {
  int tipo2;
  int chime_after;  // frames from use to the ready chime
  int ready_after;  // frames from use to a full charge
  int lasts;        // frames the special runs, the press frame included
  int invincible;   // held through the special, then counted down
  const char* trigger_sound;  // "" for none
};
const hero_case kHeroes[] = {
    {0, 240, 250, 75, 20, "sound_rolling_flame"}, {1, 300, 314, 21, 10, ""},
    {2, 240, 250, 48, 10, "sound_mega_cannon"},   {3, 240, 250, 21, 10, ""},
    {4, 300, 314, 48, 10, "sound_mega_cannon"},
};

class EachHero : public ::testing::TestWithParam<hero_case> {};

// Full at the start; used, it chimes and refills at the hero's rate; a press while it charges
// does nothing and costs nothing.
TEST_P(EachHero, TheButtonRefillsAtTheHerosRate) {
  const hero_case& c = GetParam();
  special_stage s(c.tipo2);
  s.pen();
  hero& h = hero_of(s, c.tipo2);
  EXPECT_EQ(s.button->frame, 25);
  s.press();
  ASSERT_EQ(h.rolling, 1);
  EXPECT_EQ(s.button->frame, 0);
  EXPECT_EQ(s.started(c.trigger_sound), *c.trigger_sound != 0);
  int chimed = -1, full = -1;
  for (int f = 1; f <= c.ready_after + 1 && full < 0; ++f) {
    if (f == c.ready_after / 2) {
      const eng::real before = s.button->frame;
      s.press();
      EXPECT_EQ(h.rolling, 0) << "a press while charging starts nothing";
      EXPECT_GT(s.button->frame, before) << "and does not empty the charge";
    } else {
      s.run();
    }
    if (s.started("sound_mega_ready")) chimed = f;
    if (s.button->frame == 25) full = f;
  }
  EXPECT_EQ(chimed, c.chime_after);
  EXPECT_EQ(full, c.ready_after);
  s.press();
  EXPECT_EQ(h.rolling, 1) << "ready again";
}

// The special runs its frames from the press, the hero invincible all through; then normal
// control resumes with that invincibility counting down.
TEST_P(EachHero, TheSpecialRunsItsFramesInvincible) {
  const hero_case& c = GetParam();
  special_stage s(c.tipo2);
  s.pen();
  hero& h = hero_of(s, c.tipo2);
  h.image_alpha = 0;
  s.press();
  EXPECT_EQ(h.image_alpha, 1);
  int ran = 1;
  while (h.rolling == 1 && ran < 200) {
    EXPECT_EQ(h.invincible, c.invincible) << "frame " << ran;
    s.run();
    ++ran;
  }
  EXPECT_EQ(ran, c.lasts);
  EXPECT_EQ(h.invincible, c.invincible);
  s.run();
  EXPECT_EQ(h.invincible, c.invincible - 1);
}

INSTANTIATE_TEST_SUITE_P(Specials, EachHero, ::testing::ValuesIn(kHeroes), [](const auto& i) {
  return std::string(heroes::special_of(i.param.tipo2).hero);
});

// The hero reads the charge before the button adds to it. A press on the frame it fills up
// (read as 24.9, or 25.04 before it is clipped) starts nothing, so the charge must stay full
// for the next press instead of being spent on nothing.
TEST(SpecialButton, APressOnTheFrameTheChargeFillsKeepsIt) {
  struct fill_case {
    int tipo2;
    double charge;
  };
  for (const fill_case c : {fill_case{0, 24.9}, fill_case{1, 24.96 + 0.08}}) {
    SCOPED_TRACE(c.charge);
    special_stage s(c.tipo2);
    s.floor();
    hero& h = hero_of(s, c.tipo2);
    s.button->frame = c.charge;
    s.press();
    EXPECT_EQ(h.rolling, 0);
    EXPECT_EQ(s.button->frame, 25);
    EXPECT_FALSE(s.started("sound_rolling_flame"));
    s.press();
    EXPECT_EQ(h.rolling, 1);
    EXPECT_EQ(s.button->frame, 0);
  }
}

// The hero's height over a special, one per frame from the press.
std::vector<double> track(special_stage& s, hero& h, int frames) {
  std::vector<double> at;
  s.press();
  for (int f = 0; f < frames; ++f) {
    at.push_back(h.y);
    s.run();
  }
  return at;
}

TEST(Specials, ZetaHangsInTheAirAndThrowsFourSparksOnHerSeventhFrame) {
  special_stage s(1);
  hero& h = s.hero<heroes::Hero_zeta>(200, 100);  // no ground
  h.vsp = 5;
  std::vector<int> sparks;
  s.press();
  sparks.push_back(s.count<weapons::mega_spark>());
  for (int f = 1; f < 21; ++f) {
    EXPECT_EQ(h.y, 100) << "frame " << f;
    s.run();
    sparks.push_back(s.count<weapons::mega_spark>());
  }
  EXPECT_EQ(h.rolling, 0);
  EXPECT_EQ(h.vsp, 0);
  EXPECT_EQ(sparks[5], 0);
  EXPECT_EQ(sparks[6], 4);
  s.run(2);  // gravity comes after the move: the first free frame still stands
  EXPECT_GT(h.y, 100) << "falls again after the special";
}

// Backwards 7 px a frame for ten frames unless a wall is within 8 px behind; the stars fly
// either way, three on the third frame and two on the eleventh.
TEST(Specials, OniDashesBackUnlessAWallIsBehindAndThrowsHisStarsRegardless) {
  for (const bool wall : {false, true}) {
    SCOPED_TRACE(wall);
    special_stage s(3);
    s.floor();
    hero& h = hero_of(s, 3, 300);
    if (wall) s.ground<heroes::Block>(300 - kHalfWidth - 8, 0, 8, kFloorTop);  // flush behind him
    std::vector<int> stars;
    s.press();
    stars.push_back(s.count<weapons::big_star>());
    for (int f = 1; f < 21; ++f) {
      s.run();
      stars.push_back(s.count<weapons::big_star>());
    }
    EXPECT_EQ(h.x, wall ? 300 : 300 - 70);
    EXPECT_EQ(stars[1], 0);
    EXPECT_EQ(stars[2], 3);
    EXPECT_EQ(stars[10], 5);
    EXPECT_EQ(h.sprite_index, art::pic("sp_oni_brake"));
  }
}

// Grounded, the hover rises 6 px on each of two frames (the frame after still counts as
// grounded), then sinks 0.2 a frame; started in the air it first rises 7.8.
TEST(Specials, NevaAndNickHoverAndFireOnTheirFrames) {
  special_stage s(2);
  s.floor();
  hero& neva = hero_of(s, 2);
  s.run();  // standing
  const double y0 = neva.y;
  const auto ys = track(s, neva, 12);
  EXPECT_DOUBLE_EQ(ys[0], y0 - 6);
  EXPECT_DOUBLE_EQ(ys[1], y0 - 12);
  EXPECT_NEAR(ys[2], y0 - 11.8, 1e-9);
  EXPECT_NEAR(ys[11], y0 - 12 + 0.2 * 10, 1e-9);
  EXPECT_EQ(s.count<weapons::neva_beam>(), 1);

  special_stage a(4);
  hero& nick = a.hero<heroes::Hero_Nick>(200, 100);
  std::vector<int> bombs;
  a.press();
  EXPECT_DOUBLE_EQ(nick.y, 100 - 7.8);
  for (int f = 1; f < 48; ++f) {
    bombs.push_back(a.count<weapons::nic_megabomb>());
    a.run();
  }
  const std::vector<int> at{bombs[7], bombs[8], bombs[17], bombs[18], bombs[27], bombs[28], bombs[37], bombs[38]};
  EXPECT_EQ(at, (std::vector<int>{0, 1, 1, 2, 2, 3, 3, 4}));
}

// She leaps (first up 6.9: gravity comes before the move) at 6 px a frame, her slasher on; a
// wall turns her round; the roll leaves fire on the ground every fifth frame; the slasher is
// off again when she stops.
TEST(Specials, ElitaRollsInFlamesAndBouncesOffAWall) {
  special_stage s(0);
  s.floor();
  s.ground<heroes::Block>(300, 0, 20, kStageH);
  hero& h = hero_of(s, 0, 200);
  const double y0 = h.y;
  auto* slash = s.w().get(static_cast<heroes::Hero_elita&>(h).slash);
  ASSERT_NE(slash, nullptr);
  s.press();
  EXPECT_DOUBLE_EQ(h.y, y0 - 6.9);
  EXPECT_EQ(h.x, 206);
  EXPECT_TRUE(slash->active());
  EXPECT_EQ(h.sprite_index, art::pic("sp_elita_roll"));
  EXPECT_EQ(s.count<heroes::Hero_elita>(), 1);
  const int fire = s.w().types().find("part_fire");
  ASSERT_GE(fire, 0);
  EXPECT_GE(s.w().count(eng::type_kind(fire)), 1);
  int turned = -1, tails = 0;
  for (int f = 1; f < 75; ++f) {
    s.run();
    if (turned < 0 && h.facing() < 0) turned = f;
    tails = std::max(tails, s.w().count(eng::type_kind(s.w().types().find("flame_tail"))));
  }
  EXPECT_GT(turned, 0) << "turned back from the wall";
  EXPECT_LT(h.hsp, 0);
  EXPECT_GT(tails, 0);
  EXPECT_EQ(h.rolling, 0);
  EXPECT_FALSE(slash->active());
}

// The shield is up only in frames that begin with Nick ducking, 22 px in front of him; an
// enemy shot that touches it ends, and he parries for 0.4 s.
TEST(Specials, NicksShieldStandsAheadAndParries) {
  special_stage s(4);
  s.floor();
  auto& nick = static_cast<heroes::Hero_Nick&>(hero_of(s, 4));
  auto* shield = s.w().get_as<heroes::shield_nick>(nick.shieldx);
  ASSERT_NE(shield, nullptr);
  nick.set_facing(-1);
  s.run();
  EXPECT_FALSE(shield->active());
  s.gs().KEY_DOWN = 1;
  s.run(2);
  ASSERT_TRUE(shield->active());
  EXPECT_EQ(shield->x, nick.x - 22);
  EXPECT_EQ(shield->y, nick.y);

  // An enemy shot flying at him from the side he faces.
  eng::instance* shot = s.w().create(s.w().types().find("bullet_gunner1"), nick.x - 80, nick.y);
  ASSERT_TRUE(eng::set_number_field(*shot, "vel", 8));
  const eng::handle flying = shot->self();
  const double health = s.gs().health;
  int frames = 0;
  while (nick.parry == 0 && frames < 20) {
    s.run();
    ++frames;
  }
  ASSERT_EQ(nick.parry, 12);
  EXPECT_EQ(s.w().get(flying) ? eng::number_field(*shot, "duration") : 0, 0) << "spent on the shield";
  s.run();
  EXPECT_EQ(s.w().get(flying), nullptr);
  EXPECT_EQ(s.gs().health, health) << "no damage";
  EXPECT_EQ(nick.parry, 11);
  std::vector<std::string> pics{nick.sprite_index == art::pic("sp_nic_parry") ? "parry" : "shield"};
  for (int f = 0; f < 11; ++f) {
    s.run();
    pics.push_back(nick.sprite_index == art::pic("sp_nic_parry") ? "parry" : "shield");
  }
  EXPECT_EQ(nick.parry, 0);
  EXPECT_EQ(pics.front(), "parry");
  EXPECT_EQ(pics[10], "parry");
  EXPECT_EQ(pics[11], "shield") << "the parry picture shows while parry counts down from 11 to 1";

  s.gs().health = 0;
  s.gs().KEY_DOWN = 0;
  const eng::handle gone = nick.shieldx;
  s.run();
  EXPECT_EQ(s.w().get(gone), nullptr) << "the shield goes with him";
}

}  // namespace
}  // namespace game::testing
