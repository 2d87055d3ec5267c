#pragma once
// The frame all five heroes share: walking and jumping on blocks and one-way platforms, hit stun
// with the blinking invincibility after it, the death check and leaving the camera view. Each
// hero type adds its pictures and its few details; the weapons (arsenal.hpp) and the special
// attack (specials.hpp) run in their places among the numbered steps.
#include <array>
#include <span>
#include <string_view>

#include "game/core/game_state.hpp"
#include "game/core/object.hpp"
#include "game/heroes/arsenal.hpp"
#include "game/heroes/poses.hpp"
#include "game/heroes/slot_table.hpp"
#include "game/heroes/specials.hpp"

namespace game::heroes {

class hero : public object {
 public:
  hero();
  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_end_step() override;
  void fields(eng::field_visitor& v) override;

  int facing() const { return image_xscale < 0 ? -1 : 1; }
  void set_facing(int f) { image_xscale = f < 0 ? -1 : 1; }
  // The hero's weapon slots.
  virtual const hero_arms& arms() const = 0;

  eng::real hsp = 0;
  eng::real vsp = 0;
  eng::real walksp;
  eng::real jumpsp;
  eng::real grav;
  int grounded = 0;
  int hit = 0;
  int invincible = 0;
  int speed_up = 0;
  int nospark = 0;
  int after_shoot = 0;
  int single_beam = 0;
  std::array<int, kWeaponSlotCount> current_weapon{};
  int wep = 0;
  int rolling = 0;
  int rl_timing = 0;

 protected:
  virtual const pose_set& poses() const = 0;
  // Hero-specific additions to creation, to the start of the frame (step 2) and to death.
  virtual void create_attachments() {}
  virtual void frame_start() {}
  virtual void destroy_attachments() {}
  // A hero whose frame began with a picture that pins him in place does not move sideways.
  virtual bool holds_x(eng::sprite_id /*start_picture*/) const { return false; }
  virtual void own_fields(eng::field_visitor& /*v*/) {}

  void show(pose p);
  void show(pose p, double speed);
  void show(eng::sprite_id picture);
  // Whether the hero's box with this picture would stay clear of every Block.
  bool fits(eng::sprite_id picture);

  // The pieces of the ground and vertical collision (hero_ground.cpp), in the order the frame
  // runs them; the specials run them too.
  void ground_test();
  void settle_down(eng::kind k);
  void settle_up(eng::kind k);
  void ceiling();
  void landing();
  void one_way_landing(bool heed_ddown = true);  // a rolling Elita lands whatever down says

 private:
  friend class arsenal;  // sets the firing poses
  // The weapons and the special attack, each in its own files; the numbered steps call them.
  arsenal arms_;
  specials special_;
  friend class specials;  // runs the hero's own ground pieces in its frames

  void count_timers();
  void horizontal_control();
  eng::real walking_speed();
  bool death_check();
  bool hit_stun();
  void horizontal_move(eng::sprite_id start_picture);
  void vertical_collision();
  void ground_frame();
  void airborne_frame();
  void leave_view_check();
};

}  // namespace game::heroes
