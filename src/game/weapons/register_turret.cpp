// The support turret, its shots and the triple-fire generator: one type per row of the shots'
// table. The turret is something enemies aim at, and it and its generator freeze with the pause.
#include <string>
#include <utility>

#include "game/core/families.hpp"
#include "game/core/types.hpp"
#include "game/heroes/block.hpp"
#include "game/heroes/block_fake.hpp"
#include "game/weapons/turret.hpp"
#include "game/weapons/turret_shots.hpp"

namespace game::weapons {
namespace {

template <std::size_t... I>
void add_shots(eng::type_registry& r, std::index_sequence<I...>) {
  (r.add<turret_shot_of<I>>(std::string(kTurretShots[I].shot.type), {fid(kTurretShots[I].shot.cls)}), ...);
}

// Every shot meets enemies; those that stop at blocks meet the solid ones and, unless they fly
// over platforms, the one-way platforms; the blade meets its turret, which catches it.
template <std::size_t... I>
void connect_shots(eng::type_registry& r, std::index_sequence<I...>) {
  (
      [&r] {
        const turret_shot_row& row = kTurretShots[I];
        const int t = eng::type_tag<turret_shot_of<I>>::id;
        r.collides(t, family(fam::foe));
        if (row.shot.blocks != at_block::ignore) {
          r.collides(t, eng::of<heroes::Block>());
          if (!row.solid_only) r.collides(t, eng::of<heroes::block_fake>());
        }
        if (row.kind == turret_shot_kind::chainsaw) r.collides(t, eng::of<turret_new>());
      }(),
      ...);
}

}  // namespace

void register_turret_types(eng::type_registry& r) {
  r.add<turret_new>("turret_new", {fid(fam::target), fid(fam::generator_type)});
  r.add<z_generator2>("z_generator2", {fid(fam::generator_type)});
  add_shots(r, std::make_index_sequence<kTurretShots.size()>{});
}

void connect_turret_types(eng::type_registry& r) {
  connect_shots(r, std::make_index_sequence<kTurretShots.size()>{});
}

}  // namespace game::weapons
