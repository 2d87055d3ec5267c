#include "game/weapons/area_damage.hpp"

#include "game/core/game_state.hpp"
#include "game/heroes/hero.hpp"

namespace game::weapons {

bool hurt_hero(GameState& gs, heroes::hero& h, double damage) {
  if (h.invincible != 0) return false;
  gs.health -= damage;
  h.hit = kHeroHitFrames;
  return true;
}

}  // namespace game::weapons
