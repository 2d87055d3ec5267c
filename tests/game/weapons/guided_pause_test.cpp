// While the game is paused the attack classes and the generated objects are frozen: everything a
// kusarigama, a drill launch or a cluster burst leaves on the stage (sickles, their links, the
// drill, its puffs, bomblets) stands still and comes back unchanged.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "game/weapons/drill.hpp"
#include "shot_fixture.hpp"

namespace game::testing {
namespace {

constexpr fam kFrozen[] = {fam::hero_bullet, fam::piercing_bullet, fam::ice_bullet, fam::generator_type};

TEST(GuidedPause, EverythingTheyLeaveFreezesWithTheirFamilies) {
  shot_stage s;
  s.floor();
  s.hero(60, standing_y(kFloorTop));
  s.make("bullet_chain", 90, 200);
  s.spawn<weapons::nic_drill>(90, 150);
  auto& grenade = s.make("bullet_cluster", 200, 100);
  grenade.destroy();  // its six bomblets
  s.run(kSecond / 2);  // the drill has launched its puffs; the sickles hang out
  ASSERT_GT(s.count("chain_c"), 0);
  ASSERT_GT(s.count("drill_pr01"), 0);
  ASSERT_EQ(s.count("bullet_cluster_bam"), 6);

  for (fam f : kFrozen) s.w().deactivate(family(f));
  std::map<std::uint32_t, std::pair<double, double>> at;
  s.w().each_alive([&](const eng::instance& i) {
    if (!i.active()) at[i.id()] = {i.x, i.y};
  });
  const std::size_t frozen = at.size();
  s.run(10);
  std::size_t still = 0;
  s.w().each_alive([&](const eng::instance& i) {
    auto it = at.find(i.id());
    if (it == at.end()) return;
    ++still;
    EXPECT_DOUBLE_EQ(i.x, it->second.first) << i.type_name();
    EXPECT_DOUBLE_EQ(i.y, it->second.second) << i.type_name();
  });
  EXPECT_EQ(still, frozen) << "nothing frozen went away";
  for (const char* t : {"true_chain", "chain_c", "nic_drill", "drill_pr01", "drill_pr02", "drill_pr03",
                        "bullet_cluster_bam"})
    EXPECT_EQ(s.count(t), 0) << t << " is frozen (not counted while inactive)";
  for (fam f : kFrozen) s.w().activate(family(f));
  EXPECT_EQ(s.count("chain_c"), 36);
  EXPECT_EQ(s.count("bullet_cluster_bam"), 6);
}

}  // namespace
}  // namespace game::testing
