// The arcing shots: Zeta's cluster grenade and its six bomblets, Neva's napalm and its two
// ground fires, Oni's accelerating missile and its burst.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/weapons/cluster.hpp"
#include "game/weapons/missile_oni.hpp"
#include "game/weapons/napalm.hpp"
#include "shot_fixture.hpp"

namespace game::testing {
namespace {

using weapons::bullet_cluster;
using weapons::bullet_cluster_bam;
using weapons::bullet_napalm;
using weapons::double_fire;
using weapons::missile_oni;

TEST(Cluster, BurstsOnItsFirstBlockIntoSixBomblets) {
  shot_stage s;
  s.wall(160, 40);
  auto& g = s.spawn<bullet_cluster>(100, 100);
  const eng::handle h = g.self();
  int frames = 0;
  while (s.w().get(h) && frames < 70) {
    s.run();
    ++frames;
  }
  EXPECT_LT(frames, 20) << "at the wall, not by time";
  EXPECT_EQ(s.count("explosion1"), 1);
  std::vector<std::pair<double, double>> dirs;
  s.w().each_of<bullet_cluster_bam>([&](bullet_cluster_bam& b) { dirs.emplace_back(b.velx, b.vely); });
  std::ranges::sort(dirs);
  const std::vector<std::pair<double, double>> want{{-6.5, -5.5}, {-6.5, 5.5}, {0, -7.5}, {0, 7.5}, {6.5, -5.5}, {6.5, 5.5}};
  EXPECT_EQ(dirs, want);
}

struct bomblet_run {
  std::vector<int> drops;  // the frames on which its allowance went down
  std::vector<int> turns;  // the frames on which its sideways speed turned
  int gone = -1;
};

bomblet_run run_bomblet(shot_stage& s, bullet_cluster_bam& b, int frames) {
  bomblet_run out;
  const eng::handle h = b.self();
  double last = b.duration, vx = b.velx;
  for (int f = 1; f <= frames; ++f) {
    s.run();
    if (!s.w().get(h)) {
      out.gone = f;
      break;
    }
    if (b.duration < last) out.drops.push_back(f);
    if ((b.velx > 0) != (vx > 0)) out.turns.push_back(f);
    last = b.duration;
    vx = b.velx;
  }
  return out;
}

// Between walls far apart: three bounces, gone on the frame after the third.
TEST(Cluster, ABombletGoesAfterItsThirdBounce) {
  shot_stage s;
  s.wall(0, 100);
  s.wall(300, 40);
  auto& b = s.spawn<bullet_cluster_bam>(200, 150);
  b.aim(6.5, 0);
  const bomblet_run r = run_bomblet(s, b, 200);
  ASSERT_EQ(r.drops.size(), 3u);
  EXPECT_EQ(r.gone, r.drops[2] + 1);
}

// In a corridor 20 px wide it reaches the other wall 3 frames after a bounce, but its sideways
// bounce rests for 6 frames: it runs into that wall and turns only on the 7th. (Inside the wall
// its vertical test meets the wall as well, which spends a bounce of its own.)
TEST(Cluster, ABombletCannotBounceSidewaysAgainForSixFrames) {
  shot_stage s;
  s.wall(0, 100);
  s.wall(120, 40);
  auto& b = s.spawn<bullet_cluster_bam>(110, 150);
  b.aim(6.5, 0);
  const bomblet_run r = run_bomblet(s, b, 20);
  ASSERT_GE(r.turns.size(), 2u);
  EXPECT_EQ(r.turns[0], 1);
  EXPECT_EQ(r.turns[1], 8);
}

// With nothing to bounce off, blades and bomblets would fly on for ever: they leave the stage
// for good once wholly outside it.
TEST(Bouncers, LeaveForGoodOutsideTheStage) {
  shot_stage s;
  s.make("bullet_ripper", 400, 150);
  auto& b = s.spawn<bullet_cluster_bam>(400, 150);
  b.aim(6.5, 0);
  s.run(60);
  EXPECT_EQ(s.count("bullet_ripper_true"), 0);
  EXPECT_EQ(s.count("bullet_cluster_bam"), 0);
}

// Thrown up under a ceiling it bounces down off it, then bursts on the floor into two fires
// that run apart.
TEST(Napalm, BouncesOffALowCeilingAndBurstsOnLanding) {
  shot_stage s;
  s.floor();
  s.ground<heroes::Block>(0, 170, kStageW, 20);  // the ceiling's underside at 190
  auto& g = s.spawn<bullet_napalm>(100, 210);
  g.vvel = -8;
  const eng::handle h = g.self();
  bool bounced = false;
  int frames = 0;
  while (s.w().get(h) && frames < 70) {
    const double before = g.vvel;
    s.run();
    ++frames;
    if (s.w().get(h) && before < 0 && g.vvel > 0) bounced = true;
  }
  EXPECT_TRUE(bounced);
  EXPECT_LT(frames, 30) << "on landing, not by time";
  std::vector<double> runs;
  s.w().each_of<double_fire>([&](double_fire& f) { runs.push_back(f.hsp); });
  std::ranges::sort(runs);
  EXPECT_EQ(runs, (std::vector<double>{-7, 7}));
  s.run(4);
  s.w().each_of<double_fire>([&](double_fire& f) {
    EXPECT_LE(f.bbox().b, kFloorTop) << "standing on the floor";
    EXPECT_GT(f.bbox().b, kFloorTop - 1);
  });
}

// 3, 5, 7 ... px through a one-way platform; a solid block ends it in a burst that hurts all.
TEST(Missile, AcceleratesThroughPlatformsIntoAWall) {
  shot_stage s;
  s.ground<heroes::block_fake>(130, 90, 40, 30);
  s.wall(300, 40);
  auto& m = s.spawn<missile_oni>(100, 100);
  const eng::handle h = m.self();
  std::vector<double> steps;
  double x = m.x;
  while (s.w().get(h) && steps.size() < 40) {
    s.run();
    if (s.w().get(h)) {
      steps.push_back(m.x - x);
      x = m.x;
    }
  }
  ASSERT_GE(steps.size(), 4u);
  for (std::size_t i = 0; i + 1 < steps.size(); ++i) EXPECT_DOUBLE_EQ(steps[i], 3 + 2.0 * i);
  EXPECT_GT(x, 300 - 8) << "its nose in the wall, far past the platform";
  EXPECT_EQ(s.count("exp_dmg_all"), 1);
  EXPECT_GE(s.count("smoke"), 1);
}

TEST(Missile, ItsBurstHurtsTheHero) {
  shot_stage s;
  s.floor();
  auto& h = s.hero(100, standing_y(kFloorTop));
  s.run();
  const double health = s.gs().health;
  // Far enough that its bolts arrive after their first five harmless frames.
  auto& m = s.spawn<missile_oni>(h.x + 50, h.y);
  m.duration = 0;  // it ends where it is
  s.run(15);
  EXPECT_LT(s.gs().health, health);
}

}  // namespace
}  // namespace game::testing
