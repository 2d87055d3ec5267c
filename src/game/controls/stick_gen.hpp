#pragma once
// Puts the joystick under the primary touch when it begins in the movement half of the screen,
// and takes it away, stopping the hero, when that touch ends.
#include "game/core/object.hpp"

namespace game {

class stick_gen : public object {
 public:
  void on_touch_press(int touch, float x, float y) override;
  void on_touch_release(int touch, float x, float y) override;
};

}  // namespace game
