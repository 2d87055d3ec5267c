#pragma once
// The cannon shell: it speeds up as it flies and, once stopped by an enemy or a block, stands
// and explodes for ten frames, hurting a little on each, shaking the backdrop and booming on its
// second explosion frame.
#include "game/weapons/shot.hpp"

namespace game::weapons {

class bullet_shell : public shot {
 protected:
  void fly() override;
  bool own_end() override;
  void touched_enemy(eng::instance& e) override;

 private:
  bool exploding_ = false;
};

}  // namespace game::weapons
