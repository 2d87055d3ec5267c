// When and what a wave spawns: the spawn frames of a whole timed part (the interval rounded up,
// the extra spawn on the frame that ends the wave, area 1's first wave without it), the flying
// groups and their timers, and the one-at-a-time heavy enemies.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/enemies/enemy_table.hpp"
#include "game/stage/spawn_points.hpp"
#include "wave_fixture.hpp"

namespace game {
namespace {

using namespace testing;

struct spawn_case {
  const char* label;
  int area, wave;  // indices
  int frames;      // spawn frames in the whole timed part, the phase-change frame included
};

class SpawnFrames : public ::testing::TestWithParam<spawn_case> {};

// Counted as frames on which the number of enemies grew: a choice of two is one spawn.
TEST_P(SpawnFrames, WholeWave) {
  const spawn_case& c = GetParam();
  wave_world s(c.area);
  s.at(wave_at(c.wave));
  const int length = s.d->wave_timer[static_cast<std::size_t>(c.wave)];
  std::vector<int> spawned;
  int frame = 0;
  while (s.d->stato == wave_at(c.wave)) {
    const int before = s.foes();
    s.run();
    ++frame;
    if (s.foes() > before) spawned.push_back(frame);
  }
  EXPECT_EQ(frame, length + 1) << "the wave runs its timer down, then one frame finds it at 0";
  EXPECT_EQ(static_cast<int>(spawned.size()), c.frames);
  ASSERT_GE(spawned.size(), 2u);
  const int rap = s.d->rap[static_cast<std::size_t>(c.wave)];
  EXPECT_EQ(spawned[0], length - (length - 1) / rap * rap) << "the first lowered timer that meets a multiple";
  if (c.area == 0 && c.wave == 0) {
    EXPECT_EQ(spawned.back(), length) << "no spawn on the phase-change frame";
  } else {
    EXPECT_EQ(spawned.back(), length + 1);
    EXPECT_EQ(spawned[spawned.size() - 2], length);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Areas, SpawnFrames,
    ::testing::Values(spawn_case{"Area1Wave1NoExtra", 0, 0, 25},      // 1800 / 25 = 72
                      spawn_case{"Area1Wave2RoundedUp", 0, 1, 36},    // 2700 / 35 → 78: 35 + 1
                      spawn_case{"Area2Wave1Extra", 1, 0, 31},        // 1800 / 30 = 60: 30 + 1
                      spawn_case{"Area4Wave5RoundedUp", 3, 4, 137},   // 7200 / 136 → 53: 136 + 1
                      spawn_case{"Area5Wave1RoundedUp", 4, 0, 55}),   // 2700 / 55 → 50: 54 + 1
    [](const auto& info) { return std::string(info.param.label); });

// Spawns stand at the area's own points.
TEST(WaveSpawns, NewEnemiesStandAtTheAreasPoints) {
  for (int area = 0; area < kAreaCount; ++area) {
    wave_world s(area);
    s.at(wave_at(0));
    const area_spawns& p = kSpawnPoints[static_cast<std::size_t>(area)];
    std::set<std::string> seen;
    for (int f = 0; f < 12 * s.d->rap[0]; ++f) {
      std::vector<eng::handle> before;
      s.w().each(family(fam::foe), [&](eng::instance& e) { before.push_back(e.self()); });
      s.run();
      s.w().each(family(fam::foe), [&](eng::instance& e) {
        if (std::ranges::find(before, e.self()) != before.end()) return;
        const bool at_l = e.x == p.L.x && e.y == p.L.y, at_r = e.x == p.R.x && e.y == p.R.y;
        EXPECT_TRUE(at_l || at_r) << "area " << area + 1 << ": " << e.type_name() << " at " << e.x << "," << e.y;
        seen.insert(at_l ? "L" : "R");
      });
    }
    EXPECT_EQ(seen.size(), 2u) << "area " << area + 1 << " spawned at one point only";
  }
}

// Group A of area 1 runs in every wave, B only in waves 3 and 5: B's timer waits through the
// others, and neither runs outside the timed parts.
TEST(WaveSpawns, GroupTimersRunOnlyInWavesThatListThem) {
  wave_world s(0);
  s.d->timer_seeker0 = 3;
  s.d->timer_seeker1 = 5;
  s.at(wave_at(0));
  s.run(3);
  EXPECT_EQ(s.d->timer_seeker0, 0);
  EXPECT_EQ(s.d->timer_seeker1, 5);
  EXPECT_EQ(s.foes(), 0);
  s.run();  // the timer is found at 0: one small seeker from above, timer to the interval
  EXPECT_EQ(s.d->timer_seeker0, 550);
  std::vector<eng::instance*> seekers = s.all("foe_seekerB");
  ASSERT_EQ(seekers.size(), 1u);
  EXPECT_GE(seekers[0]->x, 0);
  EXPECT_LE(seekers[0]->x, 528);
  EXPECT_GE(seekers[0]->y, -70);
  EXPECT_LE(seekers[0]->y, -10);

  for (stage_phase quiet : {last_at(0), pause_at(0), stage_phase::countdown, stage_phase::closing}) {
    s.at(quiet, 100);
    s.run();
    EXPECT_EQ(s.d->timer_seeker0, 550) << static_cast<int>(quiet);
  }
  s.at(wave_at(2));  // wave 3 lists B
  s.run(6);
  EXPECT_EQ(s.d->timer_seeker1, 800);
  ASSERT_EQ(s.all("foe_seekerB").size(), 2u);
  const eng::instance* below = s.all("foe_seekerB")[1];
  EXPECT_GE(below->y, 400);
  EXPECT_LE(below->y, 480);
}

struct heavy_case {
  int area, wave;
  const char* heavy;
};

// While the heavy enemy of a wave exists, its choices give their substitutes: however long the
// wave runs, there is never a second.
TEST(WaveSpawns, OneHeavyAtATime) {
  for (const heavy_case& c : {heavy_case{0, 4, "heavy_gunner"}, heavy_case{1, 4, "big_drone"},
                              heavy_case{2, 4, "btank"}, heavy_case{3, 4, "crawler"}, heavy_case{4, 4, "titan"},
                              heavy_case{4, 1, "big_drone"}}) {
    wave_world s(c.area, 11);
    s.at(wave_at(c.wave));
    int most = 0;
    for (int f = 0; f < 60 * s.d->rap[static_cast<std::size_t>(c.wave)]; ++f) {
      s.run();
      most = std::max(most, static_cast<int>(s.all(c.heavy).size()));
    }
    EXPECT_EQ(most, 1) << c.heavy << " in area " << c.area + 1;
  }
}

// The tables as the areas need them: every type they name is an enemy of the game, and the
// counts and sides where areas differ.
TEST(WaveTables, TypesChoiceCountsAndHeavySides) {
  stage_world s;
  auto known = [&](std::string_view t) {
    const int id = s.w().types().find(t);
    return id >= 0 && s.w().types().is_a(id, family(fam::foe)) && enemies::find_enemy(t);
  };
  for (const area_row& a : kAreas) {
    for (wave_choices wave : a.choices)
      for (const choice_row& c : wave)
        for (const spawn* sp : {&c.then.first, &c.then.second, &c.otherwise.first, &c.otherwise.second})
          EXPECT_TRUE(sp->type.empty() || known(sp->type)) << a.type << ": " << sp->type;
    for (const wave_groups& g : *a.groups)
      for (const flyer_group* fg : {&g.A, &g.B})
        for (const flyer& f : fg->members)
          EXPECT_TRUE(f.type.empty() || known(f.type)) << a.type << ": " << f.type;
  }
  EXPECT_EQ(kAreas[1].choices[0].size(), 4u);
  for (int wv : {0, 1, 3}) EXPECT_EQ(kAreas[3].choices[static_cast<std::size_t>(wv)].size(), 8u) << wv;
  EXPECT_EQ(kAreas[3].choices[4].size(), 6u);
  for (std::size_t a = 0; a < kAreas.size(); ++a)
    EXPECT_EQ(kAreas[a].choices[4][2].then.first.at, a < 3 ? R : L) << "area " << a + 1;
}

}  // namespace
}  // namespace game
