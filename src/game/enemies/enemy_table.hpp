#pragma once
// The numbers of every enemy type, one row each: hit points, walking speed and the speed under
// a freezing shot, gravity, how it moves, what it is worth, what it leaves behind, what a crash
// into the reactor costs and which contact hitbox it carries. The enemy frame reads its row by
// the type's name when an enemy is made.
#include <algorithm>
#include <array>
#include <string_view>

namespace game::enemies {

enum class movement { patrol, tracked, gunner, heavy, jumping, homing };

struct enemy_row {
  std::string_view type;
  double hp;
  double walk;
  double ice;  // walking speed while a freezing shot touches it (an ice block gives 0)
  double grav;
  movement moves;
  double score;
  std::string_view death;             // effect made where it dies
  std::string_view death_extra = {};  // a second object made there (a new drone, an acid splash)
  std::string_view drop;              // drop generator, empty for none
  int drops = 1;
  // The drop is made only when a random integer 0..drop_roll is 0 (drop_roll 0: always).
  int drop_roll = 0;
  double crash = 0;                  // shared health a reactor crash costs; 0: it never crashes
  std::string_view hitbox = "damagecoll";
  bool slowed = true;      // the ice check runs for it
  bool blinks = true;      // the 15-frame spawn blink
  bool blink_guard = false;  // attacks and the reactor pass it by while it blinks
  bool death_sound = true;
  bool held_tint = false;  // tinted navy while an ice block holds it, too
  int flash = 6;       // hit-flash frames a stopped-on-hit shot gives it
  double ice_cost = 20;  // what it takes from a freezing shot's life per frame of contact
};

// A type that leaves two drop generators (the big drone) puts them 7 px below and 9 px above
// its position; a single one lies at the position.
inline constexpr std::array<double, 2> kTwoDropsDy{7, -9};

inline constexpr std::array kEnemies{
    enemy_row{.type = "foe_gdrone", .hp = 2, .walk = 3, .ice = 1.5, .grav = 0.9, .moves = movement::patrol,
              .score = 10, .death = "explosion1", .drop = "item_generator", .crash = 2, .blink_guard = true},
    enemy_row{.type = "foe_drone", .hp = 2, .walk = 3, .ice = 1.5, .grav = 0.9, .moves = movement::patrol,
              .score = 10, .death = "explosion1", .drop = "item_generator", .crash = 2},
    enemy_row{.type = "foe_buster", .hp = 2, .walk = 3, .ice = 1.5, .grav = 0.9, .moves = movement::patrol,
              .score = 10, .death = "explosion1", .death_extra = "foe_gdrone", .drop = "item_generator", .crash = 2},
    enemy_row{.type = "foe_acid", .hp = 3, .walk = 3, .ice = 1.5, .grav = 1, .moves = movement::patrol, .score = 15,
              .death = "explosion1", .death_extra = "exp_acid", .drop = "item_generator", .crash = 2},
    enemy_row{.type = "foe_gunner1", .hp = 4, .walk = 2.5, .ice = 1, .grav = 1.2, .moves = movement::gunner,
              .score = 10, .death = "explosion1", .drop = "item_generator", .flash = 5},
    enemy_row{.type = "lab_gunner", .hp = 4, .walk = 2.5, .ice = 1.5, .grav = 1.2, .moves = movement::gunner,
              .score = 10, .death = "explosion1", .drop = "item_generator", .flash = 5},
    enemy_row{.type = "mlrs", .hp = 5, .walk = 2.5, .ice = 1.5, .grav = 1.2, .moves = movement::gunner, .score = 10,
              .death = "explosion1", .drop = "item_generator", .flash = 5},
    enemy_row{.type = "foe_sgunner", .hp = 4, .walk = 2, .ice = 1, .grav = 1.1, .moves = movement::gunner,
              .score = 20, .death = "explosion1", .drop = "item_generator", .flash = 5, .ice_cost = 30},
    enemy_row{.type = "heavy_gunner", .hp = 18, .walk = 2, .ice = 1, .grav = 1.2, .moves = movement::heavy,
              .score = 30, .death = "explosion1", .drop = "big_item_generator", .flash = 5, .ice_cost = 30},
    enemy_row{.type = "foe_bike", .hp = 2, .walk = 5, .ice = 2.5, .grav = 1.2, .moves = movement::jumping,
              .score = 10, .death = "explosion1", .drop = "item_generator", .crash = 2},
    enemy_row{.type = "btank", .hp = 30, .walk = 3, .ice = 1.5, .grav = 1.4, .moves = movement::jumping,
              .score = 10, .death = "explosion1", .drop = "item_generator"},
    enemy_row{.type = "foe_tank", .hp = 6, .walk = 3, .ice = 1.5, .grav = 1.2, .moves = movement::tracked,
              .score = 20, .death = "explosion1", .drop = "item_generator", .held_tint = true},
    enemy_row{.type = "crawler", .hp = 18, .walk = 2, .ice = 1, .grav = 1.4, .moves = movement::tracked,
              .score = 20, .death = "explosion1", .drop = "big_item_generator", .held_tint = true},
    enemy_row{.type = "big_drone", .hp = 20, .walk = 2.5, .ice = 1.5, .grav = 1.6, .moves = movement::patrol,
              .score = 40, .death = "exp_dmg_all", .drop = "item_generator", .drops = 2, .crash = 8},
    enemy_row{.type = "foe_balldrone", .hp = 2, .walk = 3, .ice = 1.5, .grav = 0.9, .moves = movement::patrol,
              .score = 15, .death = "exp_dmg_all", .drop = "item_generator"},
    enemy_row{.type = "shell_seeker", .hp = 3, .walk = 2.5, .ice = 1, .grav = 0.7, .moves = movement::patrol,
              .score = 10, .death = "explosion1", .drop = "item_generator", .crash = 2},
    enemy_row{.type = "foe_seeker", .hp = 2, .walk = 1.2, .ice = 1.2, .grav = 0, .moves = movement::homing,
              .score = 10, .death = "exp_dmg_all", .drop = "big_item_generator", .drop_roll = 10, .slowed = false,
              .blinks = false, .death_sound = false},
    enemy_row{.type = "foe_seekerB", .hp = 2, .walk = 1.2, .ice = 1.2, .grav = 0, .moves = movement::homing,
              .score = 10, .death = "mini_exp_dmg", .drop = {}, .hitbox = "damagecoll2", .slowed = false,
              .blinks = false, .death_sound = false},
    enemy_row{.type = "titan", .hp = 36, .walk = 1, .ice = 0.5, .grav = 1.1, .moves = movement::heavy, .score = 30,
              .death = "explosion1", .drop = "big_item_generator", .hitbox = "damage_titan", .flash = 5,
              .ice_cost = 30},
};

static_assert(kEnemies.size() == 19);
static_assert(std::ranges::all_of(kEnemies, [](const enemy_row& r) {
  return r.hp > 0 && r.walk > 0 && r.ice <= r.walk && r.grav >= 0 && r.score > 0 && !r.death.empty() &&
         r.drops >= 1 && r.crash >= 0 && (r.flash == 5 || r.flash == 6) && (r.ice_cost == 20 || r.ice_cost == 30);
}));
// Only the homing seekers float free of gravity, skip the blink and the ice, and die silently.
static_assert(std::ranges::all_of(kEnemies, [](const enemy_row& r) {
  const bool seeker = r.moves == movement::homing;
  return seeker == (r.grav == 0) && seeker == !r.blinks && seeker == !r.slowed && seeker == !r.death_sound;
}));

// The row of a type by its name; null for a type that is not an enemy. Compile-time checks use
// enemy_moves instead.
constexpr const enemy_row* find_enemy(std::string_view type) {
  for (const enemy_row& r : kEnemies)
    if (r.type == type) return &r;
  return nullptr;
}

// Whether a type is an enemy that moves this way; for compile-time checks of other tables
// (a null test on a row's address is not a constant expression under the sanitizers).
constexpr bool enemy_moves(std::string_view type, movement m) {
  for (const enemy_row& r : kEnemies)
    if (r.type == type) return r.moves == m;
  return false;
}

}  // namespace game::enemies
