#pragma once
// The support turret: set down at the hero's feet, it builds itself up, then turns to the nearest
// enemy and fires its kind's shot whenever that enemy is in its window. The enemy side hurts it
// through its `hit` lock, which it counts down only once built; at 0 `hp` it blows up. Taken
// down (`unmount`), it plays its build animation backwards and leaves nothing behind.
#include "engine/real.hpp"
#include "game/core/object.hpp"
#include "game/weapons/turret_kinds.hpp"

namespace game::weapons {

inline constexpr double kTurretHp = 20;
inline constexpr int kTurretLoad = 15;  // the railgun's load counter

class turret_new : public object {
 public:
  void on_create() override;
  void on_step() override;
  void on_destroy() override;
  void fields(eng::field_visitor& v) override;

  const turret_kind_row& row() const { return turret_kind(kind); }
  // Damage from an enemy or an explosion: only while `hit` is 0, which it then sets to `lock`.
  // True when it was hurt.
  bool hurt(double damage, int lock);

  int kind = 0;
  eng::real hp = kTurretHp;
  int hit = 0;
  int build = 0;
  int unmount = 0;
  int nospark = 0;
  int nosparx = 0;
  double range = 0;
  int turret_F_wait = kTurretLoad;
  int facing = 1;

 private:
  void take_down();
  void build_up();
  void work();
  void fire_test(const eng::instance& e);
  void idle();
  void stop();
  void show(eng::sprite_id look);
  bool blade_out() const;
  eng::instance* fire(double dx, double dy, double speed);
};

// The turret on the stage, or none.
turret_new* the_turret(eng::world& w);

}  // namespace game::weapons
