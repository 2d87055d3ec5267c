// Shields against each attack class, the named piercing shots and the specials: the front shields
// of the shield gunner and the crawler, the heavy gunner's energy shield and its blunting of
// blows; shots from behind; the crawler's shield and the turret.
#include <gtest/gtest.h>

#include <string_view>

#include "engine/field_lookup.hpp"
#include "fixture.hpp"
#include "game/enemies/enemy.hpp"
#include "game/enemies/projectiles/enemy_shot.hpp"
#include "game/enemies/shields.hpp"

namespace game::testing {
namespace {

using enemies::enemy;

constexpr double kX = 300;
constexpr double kGunnerY = kFloorY - 35, kHeavyY = kFloorY - 36;

double field(eng::instance& i, std::string_view name) { return eng::number_field(i, name).value(); }

// A shielded enemy facing right, standing still on the floor with its shield up; the crawler's
// shield is tried on a plain gunner, whose `stato` it sets as it would the crawler's.
enemy& shielded(enemy_stage& s, std::string_view shield) {
  const bool heavy = shield == "shield_heavy";
  auto& e = static_cast<enemy&>(s.spawn(heavy ? "heavy_gunner" : shield == "shield_enm" ? "foe_sgunner" : "foe_gunner1",
                                        kX, heavy ? kHeavyY : kGunnerY));
  e.set_facing(1);
  eng::set_number_field(e, "timer2", 1000);
  if (heavy) eng::set_number_field(e, "stato", 3);  // walking right, its shield ahead
  if (shield == "shield_crawler") enemies::arm_shield(e, shield);
  enemies::place_shield(e);
  return e;
}

struct stop_case {
  std::string_view shield;
  std::string_view shot;
  bool stopped;
  bool struck;  // the owner staggers (front shields)
};
class ShieldStops : public ::testing::TestWithParam<stop_case> {};

TEST_P(ShieldStops, ByAttackClassAndName) {
  const stop_case& c = GetParam();
  enemy_stage s;
  s.floor();
  s.hero(40);
  enemy& e = shielded(s, c.shield);
  const double hp = e.hp;
  // Ahead of the body, in the shield's box only.
  auto& shot = static_cast<weapons::attack&>(s.spawn(c.shot, kX + 34, e.y));
  eng::set_number_field(shot, "vel", 0);
  shot.damage = 1;
  shot.duration = 50;
  s.run();
  EXPECT_EQ(shot.duration == 0, c.stopped);
  EXPECT_EQ(field(e, "stato") == enemies::kStruck, c.struck);
  EXPECT_DOUBLE_EQ(e.hp, hp);  // nothing reached the body
}

constexpr stop_case kStops[] = {
    {"shield_enm", "test_bullet", true, true},     {"shield_enm", "test_ice", true, true},
    {"shield_enm", "test_piercing", false, false}, {"shield_enm", "test_slash", false, false},
    {"shield_enm", "bullet_n", true, true},        {"shield_enm", "bullet_flank", true, true},
    {"shield_enm", "pierce_turret", true, true},   {"shield_crawler", "test_bullet", true, true},
    {"shield_crawler", "test_ice", true, true},    {"shield_crawler", "test_piercing", false, false},
    {"shield_crawler", "test_slash", false, false}, {"shield_crawler", "bullet_n", true, true},
    {"shield_crawler", "bullet_flank", true, true}, {"shield_crawler", "pierce_turret", true, true},
    {"shield_heavy", "test_bullet", true, false},  {"shield_heavy", "test_ice", true, false},
    {"shield_heavy", "test_piercing", false, false}, {"shield_heavy", "bullet_n", false, false},
    {"shield_heavy", "bullet_flank", false, false}, {"shield_heavy", "pierce_turret", false, false},
};
INSTANTIATE_TEST_SUITE_P(Shields, ShieldStops, ::testing::ValuesIn(kStops));

// However fast a stopped shot flies at it (and from wherever it starts), it meets the shield on a
// frame before it could reach the body: the box reaches far enough ahead.
TEST(Shields, NoStoppedShotStepsOverTheShield) {
  for (std::string_view shield : {"shield_enm", "shield_heavy"}) {
    for (int facing : {1, -1}) {
      for (double v : {8.0, 13.0, 19.0, 25.0}) {
        for (double start = 0; start < v; start += 1.5) {
          enemy_stage s;
          s.floor();
          enemy& e = shielded(s, shield);  // no hero: it stands still
          e.set_facing(facing);
          enemies::place_shield(e);
          const double hp = e.hp;
          auto& shot = s.shot<test_bullet>(kX + facing * (120 + start), e.y, 1, 50);
          const eng::handle h = shot.self();
          for (int f = 0; f < 20 && s.w().get(h); ++f) {
            shot.x -= facing * v;
            s.run();
          }
          EXPECT_DOUBLE_EQ(e.hp, hp) << shield << " facing " << facing << " at " << v << " from " << start;
        }
      }
    }
  }
}

// A shot from behind reaches the body; so does one from the front while the shield is off.
TEST(Shields, FromBehindOrWhileOffTheBodyIsHit) {
  for (std::string_view shield : {"shield_enm", "shield_heavy"}) {
    for (bool off : {false, true}) {
      enemy_stage s;
      s.floor();
      s.hero(40);
      enemy& e = shielded(s, shield);
      if (off) enemies::switch_shield(e, false);
      const double hp = e.hp;
      s.shot<test_bullet>(off ? kX + 8 : kX - 8, e.y, 1, 50);
      s.run();
      EXPECT_DOUBLE_EQ(e.hp, hp - 1) << shield << (off ? " off" : " behind");
    }
  }
}

// The energy shield lights up for three frames and blunts blows: a blow above 1 deals nothing
// for its first 80 contact frames, and half the blows are spent.
// No hero: the gunner stands still (and cannot die) while the shield and the body answer.
TEST(HeavyShield, LightsUpAndBluntsBlowsForEightyContacts) {
  enemy_stage s;
  s.floor();
  enemy& e = shielded(s, "shield_heavy");
  eng::instance& sh = *s.w().get(e.shield);
  EXPECT_FALSE(sh.visible);
  int spent = 0;
  for (int n = 0; n < 100; ++n) {
    auto& blow = s.shot<test_slash>(kX + 20, e.y, 5, 50);  // over the shield and the body
    const eng::handle b = blow.self();
    s.run();
    EXPECT_DOUBLE_EQ(blow.damage, n < 80 ? 0 : 5) << "contact " << n;
    if (n < 80) {
      EXPECT_DOUBLE_EQ(e.hp, 18) << "contact " << n;
    }
    spent += blow.duration == 0;
    if (eng::instance* still = s.w().get(b)) still->destroy();
    EXPECT_EQ(field(sh, "not_full"), std::min(n + 1, 80));
  }
  EXPECT_GT(spent, 30);
  EXPECT_LT(spent, 70);
  EXPECT_DOUBLE_EQ(e.hp, 18 - 20 * 5);  // after the 80th the blows reach the body
  std::vector<bool> shown;
  for (int f = 0; f < 5; ++f) {
    s.run();
    shown.push_back(sh.visible);
  }
  EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false, false}));  // three frames after the last
}

