#pragma once
// The base of the hero's shots that steer, return, bounce, arc or spawn: what they share with
// every shot (class, damage, a throttle where they have one, the hero's facing, their sound and
// look at creation) on a row of their own table; each type's flight lives in its own file.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "game/core/families.hpp"
#include "game/weapons/attack.hpp"

namespace game::heroes {
class hero;
}

namespace game::weapons {

struct guided_row {
  std::string_view type;
  std::string_view picture;
  fam cls = fam::hero_bullet;
  double damage = 0;  // the full damage
  double rearm = 0;   // throttle N (reduced damage 0, step 1); 0 for a shot without one
  std::string_view sound{};
  int priority = 7;
  double anim = 1;  // picture frames per game frame
  double scale = 1;
  bool blocks = false;  // meets Block and block_fake in the collision phase
  bool solid_only = false;  // ...Block only: flies through one-way platforms
};

inline constexpr std::array kGuided{
    guided_row{.type = "bullet_rocket", .picture = "sp_elita_rocket", .damage = 5, .sound = "rocket__punch__eject",
               .priority = 9, .anim = 0.5},
    guided_row{.type = "bullet_boom_true", .picture = "sp_boom2", .cls = fam::piercing_bullet, .damage = 3, .rearm = 4,
               .anim = 0.5, .scale = 0.7},
    guided_row{.type = "bullet_ripper_true", .picture = "sp_ripper", .cls = fam::piercing_bullet, .damage = 2},
    guided_row{.type = "bullet_cluster", .picture = "sp_cluster", .damage = 4, .anim = 0.5, .blocks = true},
    guided_row{.type = "bullet_cluster_bam", .picture = "sp_cluster_bam", .damage = 1},
    guided_row{.type = "bullet_napalm", .picture = "sp_napalm", .damage = 3},
    guided_row{.type = "double_fire", .picture = "sp_double_fire", .cls = fam::piercing_bullet, .damage = 1,
               .sound = "sound_napalm_grenade", .priority = 9},
    guided_row{.type = "true_chain", .picture = "sp_bullet_blade", .cls = fam::piercing_bullet, .damage = 2,
               .rearm = 4},
    guided_row{.type = "missile_oni", .picture = "sp_missile_oni", .damage = 4, .sound = "sound_missile_turret",
               .priority = 9, .blocks = true, .solid_only = true},
    guided_row{.type = "nic_drill", .picture = "sp_drill", .cls = fam::piercing_bullet, .damage = 5, .rearm = 4,
               .sound = "snd_Drill_launch", .priority = 8},
    guided_row{.type = "mine_nic", .picture = "sp_mine_n", .damage = 3},
};

constexpr std::size_t guided_index(std::string_view type) {
  for (std::size_t i = 0; i < kGuided.size(); ++i)
    if (kGuided[i].type == type) return i;
  return kGuided.size();
}
// Only a shot that passes through needs a throttle; one that stops at blocks may not ignore platforms by accident.
static_assert(std::ranges::all_of(kGuided, [](const guided_row& r) {
  return !r.type.empty() && !r.picture.empty() && r.damage > 0 && (r.rearm == 0 || r.cls == fam::piercing_bullet) &&
         (!r.solid_only || r.blocks);
}));

// A row by its type name; a name not in the table does not compile.
consteval const guided_row& guided(std::string_view type) {
  const std::size_t i = guided_index(type);
  if (i >= kGuided.size()) throw "no such guided shot";
  return kGuided[i];
}

class guided_shot : public attack {
 public:
  explicit guided_shot(const guided_row& r) : row_(&r) {}
  void on_create() override;
  void on_collision(eng::instance& other, eng::kind as) override;

  int facing() const { return facing_; }
  // Takes a facing: its look mirrors with it (the rocket's firer gives it hers).
  void face(int f);
  // A generator's speeds for it, given right after creation.
  virtual void aim(double vel, double y_spread) = 0;

  const guided_row& row() const { return *row_; }

 protected:
  virtual void start(heroes::hero* /*h*/) {}  // the end of creation, hero or none
  virtual void touched_enemy(eng::instance& /*e*/) {}
  virtual void touched_block() { duration = 0; }
  void own_fields(eng::field_visitor& v) override;
  virtual void guided_fields(eng::field_visitor& /*v*/) {}

  // The throttle before contacts, at this full damage: sets `damage` for the frame.
  void throttle(double full);
  // Moves each axis on which it is more than 5 px from (px, py) 10 px towards it.
  void pull_towards(double px, double py);
  bool touches_hero() const;
  // Wholly outside the room by a margin: a shot with no end of its own there leaves for good.
  bool outside_room() const;
  bool block_at_point(double px, double py) const;  // Block or block_fake at the point
  bool block_meeting(double px, double py) const;   // Block or block_fake under the box moved there

  contact_throttle thr;

 private:
  const guided_row* row_;
  int facing_ = 1;
};

}  // namespace game::weapons
