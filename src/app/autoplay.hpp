#pragma once
// A built-in player for demo runs and soak tests: it looks at the world as the last frame left it
// and answers with key presses only, as a player at the keyboard would. It runs at the nearest
// enemy or energy cell, jumps at walls, gaps and targets above it, drops to targets below,
// fires, changes weapon now and then, fires the special when it is charged and sets the turret
// down once per stage. On the
// menus it taps its way back into a stage (main menu start, area select, hero start, and back
// from the scores), so a demo run loops for ever. It reads nothing but the world, so a seeded run
// with it replays byte for byte.
#include <array>
#include <vector>

#include "engine/input.hpp"
#include "game/core/game_world.hpp"

namespace app {

class autoplay {
 public:
  // The key changes for the coming frame, decided from the world at the end of the last one.
  const std::vector<eng::input_event>& next(game::game_world& w);

 private:
  using keys = std::array<bool, eng::kKeyCount>;
  keys decide(game::game_world& w);
  void tap_menu(game::game_world& w);

  keys held_{};
  std::vector<eng::input_event> out_;
  double last_x_ = 0;
  int stuck_ = 0;       // frames the hero has pushed without moving
  int jump_left_ = 0;   // frames the jump key is still held
  int entered_ = -2;    // the stage the turret was set down in
  bool turret_placed_ = false;
  bool touching_ = false;  // the finger is down on a menu button
};

}  // namespace app
