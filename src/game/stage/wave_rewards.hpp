#pragma once
// What a wave pays in the pause after it, by its outcome: a perfect wave (cleared at full
// health) pays credits, a cleared one below full health half of them and a full refill, a
// survived one (time-out) back 11 health. Every outcome fills the weapon energy again.
#include <array>
#include <cstddef>

#include "engine/world.hpp"
#include "game/stage/spawn_tables.hpp"

namespace game {

struct wave_reward_row {
  double perfect_credits;
  double perfect_score = 0;
  double kill_all_credits;
};

inline constexpr std::array<wave_reward_row, kWaveCount> kWaveRewards{{
    {.perfect_credits = 100, .kill_all_credits = 50},
    {.perfect_credits = 200, .kill_all_credits = 100},
    {.perfect_credits = 300, .kill_all_credits = 150},
    {.perfect_credits = 400, .kill_all_credits = 200},
    {.perfect_credits = 500, .perfect_score = 4000, .kill_all_credits = 250},
}};

inline constexpr double kSurvivedHealth = 11;
inline constexpr double kRefilledEnergy = 100;

enum class wave_outcome { perfect, kill_all, survived };

// Pays wave i's reward (0..4) for the outcome.
void pay_wave_reward(eng::world& w, std::size_t i, wave_outcome outcome);

}  // namespace game
