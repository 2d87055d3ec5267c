// Ducking under enemy fire, for every hero: a real enemy on a bare floor fires at a hero standing
// on it, once with the hero standing and once with it ducking. The soldiers' shots fly at a
// standing hero's head and pass over a crouch; what comes low along the ground (a tank's shell, a
// flame, a shockwave) hits a ducking hero as well. Nick's guard cancels every shot but the flame,
// and the heavy gunner's shell bursts against it, close enough to hurt him.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "fixture.hpp"
#include "game/enemies/enemy.hpp"
#include "vehicle_stage.hpp"

namespace game::testing {
namespace {

struct fire_case {
  const char* name;
  std::string_view enemy, shot;
  double distance;  // from the hero, on the side it faces
  double lift;      // dropped from this high (the heavy drone sends its waves on landing)
  const char* field;  // set to `value` so it fires at once
  double value;
  bool passes_a_duck;
  bool guard_stops;  // Nick's guard cancels it before it reaches him (a heavy shell bursts there)
};

constexpr fire_case kFire[] = {
    {"gunner", "foe_gunner1", "bullet_gunner1", 200, 0, "timer2", 0, true, true},
    {"lab_gunner", "lab_gunner", "bullet_lab_gunner", 200, 0, "timer2", 0, true, true},
    {"rockets", "mlrs", "bullet_mlrs", 200, 0, "timer2", 0, true, true},
    {"shield_gunner", "foe_sgunner", "bullet_gunner1", 200, 0, "timer2", 0, true, true},
    {"heavy_gunner", "heavy_gunner", "bullet_heavy_g", 200, 0, "stato", 2, true, false},
    {"tank", "foe_tank", "tank_bullet", 200, 0, "reload", 0, false, true},
    {"flames", "btank", "flame_enm", 170, 0, "flame_cnt", 25, false, false},
    {"shockwave", "big_drone", "wave", 60, 6, "waitexp", 0, false, true},
};

void PrintTo(const fire_case& c, std::ostream* os) { *os << c.name; }

struct hero_case {
  const char* name;
  std::string_view type;
};
constexpr hero_case kHeroes[] = {{"elita", "Hero_elita"}, {"zeta", "Hero_zeta"}, {"neva", "Hero_Neva"},
                                 {"oni", "Hero_Oni"}, {"nick", "Hero_Nick"}};

struct run_result {
  bool fired = false;
  bool hit = false;
  bool touched_body = false;  // the enemy itself reached the hero: the run proves nothing
};

run_result face_fire(const fire_case& c, std::string_view hero_type, bool duck) {
  enemy_stage s;
  s.floor();
  s.gs().global_available_weapons = {0, -1, -1};
  constexpr double kHeroX = 100;
  eng::instance& h = s.spawn(hero_type, kHeroX, hero_on(kFloorY));
  s.gs().Hero = h.self();
  s.gs().KEY_DOWN = duck ? 1 : 0;
  auto& e = stand(s, c.enemy, kHeroX + c.distance, kFloorY, c.lift);
  e.set_facing(-1);
  e.direct = -1;
  EXPECT_TRUE(eng::set_number_field(e, c.field, c.value)) << c.field;
  run_result r;
  const eng::handle enemy = e.self();
  for (int f = 0; f < 150; ++f) {
    s.run();
    const bool flying = !all_of(s, c.shot).empty();
    r.fired = r.fired || flying;
    r.hit = r.hit || s.gs().health < 24;
    if (auto* body = s.w().get(enemy); body && body->bbox().overlaps(h.bbox())) r.touched_body = true;
    if (r.fired && !flying) break;  // every shot of the attack is spent
  }
  return r;
}

class ShotsOverADuck : public ::testing::TestWithParam<fire_case> {};

TEST_P(ShotsOverADuck, StandingIsHitDuckingPassesUnlessTheShotComesLow) {
  const fire_case& c = GetParam();
  for (const hero_case& hero : kHeroes) {
    SCOPED_TRACE(hero.name);
    const run_result standing = face_fire(c, hero.type, false);
    ASSERT_TRUE(standing.fired);
    ASSERT_FALSE(standing.touched_body);
    EXPECT_TRUE(standing.hit) << "standing";
    const run_result ducking = face_fire(c, hero.type, true);
    ASSERT_TRUE(ducking.fired);
    ASSERT_FALSE(ducking.touched_body);
    const bool guarded = hero.type == "Hero_Nick" && c.guard_stops;
    EXPECT_EQ(ducking.hit, hero.type == "Hero_Nick" ? !guarded : !c.passes_a_duck) << "ducking";
  }
}

INSTANTIATE_TEST_SUITE_P(Enemies, ShotsOverADuck, ::testing::ValuesIn(kFire),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace game::testing
