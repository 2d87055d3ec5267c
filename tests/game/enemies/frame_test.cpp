// The enemy frame on the patrol drones: the spawn blink and its guard, the answer to each attack
// class, the ice check, death exactly once, the reactor crash, touch damage, the no-hero guard,
// patrol movement and target choice.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "fixture.hpp"
#include "game/enemies/enemy.hpp"
#include "game/weapons/ice_block.hpp"

namespace game::testing {
namespace {

using enemies::enemy;

constexpr double kReactorX = 240;

// Two walls 2 px clear of a drone's sides: it cannot take a 3 px step either way, so it stands.
void pen(enemy_stage& s, double x) {
  // A block's x is its left edge, so the left wall also steps back by its own width. For x = 300
  // it covers 271 to 287 and the right wall starts at 313, around a drone box of 289 to 311.
  s.block(x - kDroneHalf - 2 - 16, kFloorY - 64, 16, 64);
  s.block(x + kDroneHalf + 2, kFloorY - 64, 16, 64);
}

// ---- spawn blink -------------------------------------------------------------------------

struct blink_case {
  std::string_view type;
  bool guarded;
};
class SpawnBlink : public ::testing::TestWithParam<blink_case> {};

TEST_P(SpawnBlink, BlinksFifteenFramesAndOnlyTheGuardDroneIgnoresShotsMeanwhile) {
  enemy_stage s;
  s.floor();
  s.hero(40);
  constexpr double kX = 300;
  // Penned in, the drone stays on the still shot, so every frame brings a touch.
  pen(s, kX);
  enemy& e = s.drone(GetParam().type, kX);
  e.hp = 100;
  // A piercing shot is not spent by a hit, and a life of 100 outlasts the 20 frames.
  s.shot<test_piercing>(kX, drone_on(kFloorY), 1, 100);
  ASSERT_EQ(e.shielded, enemies::kSpawnBlink);
  double hp = e.hp;
  for (int f = 1; f <= 20; ++f) {
    s.run();
    // The blink follows the counter: hidden on odd values, shown on even ones, and so visible for
    // good once it rests at 0.
    EXPECT_EQ(e.visible, e.shielded % 2 == 0) << "frame " << f;
    // shielded is read after the frame, so the frame that brings it to 0 already lets the shot
    // hurt. From 15, the guard drone is spared for 14 frames and hit on the fifteenth.
    const bool spared = GetParam().guarded && e.shielded > 0;
    EXPECT_DOUBLE_EQ(e.hp, spared ? hp : hp - 1) << "frame " << f << ", shielded " << e.shielded;
    // Carried over so that each frame's loss is checked by itself, not just the sum.
    hp = e.hp;
  }
  EXPECT_EQ(e.shielded, 0);
  EXPECT_TRUE(e.visible);
}

TEST_P(SpawnBlink, CrashesIntoTheReactorAtOnceUnlessGuarded) {
  enemy_stage s;
  s.floor();
  s.hero(40);
  engine& r = s.reactor(kReactorX);
  pen(s, kReactorX);
  enemy& e = s.drone(GetParam().type, kReactorX);
  const eng::handle h = e.self();  // a destroyed instance is freed at the frame's end
  int frames = 0;
  // The handle is asked before each use of e, because the reference is dead once the instance has
  // been freed.
  while (s.w().get(h) && frames < 30) {
    s.run();
    ++frames;
    if (s.w().get(h)) {
      // A drone still alive after a frame must still be blinking; an unguarded one should already
      // be gone after frame 1.
      EXPECT_GT(e.shielded, 0) << "frame " << frames << ": it should have crashed";
    }
  }
  EXPECT_EQ(s.w().get(h), nullptr);
  // The guard drone crashes on the frame its counter reaches 0, which is frame kSpawnBlink; the
  // others crash on the first.
  EXPECT_EQ(frames, GetParam().guarded ? enemies::kSpawnBlink : 1);
  EXPECT_DOUBLE_EQ(s.gs().health, 22);
  EXPECT_EQ(r.hit, 5);
}

INSTANTIATE_TEST_SUITE_P(Drones, SpawnBlink,
                         ::testing::Values(blink_case{"foe_drone", false}, blink_case{"foe_gdrone", true},
                                           blink_case{"foe_buster", false}, blink_case{"foe_acid", false}));

// ---- crash ------------------------------------------------------------------------------

TEST(ReactorCrash, EveryCrashCostsItsFullValueWithNoCooldown) {
  enemy_stage s;
  s.floor();
  s.hero(40);
  engine& r = s.reactor(kReactorX);
  r.hit = 3;  // flashing from something earlier: crashes do not wait for it
  // One drone on each side, both close enough to crash in the same frame. With a cooldown the
  // second would cost nothing; here each takes 2, and each still scores 10.
  s.drone("foe_drone", kReactorX - 15);
  s.drone("foe_drone", kReactorX + 15, -1);
  s.run();
  EXPECT_DOUBLE_EQ(s.gs().health, 24 - 4);
  EXPECT_EQ(r.hit, 5);
  EXPECT_EQ(s.foes(), 0);
  EXPECT_DOUBLE_EQ(s.gs().score, 20);
}

// ---- answer to attacks ------------------------------------------------------------------

struct answer_case {
  std::string_view shot;
  std::string_view enemy;
  double duration_after;  // from 50
  int invincible;
  bool hit_sound;
};
class AttackAnswer : public ::testing::TestWithParam<answer_case> {};

TEST_P(AttackAnswer, TakesTheDamageAndAnswersByClass) {
  const answer_case& c = GetParam();
  enemy_stage s;
  s.floor();
  s.hero(40);
  enemy& e = static_cast<enemy&>(s.spawn(c.enemy, 300, drone_on(kFloorY)));
  e.hp = 10;
  // The shield handle may name nothing, as for a plain drone, so it is looked up before use.
  if (eng::instance* shield = s.w().get(e.shield)) s.w().deactivate(*shield);  // the body's own answer
  auto& shot = static_cast<weapons::attack&>(s.spawn(c.shot, 300, drone_on(kFloorY)));
  shot.damage = 1.5;
  shot.duration = 50;
  s.run();
  EXPECT_DOUBLE_EQ(e.hp, 8.5);
  EXPECT_DOUBLE_EQ(shot.duration, c.duration_after);
  EXPECT_EQ(e.invincible, c.invincible);
  EXPECT_EQ(s.started("enemy_hit"), c.hit_sound);
}

// A bullet is spent whole, while piercing shots and slashes keep their 50. Ice loses 20 on the
// plain drone (50 to 30) and 30 on the heavy gunner (50 to 20), with neither flash nor sound. The
// heavy gunner's shorter flash of 5 answers bullets only; a piercing shot still gives it 6.
INSTANTIATE_TEST_SUITE_P(
    Classes, AttackAnswer,
    ::testing::Values(answer_case{"test_bullet", "foe_drone", 0, 6, true},
                      answer_case{"test_bullet", kHeavy, 0, 5, true},
                      answer_case{"test_piercing", "foe_drone", 50, 6, true},
                      answer_case{"test_piercing", kHeavy, 50, 6, true},
                      answer_case{"test_slash", "foe_drone", 50, 6, true},
                      answer_case{"test_ice", "foe_drone", 30, 0, false},
                      answer_case{"test_ice", kHeavy, 20, 0, false}));

TEST(AttackAnswer, TheFlashBlocksNothingAndTheSoundIsOffWithEffects) {
  enemy_stage s;
  s.floor();
  s.hero(40);
  pen(s, 300);
  enemy& e = s.drone("foe_drone", 300);
  e.hp = 10;
  s.gs().sfx_on = 0;
  std::vector<eng::rgb> tints;
  for (int f = 0; f < 3; ++f) {
    // Every hit spends its bullet, so each frame needs a new one. Three of them at 1 damage take
    // hp from 10 to 7.
    s.shot<test_bullet>(300, drone_on(kFloorY), 1, 45);
    s.run();
    EXPECT_FALSE(s.started("enemy_hit"));
  }
  EXPECT_DOUBLE_EQ(e.hp, 7);  // each bullet counted, though the drone was flashing
  // Six frames run the flash out and two more show that the red does not come back.
  for (int f = 0; f < 8; ++f) {
    s.run();
    tints.push_back(e.image_blend);
  }
  // Counting down first from 6: red on the odd counts 5, 3, 1, then plain.
  const std::vector<eng::rgb> want{eng::c_red,   eng::c_white, eng::c_red,   eng::c_white,
                                   eng::c_red,   eng::c_white, eng::c_white, eng::c_white};
  EXPECT_EQ(tints, want);
}

// ---- ice --------------------------------------------------------------------------------

TEST(IceCheck, AFreezingShotSlowsAndTintsOnlyWhileItTouches) {
  enemy_stage s;
  s.floor();
  s.hero(40);
  enemy& e = s.drone("foe_drone", 300);
  e.hp = 100;
  // Damage 0 leaves hp alone, and the long life keeps the shot from being used up by the touch.
  auto& shot = s.shot<test_ice>(300, drone_on(kFloorY), 0, 1000);
  s.run();
  // Half of the drone's normal speed of 3.
  EXPECT_DOUBLE_EQ(e.walksp, 1.5);
  EXPECT_EQ(e.image_blend, enemies::kIceTint);
  const double x = e.x;
  // The drone moves before its ice check, so the next frame still walks at 1.5 and only then gets
  // its 3 back.
  shot.destroy();
  s.run();
  EXPECT_DOUBLE_EQ(e.x, x + 1.5);  // the slowed speed is used in the frame after
  EXPECT_DOUBLE_EQ(e.walksp, 3);
  EXPECT_EQ(e.image_blend, eng::c_white);
}

TEST(IceCheck, AnIceBlockHoldsTheDroneTurningOnTheSpotUntilItMelts) {
  enemy_stage s;
  s.floor();
  s.hero(40);
  enemy& e = s.drone("foe_drone", 300, 1);
  s.spawn<weapons::ice_block>(300, drone_on(kFloorY));
  s.run();  // walks its first step before the ice check catches it
  EXPECT_DOUBLE_EQ(e.walksp, 0);
  const double x = e.x;
  int melt = 0;
  // Counting goes on from the frame run above. It ends on the first frame that leaves the drone
  // with speed again, or at 200 if the block never melts.
  for (int f = 2; e.walksp == 0 && f < 200; ++f) {
    const int before = e.direct;
    s.run();
    if (s.count("ice_block") > 0) {
      // At speed 0 the drone turns round in each frame and its x never changes.
      EXPECT_EQ(e.direct, -before) << "frame " << f;
      EXPECT_DOUBLE_EQ(e.x, x);
      EXPECT_EQ(e.image_blend, eng::c_white);  // drones are not tinted by a block
    }
    melt = f;
  }
  EXPECT_EQ(melt, 80);  // the block stood from its creation through frame 79
  const int dir = e.direct;
  s.run();
  // Speed came back only after frame 80's move, so x is still the old one and this is the first
  // full step. The direction is read beforehand, as the drone may face either way by now.
  EXPECT_DOUBLE_EQ(e.x, x + 3 * dir);
}

// ---- death ------------------------------------------------------------------------------

enum class cause { shot, crash, shot_and_crash, cleared };
struct death_case {
  cause how;
  double health_lost;
};
class EnemyDeath : public ::testing::TestWithParam<death_case> {};

TEST_P(EnemyDeath, RunsExactlyOnceWhateverTheCauses) {
  const death_case& c = GetParam();
  enemy_stage s;
  s.floor();
  s.hero(40);
  const bool at_reactor = c.how == cause::crash || c.how == cause::shot_and_crash;
  if (at_reactor) s.reactor(kReactorX);
  // 10 px from the reactor's x is near enough to crash at once; 360 is well away from the hero at
  // 40.
  const double x = at_reactor ? kReactorX + 10 : 360;
  const eng::handle h = s.drone("foe_drone", x).self();  // a destroyed instance is freed at the frame's end
  // For shot_and_crash the bullet lies on the drone at the reactor, so both causes meet in one
  // frame.
  if (c.how == cause::shot || c.how == cause::shot_and_crash) s.shot<test_bullet>(x, drone_on(kFloorY), 5, 45);
  // Clearing kills the drone right here, before any frame runs, so the loop below cannot see its
  // burst or sound begin.
  if (c.how == cause::cleared) s.w().destroy_all(family(fam::foe));
  int sounds = 0, bursts = 0;
  // Ten frames leave room for a second, unwanted death to show up.
  for (int f = 0; f < 10; ++f) {
    const int before = s.count("explosion1");
    s.run();
    sounds += s.started("enemy_die01") ? 1 : 0;
    // Only a rise counts as a new burst; an old one that fades must not take from the sum.
    bursts += std::max(0, s.count("explosion1") - before);
  }
  if (c.how == cause::cleared) ++sounds, ++bursts;  // made by the clear, before the frames ran
  EXPECT_EQ(s.w().get(h), nullptr);
  EXPECT_EQ(bursts, 1);
  EXPECT_EQ(sounds, 1);
  // The score is paid once even when shot and crash coincide, yet the crash still costs its 2
  // health then.
  EXPECT_DOUBLE_EQ(s.gs().score, 10);
  EXPECT_DOUBLE_EQ(s.gs().health, 24 - c.health_lost);
  // No damagecoll may outlast the drone.
  EXPECT_EQ(s.count("damagecoll"), 0);
}

INSTANTIATE_TEST_SUITE_P(Causes, EnemyDeath,
                         ::testing::Values(death_case{cause::shot, 0}, death_case{cause::crash, 2},
                                           death_case{cause::shot_and_crash, 2}, death_case{cause::cleared, 0}));

// ---- touch ------------------------------------------------------------------------------

TEST(ContactHitbox, EachTouchCostsOneUntilTheHeroTurnsInvincible) {
  enemy_stage s;
  s.floor();
  heroes::Hero_elita& h = s.hero(200);
  s.drone("foe_drone", 190);
  s.drone("foe_drone", 210, -1);
  s.run();
  // 24 - 1 - 1: the first touch does not protect the hero from the second within the same frame.
  EXPECT_DOUBLE_EQ(s.gs().health, 22);  // both at once
  EXPECT_EQ(h.hit, 6);
  s.run(10);
  EXPECT_DOUBLE_EQ(s.gs().health, 22);
  EXPECT_GT(h.invincible, 0);
}

// ---- no hero ----------------------------------------------------------------------------

TEST(NoHeroGuard, DronesOnlyBlinkAndCannotDieUntilAHeroExists) {
  enemy_stage s;
  s.floor();
  enemy& e = s.drone("foe_drone", 300);
  // At hp 0 it would die in its first step if it took a full one; without a hero it does not.
  e.hp = 0;
  const double x = e.x;
  s.run(5);
  const eng::handle h = e.self();
  EXPECT_NE(s.w().get(h), nullptr);
  EXPECT_DOUBLE_EQ(e.x, x);
  // The blink is the one thing that goes on: five frames take five off the counter.
  EXPECT_EQ(e.shielded, enemies::kSpawnBlink - 5);
  s.hero(40);
  // The first frame with a hero brings the overdue death, with its usual score.
  s.run();
  EXPECT_EQ(s.w().get(h), nullptr);
  EXPECT_DOUBLE_EQ(s.gs().score, 10);
}

// ---- patrol movement --------------------------------------------------------------------

TEST(Patrol, TurnsAtAWallWithoutCreepingUpToIt) {
  enemy_stage s;
  s.floor();
  s.hero(40);
  constexpr double kWall = 320;
  s.block(kWall, kFloorY - 64, 16, 64);
  // 320 - 11 - 2 = 307. The first frame only turns the drone round at 307, and the second takes it
  // to 304.
  const double x = kWall - kDroneHalf - 2;  // 2 px clear: less than a step
  enemy& e = s.drone("foe_drone", x, 1);
  s.run();
  EXPECT_DOUBLE_EQ(e.x, x);
  EXPECT_EQ(e.direct, -1);
  s.run();
  EXPECT_DOUBLE_EQ(e.x, x - 3);
  EXPECT_EQ(e.facing(), -1);
}

TEST(Patrol, FallsShowingItsStandingPictureAndWalksOnceGrounded) {
  enemy_stage s;
  s.floor();
  s.hero(40);
  // A drone on the floor has its origin at 229, so from 120 it falls 109 px.
  enemy& e = static_cast<enemy&>(s.spawn("foe_drone", 300, 120));
  const eng::sprite_id stand = art::pic("sp_drone_stand"), walk = art::pic("sp_drone_walk");
  bool fell = false;
  for (int f = 0; f < 40 && !e.grounded; ++f) {
    s.run();
    if (!e.grounded) {
      EXPECT_EQ(e.sprite_index, stand);
      fell = true;
    }
  }
  // Without a frame seen in the air, the check of the standing picture would prove nothing.
  ASSERT_TRUE(fell);
  s.run(3);
  EXPECT_EQ(e.grounded, 1);
  EXPECT_EQ(e.sprite_index, walk);
  EXPECT_DOUBLE_EQ(e.vsp, 0);
  // The drone rests with the bottom of its box less than 1 px above the floor's top and never
  // below it.
  EXPECT_LE(e.bbox().b, kFloorY);
  EXPECT_GT(e.bbox().b, kFloorY - 1);
}

// ---- target choice ----------------------------------------------------------------------

// The hero and the turret are targets; the reactor, however near, is not.
TEST(TargetChoice, TheNearestMemberOfTheTargetGroup) {
  enemy_stage s;
  s.floor();
  heroes::Hero_elita& h = s.hero(60);
  eng::instance& t = s.turret(400);
  s.reactor(330);
  // At 340 the reactor is 10 px away, the turret 60 and the hero 280, so the turret wins. From 100
  // the hero is 40 away and the turret 300.
  enemy& e = s.drone("foe_drone", 340);
  EXPECT_EQ(enemies::choose_target(e), &t);
  // The choice is also stored in the drone, as a handle.
  EXPECT_EQ(e.target, t.self());
  e.x = 100;
  EXPECT_EQ(enemies::choose_target(e), &h);
  // The distance along one axis, without sign and the same in either order.
  EXPECT_DOUBLE_EQ(enemies::linear_distance(-2, 3), 5);
  EXPECT_DOUBLE_EQ(enemies::linear_distance(3, -2), 5);
}

}  // namespace
}  // namespace game::testing
