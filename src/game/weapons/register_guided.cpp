// The shots that steer, return, bounce, arc or spawn, their generators, the sickles' links and
// the drill's launch puffs.
#include <string>

#include "engine/type_rows.hpp"
#include "game/core/families.hpp"
#include "game/core/types.hpp"
#include "game/heroes/block.hpp"
#include "game/heroes/block_fake.hpp"
#include "game/weapons/boomerang.hpp"
#include "game/weapons/cluster.hpp"
#include "game/weapons/drill.hpp"
#include "game/weapons/fan_generator.hpp"
#include "game/weapons/kusarigama.hpp"
#include "game/weapons/mines.hpp"
#include "game/weapons/missile_oni.hpp"
#include "game/weapons/napalm.hpp"
#include "game/weapons/ripper.hpp"
#include "game/weapons/rocket_punch.hpp"

namespace game::weapons {
namespace {

template <class T>
void add_guided(eng::type_registry& r) {
  const guided_row& row = T().row();
  r.add<T>(std::string(row.type), {fid(row.cls)});
}

template <class T>
void connect_guided(eng::type_registry& r) {
  const int t = eng::type_tag<T>::id;
  const guided_row& row = T().row();
  r.collides(t, family(fam::foe));  // the throttle and the sickles' sparks count enemies
  if (!row.blocks) return;
  r.collides(t, eng::of<heroes::Block>());
  if (!row.solid_only) r.collides(t, eng::of<heroes::block_fake>());
}

template <class... T>
struct guided_types {
  static void add(eng::type_registry& r) { (add_guided<T>(r), ...); }
  static void connect(eng::type_registry& r) { (connect_guided<T>(r), ...); }
};

// The sickles step before their links, so a link lies on this frame's line.
using all_guided = guided_types<bullet_rocket, bullet_boom_true, bullet_ripper_true, bullet_cluster,
                                bullet_cluster_bam, bullet_napalm, double_fire, true_chain, missile_oni, nic_drill,
                                mine_nic>;

}  // namespace

// The links and the puffs are frozen with the other generated objects while the game is paused.
void register_guided_types(eng::type_registry& r) {
  eng::add_rows<fan_of>(r, kFans);
  all_guided::add(r);
  r.add<chain_c>("chain_c", {fid(fam::generator_type)});
  eng::add_rows<drill_puff_of>(r, kDrillPuffs, {fid(fam::generator_type)});
}

void connect_guided_types(eng::type_registry& r) { all_guided::connect(r); }

}  // namespace game::weapons
