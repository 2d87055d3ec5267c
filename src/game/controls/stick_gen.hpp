#pragma once
// Puts the joystick under the primary pointer when it begins in the movement half of the screen,
// and takes it away, stopping the hero, when that pointer ends.
#include "game/core/object.hpp"

namespace game {

class stick_gen : public object {
 public:
  void on_touch_press(int touch, float x, float y) override;
  void on_touch_release(int touch, float x, float y) override;

 private:
  void remove_stick();
};

}  // namespace game
