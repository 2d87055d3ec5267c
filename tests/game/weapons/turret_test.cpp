// The support turret: how often each kind fires at the nearest enemy only, the railgun's load,
// the blade that comes back, the popup's looks, building, damage and taking down, what the enemy
// side does to it, the turret key, and the pause. Enemies stand frozen where they are put as
// long as no hero exists, which keeps a target still for as long as a test needs.
#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <vector>

#include "../enemies/fixture.hpp"
#include "art/registry.hpp"
#include "game/controls/turret_sel.hpp"
#include "game/enemies/enemy.hpp"
#include "game/heroes/block_fake.hpp"
#include "game/weapons/shot.hpp"
#include "game/weapons/turret.hpp"
#include "game/weapons/turret_shots.hpp"

namespace game::testing {
namespace {

using weapons::turret_new;

constexpr double kTurretX = 200;
constexpr double kTurretY = kFloorY - 12;  // its point stands 12 px above the ground
constexpr int kBuildFrames = 10;           // frames of the build art, at one a frame
constexpr double kFoeHp = 1000;            // far more than any test takes from it

struct turret_stage : enemy_stage {
  turret_new& turret(int kind, double x = kTurretX, double y = kTurretY) {
    gs().choosen_turret = kind;
    return spawn<turret_new>(x, y);
  }
  turret_new& built(int kind, double x = kTurretX) {
    turret_new& t = turret(kind, x);
    for (int i = 0; i < 2 * kBuildFrames && !t.build; ++i) run();
    EXPECT_EQ(t.build, 1);
    return t;
  }
  enemies::enemy& foe(double x, double y) {
    auto& e = static_cast<enemies::enemy&>(spawn("foe_drone", x, y));
    e.hp = kFoeHp;
    return e;
  }
  // Ids of the instances of a type made since the last call.
  std::vector<std::uint32_t> fresh(std::string_view type) {
    std::vector<std::uint32_t> out;
    w().each(eng::type_kind(w().types().find(type)), [&](eng::instance& i) {
      if (seen.insert(i.id()).second) out.push_back(i.id());
    });
    return out;
  }
  // Frames (counted from 1 after the call) on which the type was made, over n frames.
  std::vector<int> made_on(std::string_view type, int n) {
    fresh(type);
    std::vector<int> frames;
    for (int f = 1; f <= n; ++f) {
      run();
      if (!fresh(type).empty()) frames.push_back(f);
    }
    return frames;
  }
  // Instances are freed at the end of the frame they die in: tests ask through handles.
  bool alive(eng::handle h) const { return world->get(h) != nullptr; }
  std::set<std::uint32_t> seen;
};

std::vector<int> every(int first, int gap, int n) {
  std::vector<int> v;
  for (int f = first; f <= n; f += gap) v.push_back(f);
  return v;
}

// ---- firing -----------------------------------------------------------------------------------

struct fire_case {
  int kind;
  std::string_view made;  // what each volley makes
  int first;              // frame of the first volley after the turret is built
  int gap;
  double dx;              // where the enemy stands, level with the turret
};
class TurretFire : public ::testing::TestWithParam<fire_case> {};

TEST_P(TurretFire, FiresAtItsIntervalAtALevelEnemyInRange) {
  const fire_case& c = GetParam();
  turret_stage s;
  turret_new& t = s.built(c.kind);
  s.foe(kTurretX + c.dx, kTurretY);
  constexpr int kFrames = 100;
  EXPECT_EQ(s.made_on(c.made, kFrames), every(c.first, c.gap, kFrames));
  EXPECT_EQ(t.facing, c.dx > 0 ? 1 : -1);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TurretFire,
    ::testing::Values(fire_case{.kind = 0, .made = "standard_turret", .first = 1, .gap = 12, .dx = 140},
                      fire_case{.kind = 1, .made = "z_generator2", .first = 1, .gap = 15, .dx = 170},
                      fire_case{.kind = 2, .made = "bullet_shell2", .first = 1, .gap = 19, .dx = -190},
                      fire_case{.kind = 3, .made = "bullet_turret", .first = 1, .gap = 15, .dx = 440},
                      fire_case{.kind = 4, .made = "gaitling_turret", .first = 1, .gap = 3, .dx = 100},
                      // 15 frames of loading, then a shot every 25 + 15
                      fire_case{.kind = 5, .made = "bullet_rail_t", .first = 16, .gap = 40, .dx = -440},
                      fire_case{.kind = 7, .made = "pierce_turret", .first = 1, .gap = 17, .dx = 300}));

struct window_case {
  double near_dx, near_dy;  // the nearest enemy
  bool fires;
};
class TurretWindow : public ::testing::TestWithParam<window_case> {};

// A second enemy stands level with the turret and in range, but farther: only the nearest counts.
TEST_P(TurretWindow, TestsTheNearestEnemyOnly) {
  const window_case& c = GetParam();
  turret_stage s;
  turret_new& t = s.built(4);  // gatling, range 110
  s.foe(kTurretX + c.near_dx, kTurretY + c.near_dy);
  s.foe(kTurretX - 105, kTurretY);
  EXPECT_EQ(s.made_on("gaitling_turret", 30).empty(), !c.fires);
  EXPECT_EQ(t.image_speed == 0, !c.fires);  // it animates only while aiming
}

INSTANTIATE_TEST_SUITE_P(Edges, TurretWindow,
                         ::testing::Values(window_case{30, -41, false}, window_case{30, -40, true},
                                           window_case{30, 40, true}, window_case{30, 41, false},
                                           window_case{101, 0, true}));

TEST(TurretFire, RangeCountsOnlyForTheKindsThatHaveOne) {
  turret_stage s;
  s.built(4);
  s.foe(kTurretX + 111, kTurretY);  // just out of the gatling's reach
  EXPECT_TRUE(s.made_on("gaitling_turret", 20).empty());
  turret_stage p;
  p.built(7);
  p.foe(kTurretX + 400, kTurretY);  // the popup turret tests the band alone
  EXPECT_FALSE(p.made_on("pierce_turret", 20).empty());
}

TEST(RailgunTurret, ShowsItsLoadingLookWhileLoadingAndKeepsTheLoadWhenTheTargetGoes) {
  turret_stage s;
  turret_new& t = s.built(5);
  enemies::enemy& e = s.foe(kTurretX + 200, kTurretY);
  s.run(5);
  EXPECT_EQ(t.sprite_index, art::pic("sp_turret_F_load"));
  EXPECT_EQ(t.turret_F_wait, 10);
  e.y -= 60;  // out of the band: no loading, no reset
  s.run(5);
  EXPECT_EQ(t.turret_F_wait, 10);
  EXPECT_EQ(t.nospark, 0);
}

// The first shot takes the turret's facing and the speed the turret gives it; every one makes
// its muzzle flash, flash_t turned with the turret and flash_t2 never.
struct shot_case {
  int kind;
  std::string_view made, flash;
  double speed;  // × facing, on the frame it is made
  double flash_dx;
  int frames = 1;  // until the first shot
};
class TurretShotStart : public ::testing::TestWithParam<shot_case> {};

TEST_P(TurretShotStart, TakesTheTurretsFacingSpeedAndFlash) {
  const shot_case& c = GetParam();
  turret_stage s;
  s.built(c.kind);
  s.foe(kTurretX - 60, kTurretY);  // to the left: the turret turns to it
  s.run(c.frames);
  std::vector<eng::instance*> shots, flashes;
  s.w().each(eng::type_kind(s.w().types().find(c.made)), [&](eng::instance& i) { shots.push_back(&i); });
  s.w().each(eng::type_kind(s.w().types().find(c.flash)), [&](eng::instance& i) { flashes.push_back(&i); });
  ASSERT_FALSE(shots.empty());
  ASSERT_FALSE(flashes.empty());
  auto& first = dynamic_cast<weapons::shot&>(*shots.front());
  EXPECT_EQ(first.facing(), -1);
  EXPECT_DOUBLE_EQ(first.vel, -c.speed);
  EXPECT_DOUBLE_EQ(flashes.front()->x, first.x - c.flash_dx);
  EXPECT_EQ(flashes.front()->image_xscale < 0, c.flash == "flash_t");
}

INSTANTIATE_TEST_SUITE_P(Kinds, TurretShotStart,
                         ::testing::Values(shot_case{0, "standard_turret", "flash_t", 8, 0},
                                           shot_case{2, "bullet_shell2", "flash_t", 8, 0},
                                           shot_case{4, "gaitling_turret", "flash_t", 16, -10},
                                           shot_case{5, "bullet_rail_t", "flash_t", 8, 0, 16},
                                           shot_case{1, "bullet_z2", "flash_t", 11, 0}));

TEST(TripleFire, ReleasesItsThreeShotsAtZeroThreeAndSixFramesAndGoes) {
  turret_stage s;
  s.built(1);
  const eng::handle g = s.spawn("z_generator2", 100, 100).self();
  std::vector<int> at;
  at.push_back(static_cast<int>(s.fresh("bullet_z2").size()));
  for (int f = 1; f <= 6; ++f) {
    s.run();
    at.push_back(static_cast<int>(s.fresh("bullet_z2").size()));
  }
  EXPECT_EQ(at, (std::vector<int>{1, 0, 0, 1, 0, 0, 1}));
  EXPECT_TRUE(s.alive(g));
  s.run();
  EXPECT_FALSE(s.alive(g));
}

TEST(TurretCannon, ExplodesForSevenFramesDealingHalfAndBoomsOnTheSecond) {
  turret_stage s;
  auto& sh = dynamic_cast<weapons::shot&>(s.spawn("bullet_shell2", 100, 100));
  const eng::handle shell = sh.self();
  sh.duration = 0;
  std::vector<double> damage;
  int boom = 0;
  for (int f = 1; f <= 8 && s.alive(shell); ++f) {
    s.run();
    if (s.started("sound_cannon")) boom = f;
    if (s.alive(shell)) damage.push_back(sh.damage);
  }
  EXPECT_EQ(damage, std::vector<double>(6, 0.5));  // removed on the seventh
  EXPECT_EQ(boom, 2);
  EXPECT_DOUBLE_EQ(s.gs().g_shake, 0);
}

TEST(TurretMissile, SpeedsUpByTwoAndFliesOverAPlatformIntoAWall) {
  turret_stage s;
  s.ground<heroes::block_fake>(140, 80, 32, 40);  // a one-way platform across its path
  s.block(220, 0, 16, 240);
  auto& m = dynamic_cast<weapons::shot&>(s.spawn("bullet_turret", 100, 100));
  m.vel = 4;
  const double y0 = m.y;
  EXPECT_TRUE(y0 == 95 || y0 == 105);
  std::vector<double> steps;
  for (int f = 0; f < 4; ++f) {
    const double x = m.x;
    s.run();
    steps.push_back(m.x - x);
  }
  EXPECT_EQ(steps, (std::vector<double>{4, 6, 8, 10}));
  EXPECT_EQ(s.count("smoke"), 1);  // on its fourth frame
  s.run(6);
  EXPECT_EQ(m.duration, 0);  // stopped by the wall, not by the platform
  EXPECT_GT(m.x, 200);
}

TEST(TurretRail, MakesFourteenStepsThroughWalls) {
  turret_stage s;
  s.block(120, 0, 16, 240);
  auto& r = dynamic_cast<weapons::shot&>(s.spawn("bullet_rail_t", 100, 100));
  r.vel = 8;
  s.run(14);
  ASSERT_TRUE(s.alive(r.self()));
  EXPECT_DOUBLE_EQ(r.x, 100 + 14 * 8);
  const eng::handle rail = r.self();
  s.run();
  EXPECT_FALSE(s.alive(rail));
}

// ---- the blade --------------------------------------------------------------------------------

TEST(BladeTurret, ThrowsOneBladeAtATimeShowsNoBladeWhileItIsOutAndCatchesIt) {
  turret_stage s;
  turret_new& t = s.built(6);
  s.foe(kTurretX + 200, kTurretY);
  eng::handle blade;
  int out_at = 0, caught_at = 0, next_at = 0;
  for (int f = 1; f <= 120 && !next_at; ++f) {
    s.run();
    EXPECT_LE(s.count("bullet_chainsaw"), 1) << f;
    const eng::instance* b = s.first("bullet_chainsaw");
    if (!out_at && b) out_at = f, blade = b->self();
    if (out_at && !caught_at) {
      if (s.alive(blade)) {
        if (f > out_at) {
          EXPECT_EQ(t.sprite_index, art::pic("sp_turret_G_noblade")) << f;
        }
      } else {
        caught_at = f;
      }
    }
    if (caught_at && b) next_at = f;
  }
  ASSERT_GT(out_at, 0);
  ASSERT_GT(caught_at, out_at + 16);             // out for 16 frames, then back...
  EXPECT_LT(caught_at, out_at + 16 + 24);        // ...and caught before its way back ran out
  EXPECT_GT(next_at, caught_at);                 // the next only once the first is home
  EXPECT_EQ(t.facing, 1);
}

TEST(BladeTurret, ABladeWithoutItsTurretRunsItsFullWayBackAndVanishes) {
  turret_stage s;
  turret_new& t = s.built(6);
  const eng::handle turret = t.self();
  s.foe(kTurretX + 200, kTurretY).hp = 1e9;
  for (int f = 0; f < 40 && s.count("bullet_chainsaw") == 0; ++f) s.run();
  eng::instance* b = s.first("bullet_chainsaw");
  ASSERT_NE(b, nullptr);
  const eng::handle blade = b->self();
  const double x0 = b->x;
  t.unmount = 1;  // gone 8 frames later, long before the blade comes back
  s.run(16);
  EXPECT_FALSE(s.alive(turret));
  EXPECT_DOUBLE_EQ(b->x, x0 + 16 * 8);
  s.run(24);
  ASSERT_TRUE(s.alive(blade));  // passes where its turret stood
  EXPECT_DOUBLE_EQ(b->x, x0 - 8 * 8);
  s.run();
  EXPECT_FALSE(s.alive(blade));
}

// ---- the popup turret ------------------------------------------------------------------------

class PopupLooks : public ::testing::TestWithParam<int> {};

TEST_P(PopupLooks, FiresAheadWithLookRightAndBehindWithLookLeft) {
  const int facing = GetParam();
  turret_stage s;
  s.built(7);
  s.foe(kTurretX + 100 * facing, kTurretY);
  s.run();
  std::vector<weapons::shot*> shots;
  s.w().each(eng::type_kind(s.w().types().find("pierce_turret")),
             [&](eng::instance& i) { shots.push_back(&dynamic_cast<weapons::shot&>(i)); });
  ASSERT_EQ(shots.size(), 2u);
  const weapons::shot& ahead = *shots[0];
  const weapons::shot& behind = *shots[1];
  EXPECT_DOUBLE_EQ(ahead.x, kTurretX + 26 * facing);
  EXPECT_DOUBLE_EQ(ahead.vel, 12 * facing);
  EXPECT_GT(ahead.image_xscale, 0);
  EXPECT_DOUBLE_EQ(behind.x, kTurretX - 26 * facing);
  EXPECT_DOUBLE_EQ(behind.vel, -12 * facing);
  EXPECT_LT(behind.image_xscale, 0);
  EXPECT_DOUBLE_EQ(ahead.y, kTurretY - 2);
  EXPECT_EQ(s.count("flash_t2"), 2);
}

INSTANTIATE_TEST_SUITE_P(Facings, PopupLooks, ::testing::Values(1, -1));

// ---- building, damage and taking down -------------------------------------------------------

TEST(Turret, ATurretAtNoHpWhileBuildingDiesOnItsFirstBuiltFrame) {
  turret_stage s;
  turret_new& t = s.turret(0);
  const eng::handle h = t.self();
  s.run(2);
  EXPECT_TRUE(t.hurt(25, 5));
  EXPECT_FALSE(t.hurt(1, 5));  // the lock is not counted down while it builds
  int built = 0, died = 0;
  for (int f = 3; f <= 2 * kBuildFrames && !died; ++f) {
    s.run();
    if (!s.alive(h)) {
      died = f;
    } else {
      EXPECT_EQ(t.hit, 5) << f;
      if (t.build && !built) built = f;
    }
  }
  EXPECT_EQ(built, kBuildFrames);
  EXPECT_EQ(died, kBuildFrames + 1);
  EXPECT_EQ(s.count("explosion2"), 1);
}

TEST(Turret, TheLockCountsDownOnceBuiltAndTintsItRed) {
  turret_stage s;
  turret_new& t = s.built(0);
  s.foe(kTurretX, kTurretY);  // standing on it: its contact box touches every frame
  std::vector<int> hurt;
  for (int f = 1; f <= 16; ++f) {
    const double hp = t.hp;
    s.run();
    if (t.hp < hp) hurt.push_back(f);
    if (f == 2) {
      EXPECT_EQ(t.image_blend, (eng::rgb{255, 0, 0}));
    }
  }
  EXPECT_EQ(hurt, (std::vector<int>{1, 6, 11, 16}));
  EXPECT_DOUBLE_EQ(t.hp, 16);
}

struct unmount_case {
  int kind;
  bool built;
  int frames;  // from the press to its removal
};
class Unmount : public ::testing::TestWithParam<unmount_case> {};

TEST_P(Unmount, PlaysTheBuildBackwardsAndLeavesNothing) {
  const unmount_case& c = GetParam();
  turret_stage s;
  turret_new& t = c.built ? s.built(c.kind) : s.turret(c.kind);
  const eng::handle h = t.self();
  if (!c.built) s.run(4);  // half built: at its fourth frame
  t.hp = 0;                // not even damage blows it up now
  t.unmount = 1;
  std::vector<double> frames;
  int gone = 0;
  for (int f = 1; f <= 12 && !gone; ++f) {
    s.run();
    if (s.alive(h)) {
      frames.push_back(t.image_index);
    } else {
      gone = f;
    }
  }
  EXPECT_EQ(gone, c.frames);
  ASSERT_FALSE(frames.empty());
  if (c.built) {
    EXPECT_DOUBLE_EQ(frames.front(), weapons::turret_kind(c.kind).unmount_from);
  }
  for (std::size_t i = 1; i < frames.size(); ++i) EXPECT_DOUBLE_EQ(frames[i], frames[i - 1] - 1);
  EXPECT_EQ(s.count("explosion2"), 0);
}

INSTANTIATE_TEST_SUITE_P(States, Unmount,
                         ::testing::Values(unmount_case{0, true, 9}, unmount_case{6, true, 8},
                                           unmount_case{5, false, 4}));

// ---- the enemy side -----------------------------------------------------------------------------

struct harm_case {
  std::string_view type;  // spawned on the turret
  double lost;            // on the first frame
  int hit;
};
class TurretHarm : public ::testing::TestWithParam<harm_case> {};

TEST_P(TurretHarm, HurtsTheTurretThroughItsLock) {
  const harm_case& c = GetParam();
  turret_stage s;
  turret_new& t = s.built(0);
  t.nospark = 1000;  // it holds its fire
  s.spawn(c.type, kTurretX, kTurretY);
  s.run();
  EXPECT_DOUBLE_EQ(t.hp, weapons::kTurretHp - c.lost);
  EXPECT_EQ(t.hit, c.hit);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, TurretHarm,
    ::testing::Values(harm_case{"foe_drone", 1, 5}, harm_case{"bolt_all", 0, 5},  // not armed yet: the lock only
                      harm_case{"bolt_other", 0, 0}, harm_case{"bolt_acid", 3, 5},
                      harm_case{"explosion_dmg", 4, 5}, harm_case{"mini_exp_dmg", 3, 5}));

TEST(Turret, BlownUpItLeavesAnExplosion) {
  turret_stage s;
  turret_new& t = s.built(3);
  const eng::handle h = t.self();
  t.hp = 0;
  s.run();
  EXPECT_FALSE(s.alive(h));
  EXPECT_EQ(s.count("explosion2"), 1);
}

// ---- the turret key ---------------------------------------------------------------------------

struct key_case {
  int kind;
  double money;
  bool airborne;
  bool placed;
  double left;
};
class TurretKey : public ::testing::TestWithParam<key_case> {};

TEST_P(TurretKey, PlacesAtTheHerosFeetForItsPrice) {
  const key_case& c = GetParam();
  turret_stage s;
  s.floor();
  heroes::Hero_elita& h = s.hero(100);
  auto& key = s.spawn<turret_sel>(0, 0);
  s.run();
  if (c.airborne) h.y -= 40, h.grounded = 0;
  s.gs().money = c.money;
  s.gs().choosen_turret = c.kind;
  const double hx = h.x, hy = h.y;
  s.w().run_frame(std::vector{eng::input_event{.type = eng::input_event::kind::key_down, .k = eng::key::w}});
  turret_new* t = s.w().get_as<turret_new>(key.turret_now);
  EXPECT_EQ(t != nullptr, c.placed);
  EXPECT_DOUBLE_EQ(s.gs().money, c.left);
  if (t) {
    EXPECT_DOUBLE_EQ(t->x, hx);
    EXPECT_DOUBLE_EQ(t->y, hy + 10);
    EXPECT_EQ(t->kind, c.kind);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, TurretKey,
                         ::testing::Values(key_case{0, 14, false, false, 14}, key_case{0, 15, false, true, 0},
                                           key_case{5, 29, false, false, 29}, key_case{5, 40, false, true, 10},
                                           key_case{6, 25, false, true, 0}, key_case{0, 100, true, false, 100}));

TEST(TurretKey, TheNextPressTakesTheTurretDownWithoutRefundOrANewOne) {
  turret_stage s;
  s.floor();
  s.hero(100);
  auto& key = s.spawn<turret_sel>(0, 0);
  s.run();
  s.gs().money = 100;
  const std::vector press{eng::input_event{.type = eng::input_event::kind::key_down, .k = eng::key::w}};
  const std::vector release{eng::input_event{.type = eng::input_event::kind::key_up, .k = eng::key::w}};
  s.w().run_frame(press);
  s.w().run_frame(release);
  turret_new* t = s.w().get_as<turret_new>(key.turret_now);
  ASSERT_NE(t, nullptr);
  s.w().run_frame(press);
  EXPECT_EQ(t->unmount, 1);
  EXPECT_EQ(s.count("turret_new"), 1);
  EXPECT_DOUBLE_EQ(s.gs().money, 85);
  s.run(10);
  EXPECT_EQ(s.count("turret_new"), 0);
  EXPECT_DOUBLE_EQ(s.gs().money, 85);
}

// ---- the pause --------------------------------------------------------------------------------

TEST(Turret, FreezesWithThePauseFamiliesBladeAndAll) {
  turret_stage s;
  turret_new& t = s.built(6);
  s.foe(kTurretX + 200, kTurretY);
  for (int f = 0; f < 40 && s.count("bullet_chainsaw") == 0; ++f) s.run();
  eng::instance* blade = nullptr;
  s.w().each_of<weapons::chainsaw_shot>([&](eng::instance& i) { blade = &i; });
  ASSERT_NE(blade, nullptr);
  constexpr fam kFrozen[] = {fam::target,  fam::foe,      fam::piercing_bullet, fam::hero_bullet,
                             fam::ice_bullet, fam::item_gen, fam::interface_gen, fam::generator_type};
  for (fam f : kFrozen) s.w().deactivate(family(f));
  const double bx = blade->x, frame = t.image_index;
  s.run(10);
  EXPECT_DOUBLE_EQ(blade->x, bx);
  EXPECT_DOUBLE_EQ(t.image_index, frame);
  for (fam f : kFrozen) s.w().activate(family(f));
  s.run();
  EXPECT_NE(blade->x, bx);
}

// ---- the art the rules lean on ------------------------------------------------------------------

TEST(TurretArt, EveryBuildAnimationReachesTheFrameUnmountingStartsAt) {
  for (const weapons::turret_kind_row& k : weapons::kTurretKinds) {
    const eng::sprite_meta& m = art::sprites()[static_cast<std::size_t>(art::pic(k.build_look))];
    EXPECT_GT(m.frames, k.unmount_from) << k.build_look;
  }
  for (std::string_view strip : {"sp_turret_elika_sel", "sp_turret_zeta_sel", "sp_turret_neva_sel",
                                 "sp_turret_oni_sel", "sp_turret_nick_sel"})
    EXPECT_EQ(art::sprites()[static_cast<std::size_t>(art::pic(strip))].frames, kTurretKindCount) << strip;
}

}  // namespace
}  // namespace game::testing
