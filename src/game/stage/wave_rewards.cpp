/*
 * Applies one wave's outcome to the shared money, score and health, then tops up the energy of
 * each bar in the world.
 */
#include "game/stage/wave_rewards.hpp"

#include <algorithm>

#include "game/core/game_world.hpp"
#include "game/core/rules.hpp"
#include "game/reactor/bar.hpp"

namespace game {

void pay_wave_reward(eng::world& w, std::size_t i, wave_outcome outcome) {
  GameState& gs = G(w).gs;
  const wave_reward_row& r = kWaveRewards.at(i);
  switch (outcome) {
    case wave_outcome::perfect:
      gs.money += r.perfect_credits;
      gs.score += r.perfect_score;
      break;
    case wave_outcome::kill_all:
      gs.money += r.kill_all_credits;
      gs.health = kFullHealth;
      break;
    // The cap matters only within 11 of full health; lower down, the whole amount is added.
    case wave_outcome::survived: gs.health = std::min<double>(kFullHealth, gs.health + kSurvivedHealth); break;
  }
  w.each_of<bar>([](bar& b) { b.energy_weapon = kRefilledEnergy; });
}

}  // namespace game
