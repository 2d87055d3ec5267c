#include "engine/type_rows.hpp"
#include "game/core/families.hpp"
#include "game/core/types.hpp"
#include "game/heroes/after_image.hpp"
#include "game/heroes/arrow_marker.hpp"
#include "game/heroes/attachments.hpp"
#include "game/heroes/block.hpp"
#include "game/heroes/block_fake.hpp"
#include "game/heroes/conveyor.hpp"
#include "game/heroes/die_character.hpp"
#include "game/heroes/falling_platform.hpp"
#include "game/heroes/follower.hpp"
#include "game/heroes/generator_hero.hpp"
#include "game/heroes/hero_elita.hpp"
#include "game/heroes/hero_neva.hpp"
#include "game/heroes/hero_nick.hpp"
#include "game/heroes/hero_oni.hpp"
#include "game/heroes/hero_zeta.hpp"
#include "game/heroes/small_collision.hpp"

namespace game::heroes {

// Every platform steps before the hero, so its solid part is where it should be when the hero
// tests for ground.
void register_platform_types(eng::type_registry& r) {
  r.add<Block>("Block", {fid(fam::collision)}, /*grid=*/true);  // blocks never move
  r.add<block_fake>("block_fake", {fid(fam::collision)});
  r.add<Block3>("Block3");
  r.add<follow_line_right>("follow_line_right");
  r.add<follow_line_left>("follow_line_left");
  r.add<follower>("follower");
  r.add<falling_platform>("falling_platform");
  r.add<follower_falling>("follower_falling");
  r.add<small_collision>("small_collision");
  eng::add_rows<arrow_of>(r, kArrows);
}

// The heroes are what aiming enemies look for.
void register_hero_types(eng::type_registry& r) {
  r.add<Hero_elita>("Hero_elita", {fid(fam::player), fid(fam::target)});
  r.add<Hero_zeta>("Hero_zeta", {fid(fam::player), fid(fam::target)});
  r.add<Hero_Neva>("Hero_Neva", {fid(fam::player), fid(fam::target)});
  r.add<Hero_Oni>("Hero_Oni", {fid(fam::player), fid(fam::target)});
  r.add<Hero_Nick>("Hero_Nick", {fid(fam::player), fid(fam::target)});
  r.add<generator_hero>("generator_hero");
  r.add<die_character>("die_character");
  r.add<particle_shadow>("particle_shadow");
  r.add<particle_blade>("particle_blade");
  r.add<shape_rocket>("shape_rocket");
  r.add<shield_nick>("shield_nick");
}

// Conveyors and carriers act on the hero standing on them; Nick's shield on enemy shots.
void connect_types(eng::type_registry& r) {
  for (int t : {eng::type_tag<follow_line_right>::id, eng::type_tag<follow_line_left>::id,
                eng::type_tag<follower>::id, eng::type_tag<follower_falling>::id})
    r.collides(t, family(fam::player));
  r.collides(eng::type_tag<shield_nick>::id, family(fam::foe_bullet));  // Nick's shield ends enemy shots
}

}  // namespace game::heroes
