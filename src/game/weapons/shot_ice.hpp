#pragma once
// Neva's freezing shot: it slows what it touches (the enemy side does that) and sheds ice
// particles as it flies.
#include "game/weapons/shot.hpp"

namespace game::weapons {

class bullet_ice : public shot {
 protected:
  void fly() override;
};

}  // namespace game::weapons
