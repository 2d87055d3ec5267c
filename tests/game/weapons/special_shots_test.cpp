// The specials' shots: the beam's 35 frames in which it hurts, the spark's flight and throttle,
// the star's double count, the bomb's hops, wall flip, enemy hit and burst, and the pause
// family freezing all four.
#include <gtest/gtest.h>

#include <vector>

#include "engine/field_lookup.hpp"
#include "game/controls/special_button.hpp"
#include "game/heroes/hero_neva.hpp"
#include "game/weapons/special_beam.hpp"
#include "game/weapons/special_megabomb.hpp"
#include "game/weapons/special_spark.hpp"
#include "game/weapons/special_star.hpp"
#include "shot_fixture.hpp"

namespace game::testing {
namespace {

using weapons::big_star;
using weapons::mega_spark;
using weapons::neva_beam;
using weapons::nic_megabomb;

// What an enemy held in place loses on each frame while the shot runs its course.
template <class Shot>
std::vector<double> losses(shot_stage& s, enemies::enemy& d, int frames) {
  std::vector<double> lost;
  for (int f = 0; f < frames; ++f) {
    const double before = d.hp;
    s.run();
    lost.push_back(before - d.hp);
  }
  return lost;
}

// An enemy in the beam loses 1 on each of its 35 frames, the frame Neva makes it in included;
// the beam keeps to her height (8 px above), not to her x, and grows to 12 times its width
// toward her facing.
TEST(SpecialShots, TheBeamHurtsEveryFrameForThirtyFiveFramesAndFollowsItsOwnersHeight) {
  for (const int facing : {1, -1}) {
    SCOPED_TRACE(facing);
    shot_stage s;
    s.floor();
    auto& neva = s.hero<heroes::Hero_Neva>(240, standing_y(kFloorTop));
    neva.set_facing(facing);
    // A pen on a ledge at Neva's chest keeps the drone where the beam, at its first and
    // smallest, reaches it.
    const double at = 240 + facing * 45, ledge = kFloorTop - 29;
    s.ground<heroes::Block>(at - 20, ledge, 40, 8);
    s.ground<heroes::Block>(at - 20, ledge - 40, 8, 40);
    s.ground<heroes::Block>(at + 12, ledge - 40, 8, 40);
    enemies::enemy& d = s.drone(at, ledge - 11);
    s.run();
    s.gs().KEY_SPECIAL = 1;
    s.spawn<special_button>(0, 0);
    s.run();
    s.gs().KEY_SPECIAL = 0;
    ASSERT_EQ(neva.rolling, 1);
    const auto lost = losses<neva_beam>(s, d, 48);
    int hurt = 0, first = -1;
    for (std::size_t f = 0; f < lost.size(); ++f)
      if (lost[f] == 1) {
        ++hurt;
        if (first < 0) first = static_cast<int>(f);
      }
    // Made at half its width facing right, a beam turned left covers its muzzle only from its
    // second frame on.
    EXPECT_EQ(first, facing > 0 ? 7 : 8) << "the beam comes on Neva's ninth frame";
    EXPECT_EQ(hurt, facing > 0 ? 35 : 34);
    EXPECT_EQ(s.w().count(eng::of<neva_beam>()), 0);

    auto* b2 = s.w().create<neva_beam>(100, 0);
    b2->direct = facing;
    b2->ref = neva.self();
    s.w().deactivate(neva);
    neva.x = 10;
    neva.y = 60;
    s.run(14);
    EXPECT_EQ(b2->x, 100);
    EXPECT_EQ(b2->y, 52);
    EXPECT_EQ(b2->image_xscale, 12.5 * facing);
    EXPECT_EQ(b2->image_yscale, 1);
    EXPECT_EQ(b2->extend, 14 * facing);
  }
}

// Its light swells to the last frame of its animation, winds back in the last ten frames and
// then fades out.
TEST(SpecialShots, TheBeamWindsDownAndFadesInItsLastTenFrames) {
  shot_stage s;
  auto* beam = s.w().create<neva_beam>(100, 100);
  const double last = beam->image_number() - 1;
  std::vector<double> alfa, counter;
  for (int f = 0; f < 34; ++f) {
    s.run();
    alfa.push_back(beam->alfa);
    counter.push_back(beam->frame_counter);
  }
  EXPECT_EQ(counter[23], last);
  EXPECT_LT(counter[24], last);
  EXPECT_EQ(alfa[24], 1);
  EXPECT_EQ(counter[33], 0);
  EXPECT_LE(alfa[33], 0);
}

// 44 frames of flight, then it stops and fades out in 20; in continuous contact 4 on every
// second frame; never mirrored.
TEST(SpecialShots, TheSparkFliesFortyFourFramesHurtingEverySecondFrameThenFades) {
  shot_stage s;
  auto* fly = s.w().create<mega_spark>(100, 100);
  fly->vel = -21;
  enemies::enemy& d = s.drone(300, 200);
  auto* still = s.w().create<mega_spark>(300, 200);
  still->vel = 0;
  const auto lost = losses<mega_spark>(s, d, 46);
  EXPECT_EQ(fly->x, 100 - 21 * 44);
  EXPECT_EQ(fly->image_xscale, 1);
  EXPECT_EQ(std::vector<double>(lost.begin(), lost.begin() + 6), (std::vector<double>{4, 0, 4, 0, 4, 0}));
  EXPECT_EQ(lost[44], 0) << "a stopped spark deals nothing";
  EXPECT_LT(fly->image_alpha, 1);
  s.run(17);
  EXPECT_EQ(s.w().count(eng::of<mega_spark>()), 2);
  s.run();
  EXPECT_EQ(s.w().count(eng::of<mega_spark>()), 0);
}

// While a hero exists the star's life runs down twice a frame: 13 steps. Without one it only
// counts down once a frame, for 25 frames, and never moves.
TEST(SpecialShots, TheStarCountsTwiceAFrameWhileAHeroExists) {
  struct star_case {
    bool hero;
    int steps, frames;
  };
  for (const star_case c : {star_case{true, 13, 13}, star_case{false, 0, 25}}) {
    SCOPED_TRACE(c.hero);
    shot_stage s;
    if (c.hero) s.w().deactivate(s.hero(400, 300));
    auto* star = s.w().create<big_star>(100, 100);
    star->vel = 15;
    star->y_spread = -10;
    const eng::handle h = star->self();
    int frames = 0, steps = 0;
    while (s.w().get(h) && frames < 40) {
      const double x = star->x;
      s.run();
      ++frames;
      if (s.w().get(h) && star->x != x) ++steps;
    }
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(steps + (c.hero ? 1 : 0), c.steps) << "the last step is made in the frame it goes";
  }
}

// Each floor bounce divides the bomb's bounce speed by 1.3 while it is below -1.5; from then on
// it hops the same. It flies 7 seconds and always bursts into enemy-only bolts.
TEST(SpecialShots, TheBombsHopsShrinkUntilSpeedBaseIsNoLongerBelowMinusOnePointFive) {
  shot_stage s;
  s.floor();
  s.wall(0, 16);
  s.wall(kStageW - 16, 16);
  auto* bomb = s.w().create<nic_megabomb>(200, 200);
  bomb->speed_x = 5;
  const eng::handle h = bomb->self();
  const double start = bomb->speed_base;
  EXPECT_TRUE(start == -7 || start == -6);
  std::vector<double> bases{start};
  int frames = 0;
  bool flipped = false;
  while (s.w().get(h)) {
    s.run();
    ++frames;
    if (!s.w().get(h)) break;
    if (bomb->speed_base != bases.back()) bases.push_back(bomb->speed_base);
    if (bomb->speed_x < 0) flipped = true;
  }
  EXPECT_EQ(frames, 209) << "removed once its 210 frames are no longer above 1";
  EXPECT_TRUE(flipped) << "turned back from a wall";
  ASSERT_GE(bases.size(), 3u);
  for (std::size_t i = 1; i < bases.size(); ++i) {
    EXPECT_LT(bases[i - 1], -1.5);
    EXPECT_NEAR(bases[i], bases[i - 1] / 1.3, 1e-9);
  }
  EXPECT_GE(bases.back(), -1.5);
  EXPECT_EQ(s.count("exp_damage_other"), 1);
}

// A wall turns it back without weakening it, and is not tested on the frame after a turn.
TEST(SpecialShots, TheBombTurnsAtAWallWithoutWeakening) {
  shot_stage s;
  s.wall(210, 20);
  auto* bomb = s.w().create<nic_megabomb>(200, 100);
  bomb->speed_x = 5;
  const double base = bomb->speed_base;
  s.run();
  EXPECT_EQ(bomb->speed_x, -5);
  EXPECT_EQ(bomb->bouncing, 0);
  EXPECT_EQ(bomb->speed_base, base);
  EXPECT_EQ(bomb->speed_y, -base + 0.5) << "rising, it turns down";
  s.run();
  EXPECT_EQ(bomb->bouncing, 1);
}

// Meeting the floor and a wall in the same frame, it bounces up and back out of the corner
// instead of being turned twice, down into the floor.
TEST(SpecialShots, TheBombLeavesAFloorCornerUpAndBack) {
  shot_stage s;
  s.floor();
  s.wall(300, 20);
  auto* bomb = s.w().create<nic_megabomb>(292, kFloorTop - 8);
  bomb->speed_x = 5;
  bomb->speed_y = 3;
  s.run();
  EXPECT_EQ(bomb->speed_x, -5);
  EXPECT_LT(bomb->y, kFloorTop - 8);
  EXPECT_LE(bomb->bbox().b, kFloorTop);
  for (int f = 0; f < 60; ++f) {
    s.run();
    EXPECT_LE(bomb->bbox().b, kFloorTop) << "frame " << f;
  }
  EXPECT_LT(bomb->x, 250) << "hopped away from the corner";
}

TEST(SpecialShots, TheBombTakesFiveFromTheEnemyItTouchesAndBursts) {
  shot_stage s;
  enemies::enemy& d = s.drone(200, 100);
  auto* bomb = s.w().create<nic_megabomb>(200, 100);
  const eng::handle h = bomb->self();
  s.run();
  EXPECT_EQ(d.hp, kDroneHp - 5);
  EXPECT_EQ(s.w().get(h), nullptr);
  EXPECT_EQ(s.count("exp_damage_other"), 1);
}

// The pause freezes the specials' shots and the bombs' bursts with their family, and they go on
// unchanged after it.
TEST(SpecialShots, ThePauseFamilyFreezesThem) {
  shot_stage s;
  auto* beam = s.w().create<neva_beam>(100, 100);
  auto* spark = s.w().create<mega_spark>(100, 150);
  spark->vel = 18;
  auto* star = s.w().create<big_star>(100, 200);
  star->vel = 14;
  auto* bomb = s.w().create<nic_megabomb>(100, 50);
  bomb->speed_x = 5;
  eng::instance& burst = s.make("exp_damage_other", 300, 100);  // what a bomb leaves
  s.run(2);
  struct snap {
    double beam_life, beam_scale, spark_x, star_life, bomb_x, bomb_life, burst_life;
    bool operator==(const snap&) const = default;
  };
  auto now = [&] {
    return snap{beam->duration, beam->image_xscale, spark->x,  star->duration,
                bomb->x,        bomb->bounce,       *eng::number_field(burst, "duration")};
  };
  const snap before = now();
  s.w().deactivate(family(fam::generator_type));
  s.run(10);
  EXPECT_TRUE(now() == before);
  s.w().activate(family(fam::generator_type));
  s.run();
  EXPECT_EQ(spark->x, before.spark_x + 18);
  EXPECT_EQ(bomb->x, before.bomb_x + 5);
  EXPECT_EQ(beam->duration, before.beam_life - 1);
}

}  // namespace
}  // namespace game::testing
