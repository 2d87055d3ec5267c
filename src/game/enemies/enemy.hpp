#pragma once
// The frame every enemy shares: its fields from the type table, the spawn blink, the red hit
// flash, slowing and holding by ice, the answer to the four attack classes, death (hitbox gone,
// effect, drop, sound, score), the crash into the reactor and the guard that freezes it while no
// hero exists. A type adds only its own behaviour (its state machine and movement) and looks.
#include "engine/draw.hpp"
#include "game/core/object.hpp"
#include "game/enemies/enemy_table.hpp"

namespace game {
class engine;
}
namespace game::heroes {
class hero;
}

namespace game::enemies {

inline constexpr eng::rgb kIceTint{0, 0, 128};  // navy: a freezing shot touches it
inline constexpr int kSpawnBlink = 15;          // frames

class enemy : public object {
 public:
  void on_create() override;
  void on_step() override;
  void on_collision(eng::instance& other, eng::kind as) override;
  void on_end_step() override;
  void on_destroy() override;
  void fields(eng::field_visitor& v) override;

  const enemy_row& row() const { return *row_; }
  int facing() const { return image_xscale < 0 ? -1 : 1; }
  void set_facing(int f) { image_xscale = f < 0 ? -1 : 1; }
  // The still picture whose outline the contact hitbox takes.
  virtual eng::sprite_id outline() const = 0;
  // Reshapes the contact hitbox on each of its steps, after it has moved (the titan's beam).
  virtual void shape_hitbox(eng::instance& /*box*/) const {}

  eng::real hp = 0;
  eng::real walksp = 0;
  eng::real grav = 0;
  eng::real hsp = 0;
  eng::real vsp = 0;
  int grounded = 0;
  int direct = 1;
  int shielded = 0;
  int invincible = 0;
  eng::handle dmspy;
  eng::handle shield;
  eng::handle target;

 protected:
  // The type's own frame: state machine, movement and pictures. Runs only when the enemy may act.
  virtual void behave() = 0;
  virtual void own_fields(eng::field_visitor& /*v*/) {}

 private:
  bool may_act() const;
  void blink();
  void flash();
  void answer(eng::instance& shot, eng::kind as);
  void crash(engine& reactor);
  bool guarded() const { return row_->blink_guard && shielded > 0; }
  void leave(std::string_view type, double dy = 0);
  bool fell_out() const;

  const enemy_row* row_ = &kEnemies[0];
  bool lost_ = false;  // fell out of the room: gone without a death
};

// The current hero, or none.
heroes::hero* the_hero(eng::world& w);

// The absolute difference of two numbers: aiming compares one coordinate at a time.
inline double linear_distance(double a, double b) { return a > b ? a - b : b - a; }

// Searches the target group for the member nearest to the enemy and keeps it in `target`;
// only called where a target is known to exist.
eng::instance* choose_target(enemy& e);

}  // namespace game::enemies
