#pragma once
// The part of an enemy that hurts by touch: a still, unmirrored outline of its owner that follows
// it and, on every frame of overlap, costs the hero (while it is not invincible), the support
// turret (while its `hit` is 0) and, for the titan's, the reactor (while its `hit` is 0). The three
// kinds differ only in their numbers.
#include <algorithm>
#include <array>
#include <string_view>

#include "game/core/object.hpp"

namespace game::enemies {

class enemy;

struct hitbox_row {
  std::string_view type;
  double hero_damage;
  int hero_hit;
  double reactor_damage;  // 0: the reactor is not hurt
  int reactor_hit;
  double turret_damage;
  int turret_hit;
  double below = 0;  // px under the owner's position
};

inline constexpr std::array kHitboxes{
    hitbox_row{.type = "damagecoll", .hero_damage = 1, .hero_hit = 6, .reactor_damage = 0, .reactor_hit = 0,
               .turret_damage = 1, .turret_hit = 5},
    hitbox_row{.type = "damagecoll2", .hero_damage = 3, .hero_hit = 6, .reactor_damage = 0, .reactor_hit = 0,
               .turret_damage = 3, .turret_hit = 5},
    hitbox_row{.type = "damage_titan", .hero_damage = 4, .hero_hit = 6, .reactor_damage = 3, .reactor_hit = 41,
               .turret_damage = 4, .turret_hit = 8, .below = 4},
};
static_assert(std::ranges::all_of(kHitboxes, [](const hitbox_row& h) {
  return h.hero_damage > 0 && h.hero_hit > 0 && (h.reactor_damage > 0) == (h.reactor_hit > 0) && h.turret_hit > 0;
}));

class contact_hitbox : public object {
 public:
  void on_step() override;
  void on_collision(eng::instance& other, eng::kind as) override;
  void fields(eng::field_visitor& v) override { v.field("ref", ref); }

  // Takes the owner's still outline and follows it from now on.
  void attach(const enemy& owner);
  eng::handle ref;

 protected:
  virtual const hitbox_row& row() const = 0;
};

template <std::size_t I>
class contact_hitbox_of final : public contact_hitbox {
  const hitbox_row& row() const override { return kHitboxes[I]; }
};

}  // namespace game::enemies
