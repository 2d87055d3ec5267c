// Enemy projectiles: what each costs the hero, the reactor and the turret and what ends it; the
// rocket's thrust, the lab bolt's fade, the arcing shell; rockets and flames against player
// shots; the shockwave along the ground; the flame's facing; Nick's parry and Oni's cut.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "engine/field_lookup.hpp"
#include "fixture.hpp"
#include "game/enemies/gunner.hpp"
#include "game/enemies/projectiles/enemy_shot.hpp"
#include "game/enemies/projectiles/flame_enm.hpp"
#include "game/enemies/projectiles/shockwave.hpp"

namespace game::testing {
namespace {

using enemies::enemy_shot;

constexpr double kHeroX = 100, kTurretX = 200, kReactorX = 300;

// A projectile made by the test at a point, standing still there (speeds zeroed after creation,
// as a firer's values win).
enemy_shot& still_shot(enemy_stage& s, std::string_view type, double x, double y) {
  auto& p = static_cast<enemy_shot&>(s.spawn(type, x, y));
  p.vel = 0;
  p.y_speed = 0;
  return p;
}

// The instance behind a handle, or none once it is destroyed (and freed at the frame's end).
eng::instance* live(enemy_stage& s, eng::handle h) { return s.w().get(h); }

enum class contact { hero, invincible_hero, reactor, guarded_reactor, turret, block, room_edge };

struct contact_case {
  std::string_view type;
  contact with;
  double health_lost;
  double turret_lost;
  bool spent;           // gone from play (or, for the lab bolt, fading) after its next step
  std::string_view left = {};  // what its end leaves behind
};

class ShotContact : public ::testing::TestWithParam<contact_case> {};

TEST_P(ShotContact, CostsByItsRuleAndIsSpentByWhatStopsIt) {
  const contact_case& c = GetParam();
  enemy_stage s;
  s.floor();
  heroes::Hero_elita& h = s.hero(kHeroX);
  engine& r = s.reactor(kReactorX);
  eng::instance& t = s.turret(kTurretX);
  double x = 0, y = 0;
  switch (c.with) {
    case contact::invincible_hero: h.invincible = 30; [[fallthrough]];
    case contact::hero: x = h.x, y = h.y; break;
    case contact::guarded_reactor: r.hit = 3; [[fallthrough]];
    case contact::reactor: x = r.x, y = r.y; break;
    case contact::turret: x = t.x, y = t.y; break;
    case contact::block:
      s.block(400, 100, 32, 32);
      x = 416, y = 116;
      break;
    case contact::room_edge: x = -30, y = 100; break;
  }
  const eng::handle p = still_shot(s, c.type, x, y).self();
  const double turret_hp = eng::number_field(t, "hp").value();
  s.run();
  EXPECT_DOUBLE_EQ(24 - s.gs().health, c.health_lost);
  EXPECT_DOUBLE_EQ(turret_hp - eng::number_field(t, "hp").value(), c.turret_lost);
  if (c.with == contact::hero && c.health_lost > 0) {
    EXPECT_EQ(h.hit, 6);
  }
  if (c.with == contact::reactor && c.health_lost > 0) {
    EXPECT_EQ(r.hit, 10);
  }
  if (c.with == contact::turret) {
    EXPECT_EQ(eng::number_field(t, "hit").value(), c.type == "wave" ? 3 : 5);
  }
  s.run();
  const eng::instance* q = live(s, p);
  const bool gone = !q || q->image_alpha < 1;
  EXPECT_EQ(gone, c.spent);
  if (!c.left.empty()) {
    EXPECT_EQ(s.count(c.left), 1) << c.left;
  }
}

// Every bullet and shell against each thing it meets; the wave and the flame pass what they hurt.
constexpr contact_case kContacts[] = {
    {"bullet_gunner1", contact::hero, 2, 0, true},
    {"bullet_gunner1", contact::invincible_hero, 0, 0, true},
    {"bullet_gunner1", contact::reactor, 1, 0, true},
    {"bullet_gunner1", contact::guarded_reactor, 0, 0, true},
    {"bullet_gunner1", contact::turret, 0, 2, true},
    {"bullet_gunner1", contact::block, 0, 0, true},
    {"bullet_gunner1", contact::room_edge, 0, 0, true},
    {"bullet_lab_gunner", contact::hero, 3, 0, true},
    {"bullet_lab_gunner", contact::invincible_hero, 0, 0, true},
    {"bullet_lab_gunner", contact::reactor, 1.5, 0, true},
    {"bullet_lab_gunner", contact::guarded_reactor, 0, 0, true},
    {"bullet_lab_gunner", contact::turret, 0, 3, true},
    {"bullet_lab_gunner", contact::block, 0, 0, true},
    {"bullet_lab_gunner", contact::room_edge, 0, 0, true},
    {"bullet_mlrs", contact::hero, 4, 0, true, "explosion2"},
    {"bullet_mlrs", contact::invincible_hero, 0, 0, true, "explosion2"},
    {"bullet_mlrs", contact::reactor, 2, 0, true, "explosion2"},
    {"bullet_mlrs", contact::guarded_reactor, 0, 0, true, "explosion2"},
    {"bullet_mlrs", contact::turret, 0, 4, true, "explosion2"},
    {"bullet_mlrs", contact::block, 0, 0, true, "explosion2"},
    {"bullet_mlrs", contact::room_edge, 0, 0, true, "explosion2"},
    {"tank_bullet", contact::hero, 3, 0, true},
    {"tank_bullet", contact::invincible_hero, 0, 0, true},
    {"tank_bullet", contact::reactor, 2, 0, true},
    {"tank_bullet", contact::guarded_reactor, 0, 0, true},
    {"tank_bullet", contact::turret, 0, 3, true},
    {"tank_bullet", contact::block, 0, 0, true},
    {"tank_bullet", contact::room_edge, 0, 0, true},
    {"bullet_heavy_g", contact::hero, 4, 0, true, "explosion_dmg"},
    {"bullet_heavy_g", contact::invincible_hero, 0, 0, true, "explosion_dmg"},
    {"bullet_heavy_g", contact::reactor, 2, 0, true, "explosion_dmg"},
    {"bullet_heavy_g", contact::guarded_reactor, 0, 0, true, "explosion_dmg"},
    {"bullet_heavy_g", contact::turret, 0, 4, true, "explosion_dmg"},
    {"bullet_heavy_g", contact::block, 0, 0, true, "explosion_dmg"},
    {"bullet_heavy_g", contact::room_edge, 0, 0, true, "explosion_dmg"},
    {"bullet_crawler", contact::hero, 4, 0, true, "explosion_dmg"},
    {"bullet_crawler", contact::reactor, 2, 0, true, "explosion_dmg"},
    {"bullet_crawler", contact::guarded_reactor, 0, 0, true, "explosion_dmg"},
    {"bullet_crawler", contact::turret, 0, 4, true, "explosion_dmg"},
    {"bullet_crawler", contact::block, 0, 0, true, "explosion_dmg"},
    {"bullet_crawler", contact::room_edge, 0, 0, true, "explosion_dmg"},
    {"wave", contact::hero, 2, 0, false},
    {"wave", contact::invincible_hero, 0, 0, false},
    {"wave", contact::reactor, 0, 0, true},
    {"wave", contact::turret, 0, 8, false},
    {"wave", contact::block, 0, 0, true},
    {"wave", contact::room_edge, 0, 0, true},
    {"flame_enm", contact::hero, 3, 0, false},
    {"flame_enm", contact::invincible_hero, 0, 0, false},
    {"flame_enm", contact::reactor, 0, 0, false},
    {"flame_enm", contact::turret, 0, 3, false},
    {"flame_enm", contact::block, 0, 0, false},
};

INSTANTIATE_TEST_SUITE_P(Catalogue, ShotContact, ::testing::ValuesIn(kContacts));

TEST(ShotContact, TwoBulletsWithinTheGuardCostTheReactorOnce) {
  enemy_stage s;
  s.floor();
  s.hero(kHeroX);
  engine& r = s.reactor(kReactorX);
  still_shot(s, "bullet_gunner1", r.x, r.y);
  s.run(4);
  EXPECT_DOUBLE_EQ(s.gs().health, 23);
  const eng::handle second = still_shot(s, "bullet_gunner1", r.x, r.y).self();
  s.run(2);
  EXPECT_DOUBLE_EQ(s.gs().health, 23);  // the guard still runs: spent, harmless
  EXPECT_EQ(live(s, second), nullptr);
  s.run(10);
  still_shot(s, "tank_bullet", r.x, r.y);
  s.run();
  EXPECT_DOUBLE_EQ(s.gs().health, 21);  // a tank shell costs 2, not half of its 3
}

// Straight shots move by their speed (the gunner's bullet by 0.75 of it); the rocket speeds up
// after each move; the crawler's shell arcs.
TEST(ShotMotion, EachMovesByItsRule) {
  enemy_stage s;
  s.hero(20);
  struct motion_case {
    std::string_view type;
    double vel;
    std::vector<double> dx, dy;
  };
  const std::vector<motion_case> cases{
      {"bullet_gunner1", 10, {7.5, 7.5, 7.5}, {0, 0, 0}},
      {"bullet_gunner1", -9, {-6.75, -6.75}, {0, 0}},
      {"bullet_lab_gunner", 9, {9, 9}, {0, 0}},
      {"tank_bullet", 6, {6, 6}, {0, 0}},
      {"bullet_mlrs", 3, {3, 3.3, 3.6, 3.9}, {0, 0, 0, 0}},
      {"bullet_mlrs", -3, {-3, -3.3, -3.6}, {0, 0, 0}},
      {"bullet_crawler", -4, {-4, -4, -4}, {-6, -5.5, -5}},
  };
  for (const motion_case& c : cases) {
    auto& p = static_cast<enemy_shot&>(s.spawn(c.type, 240, 160));
    p.vel = c.vel;
    for (std::size_t f = 0; f < c.dx.size(); ++f) {
      const double x = p.x, y = p.y;
      s.run();
      EXPECT_NEAR(p.x - x, c.dx[f], 1e-9) << c.type << " step " << f;
      EXPECT_NEAR(p.y - y, c.dy[f], 1e-9) << c.type << " step " << f;
    }
    EXPECT_EQ(p.image_xscale, c.vel < 0 ? -1 : 1) << c.type;
    p.destroy();
  }
}

TEST(LabBolt, FadesOverFortyFramesFlyingOnAndHurtingWhatItMeets) {
  enemy_stage s;
  s.floor();
  heroes::Hero_elita& h = s.hero(160);
  engine& r = s.reactor(100);
  auto& bolt = static_cast<enemy_shot&>(s.spawn("bullet_lab_gunner", 80, h.y));
  bolt.vel = 6;
  const eng::handle p = bolt.self();
  std::vector<double> health, alpha;
  while (live(s, p) && health.size() < 60) {
    alpha.push_back(live(s, p)->image_alpha);
    s.run();
    health.push_back(s.gs().health);
  }
  EXPECT_DOUBLE_EQ(health.front(), 22.5);  // the reactor's share, then it fades...
  EXPECT_EQ(r.hit, 0);
  EXPECT_DOUBLE_EQ(health.back(), 19.5);   // ...and still burns the hero behind
  EXPECT_EQ(health.size(), 41u);  // one frame spent, forty fading
  EXPECT_NEAR(alpha[21], 1 - 20 * 0.025, 1e-9);
}

// Rockets and player shots cancel each other; flames burn player shots away untouched.
struct player_shot_case {
  std::string_view projectile;
  std::string_view shot;
  bool shot_spent;
  bool projectile_spent;
};
class MeetsPlayerShot : public ::testing::TestWithParam<player_shot_case> {};

TEST_P(MeetsPlayerShot, ByItsRule) {
  const player_shot_case& c = GetParam();
  enemy_stage s;
  s.hero(20);
  const eng::handle p = still_shot(s, c.projectile, 240, 100).self();
  auto& a = static_cast<weapons::attack&>(s.spawn(c.shot, 240, 100));
  a.damage = 1;
  a.duration = 50;
  s.run();
  EXPECT_EQ(a.duration == 0, c.shot_spent);
  s.run();
  EXPECT_EQ(live(s, p) == nullptr, c.projectile_spent);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, MeetsPlayerShot,
                         ::testing::Values(player_shot_case{"bullet_mlrs", "test_bullet", true, true},
                                           player_shot_case{"bullet_mlrs", "test_ice", true, true},
                                           player_shot_case{"bullet_mlrs", "test_slash", true, true},
                                           player_shot_case{"bullet_mlrs", "test_piercing", false, false},
                                           player_shot_case{"flame_enm", "test_bullet", true, false},
                                           player_shot_case{"flame_enm", "test_ice", true, false},
                                           player_shot_case{"flame_enm", "test_slash", true, false},
                                           player_shot_case{"flame_enm", "test_piercing", false, false},
                                           player_shot_case{"bullet_gunner1", "test_bullet", false, false}));

TEST(SpecialLooks, TheThreeSpecialsAreToldByTheirPictures) {
  for (std::string_view p : {"sp_neva_beam_0", "sp_neva_beam_1", "sp_neva_beam_2", "sp_zeta_balst_effect", "sp_shuri"})
    EXPECT_TRUE(enemies::special_look(p)) << p;
  for (std::string_view p : {"sp_elita_roll", "slash_blade", "", "sp_neva_beam"}) EXPECT_FALSE(enemies::special_look(p)) << p;
  EXPECT_TRUE(enemies::spark_look("sp_zeta_balst_effect"));
  EXPECT_FALSE(enemies::spark_look("sp_shuri"));
}

// Nick's parry spends a projectile: bullets and shells end (bursting where they burst), the lab
// bolt fades on, the wave ends, a flame is not affected. Oni's blade destroys any, flames too.
struct end_case {
  std::string_view type;
  bool parry_ends;      // gone two frames after the parry
  bool fades;           // the lab bolt fades instead
  std::string_view left;
};
class ParryAndCut : public ::testing::TestWithParam<end_case> {};

TEST_P(ParryAndCut, ParryAndCut) {
  const end_case& c = GetParam();
  for (std::string_view by : {kParry, std::string_view("slash_blade")}) {
    enemy_stage s;
    s.hero(20);
    const eng::handle p = still_shot(s, c.type, 240, 100).self();
    eng::instance& guard = s.spawn(by, 240, 100);
    eng::set_number_field(guard, "vel", 0);  // the real blade flies; here it stands
    s.run(2);
    const bool cut = by == "slash_blade";
    if (cut || c.parry_ends) {
      EXPECT_EQ(live(s, p), nullptr) << by;
    } else {
      ASSERT_NE(live(s, p), nullptr) << by;
      EXPECT_EQ(live(s, p)->image_alpha < 1, c.fades) << by;
    }
    // A rocket's own end leaves its puff; a blade's cut leaves none, but the shells burst either way.
    const bool leaves = !c.left.empty() && (c.left == "explosion_dmg" || !cut);
    if (!c.left.empty()) {
      EXPECT_EQ(s.count(c.left), leaves ? 1 : 0) << by;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ParryAndCut,
                         ::testing::Values(end_case{"bullet_gunner1", true, false, {}},
                                           end_case{"bullet_lab_gunner", false, true, {}},
                                           end_case{"bullet_mlrs", true, false, "explosion2"},
                                           end_case{"tank_bullet", true, false, {}},
                                           end_case{"bullet_heavy_g", true, false, "explosion_dmg"},
                                           end_case{"bullet_crawler", true, false, "explosion_dmg"},
                                           end_case{"wave", true, false, {}},
                                           end_case{"flame_enm", false, false, {}}));

// ---- shockwave ----------------------------------------------------------------------------

TEST(Shockwave, RunsAlongTheGroundDownAStepAndLivesThirteenFrames) {
  enemy_stage s;
  s.hero(20);
  s.block(0, kFloorY, 260, 80);
  s.block(260, kFloorY + 20, 220, 60);  // a step down
  auto& wv = static_cast<enemies::shockwave&>(s.spawn("wave", 240, kFloorY - 1));
  wv.vel = 6;
  const eng::handle p = wv.self();
  int frames = 0;
  double lowest = wv.y;
  while (live(s, p) && frames < 30) {
    lowest = wv.y;
    EXPECT_FALSE(wv.place_meeting(wv.x, wv.y, family(fam::collision))) << "frame " << frames;
    s.run();
    ++frames;
  }
  EXPECT_EQ(frames, 14);  // thirteen frames of life, removed on the step that finds it spent
  EXPECT_DOUBLE_EQ(lowest, kFloorY + 20 - 1);  // it followed the ground down the step
}

TEST(Shockwave, StopsOnePixelShortOfAWallButEndsInsideABlock) {
  enemy_stage s;
  s.floor();
  s.hero(20);
  auto& by_wall = static_cast<enemies::shockwave&>(s.spawn("wave", 200, kFloorY - 1));
  s.block(200 + 12, kFloorY - 40, 20, 40);  // its box ends where the wall begins
  by_wall.vel = 6;
  s.run(5);
  ASSERT_NE(live(s, by_wall.self()), nullptr);
  EXPECT_DOUBLE_EQ(by_wall.x, 200);
  auto& into = static_cast<enemies::shockwave&>(s.spawn("wave", 100, kFloorY - 1));
  s.block(100 + 12 + 3, kFloorY - 40, 20, 40);
  into.vel = 6;
  const eng::handle p = into.self();
  s.run();
  EXPECT_EQ(live(s, p), nullptr);
}

TEST(Shockwave, LandsFromAnyHeightWithoutSinkingIntoTheGround) {
  for (double h : {0.3, 1.0, 2.5, 4.7, 9.9, 17.2, 33.3, 61.0}) {
    enemy_stage s;
    s.floor();
    s.hero(20);
    auto& wv = static_cast<enemies::shockwave&>(s.spawn("wave", 240, kFloorY - 1 - h));
    wv.vel = 1;
    for (int f = 0; f < 12; ++f) {
      s.run();
      EXPECT_LE(wv.bbox().b, kFloorY) << "from " << h << " frame " << f;
    }
    EXPECT_EQ(wv.grounded, 1) << "from " << h;
  }
}

// ---- flame --------------------------------------------------------------------------------

TEST(Flame, TakesItsTanksFacingOnItsFirstStepOrTheFacingItWasBreathedWith) {
  for (bool tank_dies : {false, true}) {
    enemy_stage s;
    s.floor();
    s.hero(20);
    auto& tank = static_cast<enemies::enemy&>(s.spawn("foe_gunner1", 300, kFloorY - 35));
    tank.set_facing(-1);
    auto* f = static_cast<enemies::flame_enm*>(enemies::fire_shot(tank, "flame_enm", 10, 0, 0));
    ASSERT_NE(f, nullptr);
    EXPECT_GE(f->vel, 15);
    EXPECT_LE(f->vel, 18);
    const double below = f->y - tank.y;
    EXPECT_TRUE(below == 2 || below == 3 || below == 4) << below;
    const double speed = f->vel, x = f->x, y = f->y;
    if (tank_dies) tank.destroy();
    s.run();
    EXPECT_DOUBLE_EQ(f->x - x, -speed);
    EXPECT_NEAR(f->y - y, -0.1, 1e-9);
    const eng::handle p = f->self();
    int frames = 1;
    while (live(s, p) && frames < 40) {
      s.run();
      ++frames;
    }
    EXPECT_EQ(frames, s.w().sprites()[static_cast<std::size_t>(art::pic("flame_enm"))].frames);
  }
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// The first flame starts the flame loop with its watcher; later flames leave it playing; the
// watcher stops it once the last flame is gone.
TEST(Flame, KeepsTheFlameLoopGoingWhileAnyBurns) {
  enemy_stage s;
  s.floor();
  s.hero(20);
  auto& tank = static_cast<enemies::enemy&>(s.spawn("foe_gunner1", 300, kFloorY - 35));
  const eng::sound_id loop = art::snd("sound_FT_Loop");
  enemies::fire_shot(tank, "flame_enm", 10, 0, 0);
  EXPECT_TRUE(s.started("sound_FT_Loop") || s.w().sound().is_playing(loop));
  EXPECT_EQ(s.count("stop_fire"), 1);
  s.run(3);
  enemies::fire_shot(tank, "flame_enm", 10, 0, 0);
  EXPECT_EQ(s.count("stop_fire"), 1);
  s.run(40);
  EXPECT_FALSE(s.w().sound().is_playing(loop));
  EXPECT_EQ(s.count("stop_fire"), 0);
}

}  // namespace
}  // namespace game::testing
