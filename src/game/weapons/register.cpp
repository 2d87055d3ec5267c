#include <string>
#include <utility>

#include "game/core/families.hpp"
#include "game/core/types.hpp"
#include "game/weapons/acid_splash.hpp"
#include "game/weapons/blast.hpp"
#include "game/weapons/burst.hpp"
#include "game/weapons/ice_block.hpp"
#include "game/weapons/mini_exp.hpp"

namespace game::weapons {
namespace {

template <std::size_t... I>
void add_bursts(eng::type_registry& r, std::index_sequence<I...>) {
  ((r.add<burst_of<I>>(std::string(kBursts[I].burst)),
    r.add<bolt_of<I>>(std::string(kBursts[I].bolt), {fid(fam::piercing_bullet)})),
   ...);
}

template <std::size_t... I>
void add_blasts(eng::type_registry& r, std::index_sequence<I...>) {
  (r.add<blast_of<I>>(std::string(kBlasts[I].type)), ...);
}

template <std::size_t... I>
void connect_bolts(eng::type_registry& r, std::index_sequence<I...>) {
  (
      [&r] {
        const int t = eng::type_tag<bolt_of<I>>::id;
        r.collides(t, family(fam::foe));
        if (kBursts[I].hurts_hero) r.collides(t, family(fam::player));
      }(),
      ...);
}

template <std::size_t... I>
void connect_blasts(eng::type_registry& r, std::index_sequence<I...>) {
  (r.collides(eng::type_tag<blast_of<I>>::id, family(fam::player)), ...);
}

}  // namespace

void register_shot_types(eng::type_registry& r);  // register_shots.cpp
void connect_shot_types(eng::type_registry& r);

// The bolts pass through enemies: the enemy side treats them as piercing shots.
void register_types(eng::type_registry& r) {
  register_shot_types(r);
  add_bursts(r, std::make_index_sequence<kBursts.size()>{});
  r.add<exp_acid>("exp_acid");
  r.add<bolt_acid>("bolt_acid");
  add_blasts(r, std::make_index_sequence<kBlasts.size()>{});
  r.add<mini_exp>("mini_exp");
  r.add<ice_block>("ice_block");
}

void connect_types(eng::type_registry& r) {
  connect_shot_types(r);
  connect_bolts(r, std::make_index_sequence<kBursts.size()>{});
  r.collides(eng::type_tag<bolt_acid>::id, family(fam::foe));
  r.collides(eng::type_tag<bolt_acid>::id, family(fam::player));
  connect_blasts(r, std::make_index_sequence<kBlasts.size()>{});
}

}  // namespace game::weapons
