// Elita's roll as an attack: where she is, 5 while she shows her roll picture and nothing
// otherwise, once per touch.
#include <gtest/gtest.h>

#include <vector>

#include "art/registry.hpp"
#include "game/weapons/slasher.hpp"
#include "shot_fixture.hpp"

namespace game::testing {
namespace {

struct roll_stage : shot_stage {
  roll_stage() {
    elita = &hero(200, 100);
    // Held still, so the test alone chooses her picture.
    w().deactivate(*elita);
    slash = &dynamic_cast<weapons::slasher&>(make("slasher", 0, 0));
    slash->ref = elita->self();
  }
  heroes::hero* elita = nullptr;
  weapons::slasher* slash = nullptr;
};

TEST(Slasher, HurtsOncePerTouchAndOnlyWhileSheRolls) {
  roll_stage s;
  s.elita->sprite_index = art::pic("sp_elita_roll");
  enemies::enemy& d = s.drone(200, 100);
  std::vector<double> lost;
  for (int f = 0; f < 4; ++f) {
    const double before = d.hp;
    s.run();
    lost.push_back(before - d.hp);
  }
  EXPECT_EQ(lost, (std::vector<double>{5, 0, 0, 0})) << "in continuous contact: once";
  EXPECT_EQ(s.slash->x, s.elita->x);
  EXPECT_EQ(s.slash->y, s.elita->y);

  s.elita->x = 400;  // rolled away: three frames without contact, then it bites again
  s.run(3);
  s.elita->x = 200;
  double before = d.hp;
  s.run();
  EXPECT_DOUBLE_EQ(before - d.hp, 5);

  s.elita->x = 400;
  s.run(4);
  s.elita->sprite_index = art::pic("sp_elita_stand");
  s.elita->x = 200;
  before = d.hp;
  s.run();
  EXPECT_DOUBLE_EQ(before - d.hp, 0) << "not rolling: no damage";
}

TEST(Slasher, GoesWithItsHero) {
  roll_stage s;
  const eng::handle h = s.slash->self();
  s.elita->destroy();
  s.run();
  EXPECT_EQ(s.w().get(h), nullptr);
}

}  // namespace
}  // namespace game::testing
