/*
 * Takes the hero's damage from shared state, while the turret applies its own.
 */
#include "game/weapons/area_damage.hpp"

#include "game/core/game_state.hpp"
#include "game/heroes/hero.hpp"
#include "game/weapons/turret.hpp"

namespace game::weapons {

bool hurt_hero(GameState& gs, heroes::hero& h, double damage) {
  if (h.invincible != 0) return false;
  // Nothing clamps this, so health can drop below zero.
  gs.health -= damage;
  h.hit = kHeroHitFrames;
  return true;
}

bool hurt_turret(turret_new& t, double damage) { return t.hurt(damage, kTurretHitFrames); }

}  // namespace game::weapons
