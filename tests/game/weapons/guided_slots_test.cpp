// The nine slots that fire the guided, returning and spawning shots: one attack of a standing
// hero makes the slot's shots, and spends the slot's energy.
#include <gtest/gtest.h>

#include <string>

#include "game/heroes/hero_neva.hpp"
#include "game/heroes/hero_nick.hpp"
#include "game/heroes/hero_oni.hpp"
#include "game/heroes/hero_zeta.hpp"
#include "game/reactor/bar.hpp"
#include "shot_fixture.hpp"

namespace game::testing {
namespace {

// Each row names a hero, one weapon slot, and the shots and energy that one press of attack should
// cost. The test builds a fresh stage per row, arms the hero with that slot alone, holds the
// attack key for a single frame and compares the shot count and the energy bar straight
// afterwards.
struct slot_case {
  const char* hero;
  int tipo2, slot;
  const char* shot;
  int count;
  double spent;
};

class GuidedSlot : public ::testing::TestWithParam<slot_case> {};

TEST_P(GuidedSlot, OneAttackMakesItsShots) {
  const slot_case& c = GetParam();
  shot_stage s;
  s.floor();
  // The hero index and the slot list are set before the hero is created, and one frame runs before
  // the key goes down.
  s.gs().tipo2 = c.tipo2;
  s.gs().global_available_weapons = {c.slot, 0, -1};
  auto* energy = s.w().create<bar>(0, 0);
  auto* h = s.w().create(s.w().types().find(c.hero), 100, standing_y(kFloorTop));
  s.gs().Hero = h->self();
  s.run();
  s.gs().KEY_ATK = 1;
  s.run();
  s.gs().KEY_ATK = 0;
  EXPECT_EQ(s.count(c.shot), c.count);
  // The bar starts at 100, so the rocket row, spending 10, must leave 90.
  EXPECT_DOUBLE_EQ(energy->energy_weapon, 100 - c.spent);
}

// Heroes appear in several rows, so the slot number keeps the test names unique, as in Hero_zeta_3
// and Hero_zeta_7.
INSTANTIATE_TEST_SUITE_P(
    Heroes, GuidedSlot,
    ::testing::Values(slot_case{"Hero_elita", 0, 4, "bullet_rocket", 1, 10},
                      slot_case{"Hero_zeta", 1, 3, "bullet_boom_true", 4, 6},
                      slot_case{"Hero_zeta", 1, 7, "bullet_cluster", 1, 5},
                      slot_case{"Hero_Neva", 2, 3, "bullet_ripper_true", 2, 5},
                      slot_case{"Hero_Neva", 2, 4, "bullet_napalm", 1, 6},
                      slot_case{"Hero_Oni", 3, 4, "true_chain", 3, 8},
                      slot_case{"Hero_Oni", 3, 7, "missile_oni", 1, 10},
                      slot_case{"Hero_Nick", 4, 3, "nic_drill", 1, 8},
                      slot_case{"Hero_Nick", 4, 4, "mine_nic", 3, 7}),
    [](const auto& info) { return std::string(info.param.hero) + "_" + std::to_string(info.param.slot); });

}  // namespace
}  // namespace game::testing
