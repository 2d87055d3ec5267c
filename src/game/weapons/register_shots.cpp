// The shots, their generators and effects: one type per row of their tables.
#include <string>
#include <utility>

#include "game/core/families.hpp"
#include "game/core/types.hpp"
#include "game/heroes/block.hpp"
#include "game/heroes/block_fake.hpp"
#include "game/weapons/shot.hpp"
#include "game/weapons/shot_effect.hpp"
#include "game/weapons/shot_flame.hpp"
#include "game/weapons/shot_generator.hpp"
#include "game/weapons/shot_ice.hpp"
#include "game/weapons/shot_shell.hpp"
#include "game/weapons/shot_spread.hpp"
#include "game/weapons/shot_stretch.hpp"
#include "game/weapons/slasher.hpp"

namespace game::weapons {
namespace {

// The class a row's kind stands for.
template <shot_kind K> struct kind_class { using type = shot; };
// A kind without a specialisation here falls back to plain shot.
template <> struct kind_class<shot_kind::shell> { using type = bullet_shell; };
template <> struct kind_class<shot_kind::rail> { using type = bullet_rail; };
template <> struct kind_class<shot_kind::shock> { using type = bullet_shock; };
template <> struct kind_class<shot_kind::ice> { using type = bullet_ice; };
template <> struct kind_class<shot_kind::flame> { using type = flame_spray; };
template <> struct kind_class<shot_kind::nick> { using type = bullet_ni; };
template <> struct kind_class<shot_kind::nail> { using type = nail_storm; };
template <> struct kind_class<shot_kind::blade> { using type = slash_blade; };
template <> struct kind_class<shot_kind::slasher> { using type = slasher; };

// The row index is part of the type, so two rows of the same kind still get separate types and
// tags. The kind is used as a template argument, so kShots must be known at compile time.
template <std::size_t I>
using shot_type = rowed<typename kind_class<kShots[I].kind>::type, I>;

// The comma fold runs left to right, so types are added in table order.
template <std::size_t... I>
void add_shots(eng::type_registry& r, std::index_sequence<I...>) {
  (r.add<shot_type<I>>(std::string(kShots[I].type), {fid(kShots[I].cls)}), ...);
}

template <std::size_t... I>
void add_generators(eng::type_registry& r, std::index_sequence<I...>) {
  (r.add<generator_of<I>>(std::string(kGenerators[I].type)), ...);
}

// Other code names these types by row, as in effect_of<effect_index("smoke")>, so the index must
// stay the row's position in kEffects.
template <std::size_t... I>
void add_effects(eng::type_registry& r, std::index_sequence<I...>) {
  (r.add<effect_of<I>>(std::string(kEffects[I].type)), ...);
}

// Every shot meets enemies (its throttle counts them); those that stop at blocks meet both the
// solid blocks and the one-way platforms themselves; the saber also meets enemy projectiles.
template <std::size_t... I>
void connect_shots(eng::type_registry& r, std::index_sequence<I...>) {
  (
      [&r] {
        // The lambda is called on the spot for each row, which lets the fold hold whole statements
        // and conditions.
        const int t = eng::type_tag<shot_type<I>>::id;
        r.collides(t, family(fam::foe));
        if (kShots[I].blocks != at_block::ignore) {
          r.collides(t, eng::of<heroes::Block>());
          r.collides(t, eng::of<heroes::block_fake>());
        }
        // Tested apart from the block rule, so a blade meets enemy projectiles whether or not it
        // ignores blocks.
        if (kShots[I].kind == shot_kind::blade) r.collides(t, family(fam::foe_bullet));
      }(),
      ...);
}

}  // namespace

// Generators enter the registry before shots, and shots before effects.
void register_shot_types(eng::type_registry& r) {
  add_generators(r, std::make_index_sequence<kGenerators.size()>{});
  add_shots(r, std::make_index_sequence<kShots.size()>{});
  add_effects(r, std::make_index_sequence<kEffects.size()>{});
  r.add<stop_fire>("stop_fire");
}

// Only shots get collision pairs here; generators, effects and stop_fire get none.
void connect_shot_types(eng::type_registry& r) { connect_shots(r, std::make_index_sequence<kShots.size()>{}); }

}  // namespace game::weapons
