#pragma once
// The four patrol drones: they march back and forth on the ground, walking while grounded and
// standing while airborne, hurt by touch and run into the reactor. What sets them apart is in
// the type table: the guard drone is shielded while it blinks in, the buster leaves a guard drone
// behind, the acid drone bursts into an acid splash. Each has its own look.
#include <algorithm>
#include <array>
#include <string_view>

#include "game/enemies/enemy.hpp"

namespace game::enemies {

struct drone_row {
  std::string_view type;
  std::string_view walk;   // picture of the walk cycle
  std::string_view stand;  // picture while airborne
};

inline constexpr std::array kDrones{
    drone_row{.type = "foe_drone", .walk = "sp_drone_walk", .stand = "sp_drone_stand"},
    drone_row{.type = "foe_gdrone", .walk = "sp_gdrone_walk", .stand = "sp_gdrone_stand"},
    drone_row{.type = "foe_buster", .walk = "sp_buster_walk", .stand = "sp_buster_stand"},
    drone_row{.type = "foe_acid", .walk = "sp_acid_walk", .stand = "sp_acid_stand"},
};
static_assert(std::ranges::all_of(kDrones, [](const drone_row& d) { return enemy_moves(d.type, movement::patrol); }));

class patrol_drone : public enemy {
 public:
  void on_create() override;
  eng::sprite_id outline() const override;

 protected:
  void behave() override;
  virtual const drone_row& look() const = 0;

 private:
  eng::sprite_id walk_ = eng::no_sprite, stand_ = eng::no_sprite;
};

template <std::size_t I>
class patrol_drone_of final : public patrol_drone {
  const drone_row& look() const override { return kDrones[I]; }
};

constexpr std::size_t drone_index(std::string_view type) {
  for (std::size_t i = 0; i < kDrones.size(); ++i)
    if (kDrones[i].type == type) return i;
  return kDrones.size();
}

using foe_drone = patrol_drone_of<drone_index("foe_drone")>;
using foe_gdrone = patrol_drone_of<drone_index("foe_gdrone")>;
using foe_buster = patrol_drone_of<drone_index("foe_buster")>;
using foe_acid = patrol_drone_of<drone_index("foe_acid")>;

}  // namespace game::enemies
