#include "game/controls/pause_families.hpp"

#include <string_view>
#include <vector>

#include "game/enemies/contact_hitbox.hpp"
#include "game/stage/spawn_tables.hpp"
#include "game/weapons/blast.hpp"
#include "game/weapons/burst.hpp"
#include "game/weapons/shot_effect.hpp"
#include "game/weapons/shot_generator.hpp"

namespace game::controls {
namespace {

struct frozen_row {
  std::string_view type;
  fam joins;
};

// Single types of the play. The controls that drive the hero freeze with it: the special
// button would charge on and the sampler would click at a weapon change no one sees.
constexpr std::array kFrozenTypes{
    frozen_row{.type = "engine", .joins = fam::generator_type},
    frozen_row{.type = "explosion_reactor", .joins = fam::generator_type},
    frozen_row{.type = "explosion1", .joins = fam::generator_type},
    frozen_row{.type = "explosion2", .joins = fam::generator_type},
    frozen_row{.type = "exp_acid", .joins = fam::generator_type},
    frozen_row{.type = "bolt_acid", .joins = fam::generator_type},
    frozen_row{.type = "mini_exp", .joins = fam::generator_type},
    frozen_row{.type = "ice_block", .joins = fam::generator_type},
    frozen_row{.type = "stop_fire", .joins = fam::generator_type},
    frozen_row{.type = "smoky_fx_2", .joins = fam::generator_type},
    frozen_row{.type = "particle_shadow", .joins = fam::generator_type},
    frozen_row{.type = "particle_blade", .joins = fam::generator_type},
    frozen_row{.type = "die_character", .joins = fam::generator_type},
    frozen_row{.type = "special_button", .joins = fam::interface_gen},
    frozen_row{.type = "Draw_buttons", .joins = fam::interface_gen},
};

// Whole families of the play: every enemy projectile and every roll or special attack.
constexpr std::array kFrozenFamilies{fam::foe_bullet, fam::slasher};

void join_named(eng::type_registry& r, std::string_view name, fam f) {
  const int t = r.find(name);
  if (t >= 0) r.join(t, fid(f));  // a subsystem not built yet has no type to freeze
}

}  // namespace

void join_pause_families(eng::type_registry& r) {
  for (const frozen_row& row : kFrozenTypes) join_named(r, row.type, row.joins);
  // The tables whose rows are types of the play: the directors, explosions, blasts, shot
  // generators and effects, and the enemies' contact hitboxes, which follow their frozen owners.
  for (const auto& row : kAreas) join_named(r, row.type, fam::generator_type);
  for (const auto& row : weapons::kBursts) {
    join_named(r, row.burst, fam::generator_type);
    join_named(r, row.bolt, fam::generator_type);
  }
  for (const auto& row : weapons::kBlasts) join_named(r, row.type, fam::generator_type);
  for (const auto& row : weapons::kGenerators) join_named(r, row.type, fam::generator_type);
  for (const auto& row : weapons::kEffects) join_named(r, row.type, fam::generator_type);
  for (const auto& row : enemies::kHitboxes) join_named(r, row.type, fam::generator_type);
  for (fam f : kFrozenFamilies)
    for (int t : std::vector<int>(r.types_of(family(f)))) r.join(t, fid(fam::generator_type));
}

}  // namespace game::controls
