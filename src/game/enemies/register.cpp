#include <utility>

#include "game/core/families.hpp"
#include "game/core/types.hpp"
#include "game/enemies/contact_hitbox.hpp"
#include "game/enemies/patrol_drone.hpp"
#include "game/reactor/engine.hpp"

namespace game::enemies {
namespace {

// One type per row: T<I> registered under the row's name.
template <template <std::size_t> class T, class Rows, std::size_t... I>
void add_rows(eng::type_registry& r, const Rows& rows, std::initializer_list<int> families, std::index_sequence<I...>) {
  (r.add<T<I>>(std::string(rows[I].type), families), ...);
}
template <template <std::size_t> class T, class Rows>
void add_rows(eng::type_registry& r, const Rows& rows, std::initializer_list<int> families = {}) {
  add_rows<T>(r, rows, families, std::make_index_sequence<std::tuple_size_v<Rows>>{});
}

template <std::size_t... I>
void connect_drones(eng::type_registry& r, std::index_sequence<I...>) {
  (
      [&r] {
        const int t = eng::type_tag<patrol_drone_of<I>>::id;
        for (fam f : {fam::hero_bullet, fam::piercing_bullet, fam::ice_bullet, fam::slasher}) r.collides(t, family(f));
        if (find_enemy(kDrones[I].type)->crash > 0) r.collides(t, eng::of<engine>());
      }(),
      ...);
}

template <std::size_t... I>
void connect_hitboxes(eng::type_registry& r, std::index_sequence<I...>) {
  (
      [&r] {
        const int t = eng::type_tag<contact_hitbox_of<I>>::id;
        r.collides(t, family(fam::player));
        if (kHitboxes[I].reactor_damage > 0) r.collides(t, eng::of<engine>());
      }(),
      ...);
}

}  // namespace

// After the input sampler and the reactor; each hitbox type after the enemies, so that it stands
// where its owner moved to in the same frame.
void register_types(eng::type_registry& r) {
  add_rows<patrol_drone_of>(r, kDrones, {fid(fam::foe)});
  add_rows<contact_hitbox_of>(r, kHitboxes);
}

void connect_types(eng::type_registry& r) {
  connect_drones(r, std::make_index_sequence<kDrones.size()>{});
  connect_hitboxes(r, std::make_index_sequence<kHitboxes.size()>{});
}

}  // namespace game::enemies
