#pragma once
// A whole game on the test world's fake services, entered through the game's own screens.
#include "game/test_game.hpp"

namespace game::testing {

struct flow_game : test_game {
  explicit flow_game(eng::platform_kind kind = eng::platform_kind::desktop, int w = 1152, int h = 640)
      : test_game({.kind = kind, .device_w = w, .device_h = h, .seed = 7}) {}
};

}  // namespace game::testing