TEST(HeavyShield, AWeakBlowKeepsItsDamage) {
  enemy_stage s;
  s.floor();
  s.hero(40);
  enemy& e = shielded(s, "shield_heavy");
  auto& blow = s.shot<test_slash>(kX + 36, e.y, 1, 50);
  s.run();
  EXPECT_DOUBLE_EQ(blow.damage, 1);
}

// The three specials pass the heavy shield with full force; they are told by their pictures,
// which come with the specials.
TEST(HeavyShield, TheSpecialsPassWithFullForce) {
  const eng::sprite_id star = art::catalog().find_picture("sp_shuri");
  if (star < 0) GTEST_SKIP() << "the specials' pictures are not drawn yet";
  enemy_stage s;
  s.floor();
  s.hero(40);
  enemy& e = shielded(s, "shield_heavy");
  auto& blow = s.shot<test_slash>(kX + 36, e.y, 5, 50);
  blow.sprite_index = star;
  s.run();
  EXPECT_DOUBLE_EQ(blow.damage, 5);
  EXPECT_DOUBLE_EQ(blow.duration, 50);
  EXPECT_EQ(field(*s.w().get(e.shield), "not_full"), 0);
}

TEST(CrawlerShield, WrecksTheTurretAndIsNeverOff) {
  enemy_stage s;
  s.floor();
  s.hero(40);
  enemy& e = shielded(s, "shield_crawler");
  eng::instance& t = s.turret(kX + 39);
  const eng::handle th = t.self();
  s.run();
  EXPECT_EQ(s.w().get(th), nullptr);
  EXPECT_TRUE(s.w().get(e.shield)->active());
}

// A shield lives exactly as long as its owner.
TEST(Shields, GoWithTheirOwners) {
  for (std::string_view shield : {"shield_enm", "shield_heavy", "shield_crawler"}) {
    enemy_stage s;
    s.floor();
    s.hero(40);
    enemy& e = shielded(s, shield);
    const eng::handle sh = e.shield;
    enemies::switch_shield(e, false);
    e.hp = 0;
    s.run();
    EXPECT_EQ(s.w().get(sh), nullptr) << shield;
  }
}

}  // namespace
}  // namespace game::testing
