#pragma once
// The cannon shell: it speeds up as it flies and, once stopped by an enemy or a block, stands
// and explodes for a few frames (the hero's ten, the turret's seven), hurting a little on each,
// shaking the backdrop and booming on its second explosion frame.
#include "game/weapons/shot.hpp"

namespace game::weapons {

// How a shell's explosion hurts and when it is over; the counter starts at the row's `explosion`.
struct shell_blast {
  double damage;       // on every explosion frame
  bool gone_at_zero;   // removed on the frame the counter reaches 0, else on the first that finds it there
};

class bullet_shell : public shot {
 protected:
  void fly() override;
  bool own_end() override;
  void touched_enemy(eng::instance& e) override;
  virtual shell_blast blast() const { return {.damage = 0.4, .gone_at_zero = false}; }

 private:
  bool exploding_ = false;
};

}  // namespace game::weapons
