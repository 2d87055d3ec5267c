#pragma once
// Creates the stage's HUD objects in their order, then removes itself.
#include "game/core/object.hpp"

namespace game {

class interface_generator : public object {
 public:
  void on_create() override;
};

// The HUD objects in creation order. Those whose subsystem is not built yet are not registered
// and are skipped, so each joins the HUD as soon as its type exists.
inline constexpr const char* kHudObjects[] = {"bar", "wep_cont", "weapon_sel", "turret_sel", "pause_b", "score_credit"};

}  // namespace game
