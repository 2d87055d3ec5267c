#pragma once
// Shields carried in front of an enemy: objects of their own that stand ahead of their owner
// (`ref`) every step and stop shots before they reach the body. The front shields of the shield
// gunner and the crawler stop stopped-on-hit and freezing shots and three named piercing shots,
// and put their owner in its struck state; the crawler's also wrecks the turret. The heavy
// gunner's energy shield stops stopped-on-hit and freezing shots and blunts blows. An owner
// switches its shield off by deactivating it.
#include <algorithm>
#include <array>
#include <string_view>

#include "engine/type_rows.hpp"
#include "game/core/object.hpp"

namespace game::enemies {

class enemy;

enum class shield_rule { front, heavy };

struct shield_row {
  std::string_view type;
  double right;  // px from the owner's x when it faces right
  double left;   // when it faces left
  shield_rule rule = shield_rule::front;
  bool wrecks_turret = false;
  double alpha = 1;
};

inline constexpr std::array kShields{
    shield_row{.type = "shield_enm", .right = 22, .left = -22},
    shield_row{.type = "shield_crawler", .right = 39, .left = -39, .wrecks_turret = true},
    shield_row{.type = "shield_heavy", .right = 18, .left = -17, .rule = shield_rule::heavy, .alpha = 0.9},
};
static_assert(std::ranges::all_of(kShields, [](const shield_row& s) { return s.right > 0 && s.left < 0; }));

// The `stato` a front shield puts its owner in.
inline constexpr int kStruck = 6;

class shield : public object {
 public:
  explicit shield(const shield_row& r) : row_(r) {}
  void on_create() override;
  void on_step() override;
  void on_collision(eng::instance& other, eng::kind as) override;
  void fields(eng::field_visitor& v) override;

  // Stands ahead of the owner, mirrored with it.
  void follow(const enemy& owner);
  const shield_row& row() const { return row_; }

  eng::handle ref;
  int visible_d = 0;  // frames the energy shield stays visible
  int not_full = 0;   // blows it has blunted

 private:
  void front(eng::instance& shot, eng::kind as);
  void heavy(eng::instance& shot, eng::kind as);
  const shield_row& row_;
};

template <std::size_t I>
using shield_of = eng::row_of<shield, kShields, I>;

// Makes the enemy's shield of the named type, owned by it; enemies call it when they are made.
void arm_shield(enemy& owner, std::string_view type);
// Puts the enemy's shield ahead of it after it moved; off is deactivated, on is active again.
void place_shield(enemy& owner);
void switch_shield(enemy& owner, bool on);

// The piercing shots that front shields stop like shots that end on a hit.
bool front_shields_stop(std::string_view shot_type);

}  // namespace game::enemies
