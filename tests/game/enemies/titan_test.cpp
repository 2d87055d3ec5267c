// The titan: the beam counter that runs even with no hero, the trigger's band and side, a hit
// turning it only between sweeps, the hitbox's widths over a sweep, the beam's cone and strike,
// and what the beam costs the reactor.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "game/enemies/titan.hpp"
#include "vehicle_stage.hpp"

namespace game::testing {
namespace {

using enemies::enemy;

enemy& titan(enemy_stage& s, double x) { return stand(s, "titan", x); }

eng::instance& box_of(enemy_stage& s, enemy& t) { return *s.w().get(t.dmspy); }

TEST(Titan, ItsBeamCounterRunsDownWithNoHeroWhileItStandsStill) {
  enemy_stage s;
  s.floor();
  enemy& t = titan(s, 240);
  s.run(5);
  EXPECT_EQ(number(t, "timer1"), 35);
  EXPECT_EQ(number(t, "timer2"), 50);
  EXPECT_DOUBLE_EQ(t.x, 240);
}

TEST(Titan, DecidesThenWalksOnItsFlagsFromTheNextStep) {
  enemy_stage s;
  s.floor();
  s.hero(60);
  enemy& t = titan(s, 300);
  eng::set_number_field(t, "timer2", 1000);
  s.run();  // decide: a walk state, the flags not yet raised
  const int walk = static_cast<int>(number(t, "stato"));
  EXPECT_TRUE(walk == 2 || walk == 3) << walk;
  EXPECT_DOUBLE_EQ(t.x, 300);
  EXPECT_EQ(number(t, "LEFT") + number(t, "RIGHT"), 0);
  s.run();
  EXPECT_EQ(number(t, "LEFT"), walk == 2 ? 1 : 0);
  EXPECT_EQ(number(t, "RIGHT"), walk == 3 ? 1 : 0);
  EXPECT_DOUBLE_EQ(t.x, walk == 3 ? 301 : 299);
  EXPECT_EQ(t.facing(), walk == 3 ? 1 : -1);
}

struct trigger_case {
  double dy;    // target above (+) or below (−)
  double side;  // ahead (+) or behind (−)
  bool fires;
};
class TitanTrigger : public ::testing::TestWithParam<trigger_case> {};

TEST_P(TitanTrigger, FiresAtATargetAheadWithinFortyPixels) {
  const trigger_case& c = GetParam();
  enemy_stage s;
  s.floor();
  s.hero(460);  // farther than the target below, which the titan picks
  enemy& t = titan(s, 240);
  eng::set_number_field(t, "timer1", 0);
  eng::set_number_field(t, "timer2", 0);
  eng::set_number_field(t, "stato", 3);
  s.spawn("turret_new", 240 + c.side * 100, t.y - c.dy);
  s.run();
  EXPECT_EQ(number(t, "stato"), c.fires ? 1 : 3);
  EXPECT_EQ(number(t, "timer2"), c.fires ? 50 : 0);
  EXPECT_EQ(s.started("snd_laser_t"), c.fires);
  if (!c.fires) return;
  s.run();  // the beam starts and it heads for the hero
  EXPECT_EQ(number(t, "timer1"), 40);
  EXPECT_EQ(number(t, "stato"), 3);
  EXPECT_EQ(number(t, "timer2"), 49);
}

INSTANTIATE_TEST_SUITE_P(Band, TitanTrigger,
                         ::testing::Values(trigger_case{40, 1, true}, trigger_case{41, 1, false},
                                           trigger_case{-40, 1, true}, trigger_case{-41, 1, false},
                                           trigger_case{0, -1, false}));

struct turn_case {
  int timer1;  // before the frame: its step takes one off before the hit lands
  bool turns;
};
class TitanHit : public ::testing::TestWithParam<turn_case> {};

TEST_P(TitanHit, AHitTurnsItToTheHeroOnlyBetweenSweeps) {
  enemy_stage s;
  s.floor();
  s.hero(60);
  enemy& t = titan(s, 300);
  t.hp = 100;
  eng::set_number_field(t, "timer1", GetParam().timer1);
  eng::set_number_field(t, "stato", 3);
  s.shot<test_piercing>(t.x, t.y, 1, 50);
  s.run();
  EXPECT_DOUBLE_EQ(t.hp, 99);
  EXPECT_EQ(number(t, "stato"), GetParam().turns ? 2 : 3);
}

INSTANTIATE_TEST_SUITE_P(Beam, TitanHit, ::testing::Values(turn_case{10, false}, turn_case{2, false}, turn_case{1, true},
                                                         turn_case{0, true}));

TEST(TitanBeam, TheHitboxWidensOnTheListedFramesAndSnapsBackWhenTheBeamEnds) {
  for (int facing : {1, -1}) {
    enemy_stage s;
    s.floor();
    s.hero(facing > 0 ? 460 : 20);  // far off on the side it faces: it walks on that way
    enemy& t = titan(s, 240);
    t.set_facing(facing);
    eng::set_number_field(t, "stato", 1);  // fire: the sweep starts on its next step
    eng::set_number_field(t, "timer2", 1000);
    eng::instance& box = box_of(s, t);
    double want = 0;
    for (int f = 1; f <= 45; ++f) {
      s.run();
      const int timer1 = static_cast<int>(number(t, "timer1"));
      if (f == 1) {
        EXPECT_EQ(timer1, 40);
      }
      ASSERT_EQ(t.facing(), facing);
      const auto* wd = std::ranges::find(enemies::kBeamWidths, timer1, &enemies::beam_width::timer1);
      if (wd != enemies::kBeamWidths.end()) want = wd->factor;
      const double xs = timer1 > 0 ? want * facing : facing;
      EXPECT_DOUBLE_EQ(box.image_xscale, xs) << "facing " << facing << ", timer1 " << timer1;
      EXPECT_DOUBLE_EQ(box.image_yscale, 2);
      EXPECT_DOUBLE_EQ(box.y, t.y + 4);
      EXPECT_DOUBLE_EQ(box.x, t.x);
    }
    EXPECT_EQ(number(t, "timer1"), 0);
  }
}

TEST(TitanBeam, ConeAndStrikeFollowTheBeamsFoot) {
  enemy_stage s;
  s.floor();
  enemy& t = titan(s, 240);
  t.set_facing(-1);
  eng::set_number_field(t, "timer1", 31);
  s.run();  // 30 left: the foot is 40 px ahead
  const double foot = t.x - 40;
  const eng::sprite_id blast = art::pic("sp_titan_blast");
  const eng::draw_cmd* strike = nullptr;
  double green_l = 1e9, green_r = -1e9, yellow_l = 1e9, yellow_r = -1e9, top = 1e9, bottom = -1e9;
  for (const eng::draw_cmd& c : s.w().draws().cmds()) {
    if (c.sprite == blast && c.kind == eng::draw_kind::sprite) strike = &c;
    if (c.kind != eng::draw_kind::rect) continue;
    EXPECT_FLOAT_EQ(c.alpha, 0.5f);
    top = std::min(top, static_cast<double>(c.y));
    bottom = std::max(bottom, static_cast<double>(c.y2));
    if (c.tint == eng::rgb{0, 128, 0}) {
      green_l = std::min(green_l, static_cast<double>(c.x));
      green_r = std::max(green_r, static_cast<double>(c.x2));
    } else if (c.tint == eng::rgb{255, 255, 0}) {
      yellow_l = std::min(yellow_l, static_cast<double>(c.x));
      yellow_r = std::max(yellow_r, static_cast<double>(c.x2));
    }
  }
  ASSERT_NE(strike, nullptr);
  EXPECT_FLOAT_EQ(strike->x, static_cast<float>(foot - 3));
  EXPECT_FLOAT_EQ(strike->y, static_cast<float>(t.y + 39));
  EXPECT_EQ(strike->frame, 30 % 8);
  // Corners (x + 4f, y − 25), (x ∓ 9 + s, y + 38), (x ± 11 + s, y + 38) mirrored to the left.
  EXPECT_NEAR(top, t.y - 25, 1);
  EXPECT_NEAR(bottom, t.y + 38, 1e-3);
  EXPECT_NEAR(green_l, foot - 9, 0.5);
  EXPECT_NEAR(green_r, t.x - 4, 0.5);  // the head, at the top row
  EXPECT_NEAR(yellow_l, foot - 11, 0.5);
  EXPECT_LT(yellow_r, t.x);
  s.run(30);
  for (const eng::draw_cmd& c : s.w().draws().cmds()) EXPECT_NE(c.kind, eng::draw_kind::rect) << "beam over";
}

TEST(TitanBeam, CostsAReactorItStandsOnThreeEveryFortyOneFrames) {
  enemy_stage s;
  s.floor();
  engine& r = s.reactor(240);
  titan(s, 240);
  std::vector<int> hurt;
  double health = s.gs().health;
  for (int f = 1; f <= 130; ++f) {
    s.run();
    if (s.gs().health != health) {
      EXPECT_DOUBLE_EQ(health - s.gs().health, 3) << "frame " << f;
      EXPECT_EQ(r.hit, 41);  // set in this frame's contact
      hurt.push_back(f);
      health = s.gs().health;
    }
  }
  ASSERT_EQ(hurt.size(), 4u);
  for (std::size_t i = 1; i < hurt.size(); ++i) EXPECT_EQ(hurt[i] - hurt[i - 1], 41);
}

}  // namespace
}  // namespace game::testing
