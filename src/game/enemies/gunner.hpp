#pragma once
// The gunner and the lab gunner: they walk, stop now and then to look for a target and, when
// one is level with them (within 40 px up or down), turn to it and fire one shot on the second
// frame of shooting, however far away it stands. They differ in their shot and their looks.
#include <algorithm>
#include <array>
#include <string_view>

#include "engine/type_rows.hpp"
#include "game/enemies/enemy.hpp"

namespace game::enemies {

struct gunner_row {
  std::string_view type;
  std::string_view shot;
  double shot_vel;
  std::string_view walk, stand, shoot, fall;
};

inline constexpr std::array kGunners{
    gunner_row{.type = "foe_gunner1", .shot = "bullet_gunner1", .shot_vel = 10, .walk = "sp_gunner1_walk",
               .stand = "sp_gunner1_stand", .shoot = "sp_gunner1_shoot", .fall = "sp_gunner1_fall"},
    gunner_row{.type = "lab_gunner", .shot = "bullet_lab_gunner", .shot_vel = 9, .walk = "sp_lab_gunner_walk",
               .stand = "sp_lab_gunner_stand", .shoot = "sp_lab_gunner_shoot", .fall = "sp_lab_gunner_fall"},
};
static_assert(std::ranges::all_of(kGunners, [](const gunner_row& g) {
  return g.shot_vel > 0 && std::ranges::any_of(kEnemies, [&g](const enemy_row& r) {
           return r.type == g.type && r.moves == movement::gunner;
         });
}));

// Every gunner's body and contact outline is the standing gunner's.
eng::sprite_id gunner_outline();

class gunner : public enemy {
 public:
  explicit gunner(const gunner_row& r) : look_(r) {}
  void on_create() override;
  eng::sprite_id outline() const override { return gunner_outline(); }

  int stato = 0;
  int timer0 = 0, timer1 = 0, timer2 = 0;

 protected:
  void behave() override;
  void own_fields(eng::field_visitor& v) override;

 private:
  enum class state { walk = 0, shoot = 3, look = 5 };
  void enter(state s);
  void look();
  void shoot();

  const gunner_row& look_;
  eng::sprite_id walk_ = eng::no_sprite, stand_ = eng::no_sprite, shoot_ = eng::no_sprite, fall_ = eng::no_sprite;
};

template <std::size_t I>
using gunner_of = eng::row_of<gunner, kGunners, I>;

}  // namespace game::enemies
