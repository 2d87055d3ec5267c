#pragma once
// The five pickups destroyed enemies leave: health, weapon energy, a speed boost, battery supply
// for the reactor and a credit coin, one row each.
#include <array>
#include <cstddef>

#include "engine/kind.hpp"
#include "game/reactor/pickup.hpp"

namespace game {

namespace drops {
void health(pickup& self, eng::instance& hero);
void weapon(pickup& self, eng::instance& hero);
void speed(pickup& self, eng::instance& hero);
void supply(pickup& self, eng::instance& hero);
void coin(pickup& self, eng::instance& hero);
}  // namespace drops

// Where each pickup sits in kPickups; the drop tables name them by it.
enum class drop : std::size_t { health, weapon, speed, supply, coin, nothing };

inline constexpr int kPickupPriority = 10, kCoinPriority = 8;

inline constexpr std::array kPickups{
    pickup_row{.type = "health_obj", .durate = 150, .image_speed = 0.3, .effect = drops::health,
               .sound = "snd_Health_Powerup", .priority = kPickupPriority},
    pickup_row{.type = "weapon_obj", .durate = 150, .image_speed = 0.3, .effect = drops::weapon,
               .sound = "snd_pik3", .priority = kPickupPriority},
    pickup_row{.type = "speed_obj", .durate = 150, .image_speed = 0.3, .effect = drops::speed,
               .sound = "snd_pik4", .priority = kPickupPriority},
    pickup_row{.type = "supply2_obj", .durate = 180, .image_speed = 0.3, .effect = drops::supply,
               .sound = "snd_pik4", .priority = kPickupPriority},
    pickup_row{.type = "coin_obj", .durate = 90, .image_speed = 0.5, .effect = drops::coin,
               .sound = "snd_pick_coin", .priority = kCoinPriority, .flies = true},
};
static_assert(kPickups.size() == static_cast<std::size_t>(drop::nothing));
static_assert(kPickups[static_cast<std::size_t>(drop::health)].type == "health_obj");
static_assert(kPickups[static_cast<std::size_t>(drop::weapon)].type == "weapon_obj");
static_assert(kPickups[static_cast<std::size_t>(drop::speed)].type == "speed_obj");
static_assert(kPickups[static_cast<std::size_t>(drop::supply)].type == "supply2_obj");
static_assert(kPickups[static_cast<std::size_t>(drop::coin)].type == "coin_obj");

template <std::size_t I>
using pickup_of = pickup_at<kPickups, I>;

// The registered type of a pickup (it must not be drop::nothing).
int pickup_type(drop d);

}  // namespace game
