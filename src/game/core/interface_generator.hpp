#pragma once
// Creates the stage's HUD objects in their order, then removes itself.
#include "game/core/object.hpp"

namespace game {

class interface_generator : public object {
 public:
  void on_create() override;
};

// The HUD objects in creation order. A type a world does not register (a test world without
// it) is skipped.
inline constexpr const char* kHudObjects[] = {"bar", "wep_cont", "weapon_sel", "turret_sel", "pause_b", "score_credit"};

}  // namespace game
