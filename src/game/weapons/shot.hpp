#pragma once
// A hero's shot: created by its firer at a point, it takes the hero's facing and speed, flies one
// step a frame, limits how often it hurts the same enemy through its throttle, meets blocks and
// ends by the end phase of its row. Enemies read its `damage` and write its `duration`; the
// firer may overwrite any field right after creating it.
#include "game/weapons/attack.hpp"
#include "game/weapons/hero_look.hpp"
#include "game/weapons/shot_catalogue.hpp"

namespace game::heroes {
class hero;
}

namespace game::weapons {

// A row's pictures and sound, found once per type.
struct shot_assets {
  hero_looks looks;
  eng::sound_id sound = -1;
};
shot_assets find_assets(const shot_row& r);

class shot : public attack {
 public:
  void on_create() override;
  void on_step() override;
  void on_collision(eng::instance& other, eng::kind as) override;
  void on_animation_end() override;

  virtual const shot_row& row() const = 0;
  // Types made from another table than the catalogue find their own.
  virtual const shot_assets& assets() const;
  int facing() const { return facing_; }
  // A firer other than the hero (the turret) gives its own facing; the look turns with it.
  void set_facing(int f);

  eng::real vel = 0;    // horizontal speed, its sign the direction
  eng::real vel_y = 0;  // vertical drift per frame of flight
  int explosion = 0;    // frames of the hit phase left
  contact_throttle thr;

 protected:
  // Hooks of the few shots a row cannot describe.
  virtual void start(heroes::hero* /*h*/) {}  // the end of creation, hero or none
  virtual void fly();                         // one movement step
  virtual bool own_end() { return true; }     // end phase `own`; false once removed
  virtual void touched_enemy(eng::instance& /*e*/) {}
  virtual void touched_projectile(eng::instance& /*p*/) {}  // only for types that collide with them
  virtual double full_damage() const { return row().damage; }
  virtual void touched_block();
  void own_fields(eng::field_visitor& v) override;

  throttle_row throttle() const;

 private:
  bool end_rule();  // false once the shot is gone or stands still this frame
  void hit_phase();
  bool outside_room() const;

  int facing_ = 1;
  bool stopped_ = false;
};

// The current hero, or none.
heroes::hero* current_hero(eng::world& w);

// A shot type per row: the row's own class where it has one, else the plain shot.
template <class Base, std::size_t I>
class rowed final : public Base {
 public:
  const shot_row& row() const override { return kShots[I]; }
};

}  // namespace game::weapons
