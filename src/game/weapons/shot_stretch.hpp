#pragma once
// Two pass-through shots whose look changes as they fly: the rail slug stretches into a long
// thin beam; Zeta's shock grows from a sliver to its full height and then fades where it ends.
#include "game/weapons/shot.hpp"

namespace game::weapons {

class bullet_rail : public shot {
 protected:
  void fly() override;
};

class bullet_shock : public shot {
 protected:
  void fly() override;
};

}  // namespace game::weapons
