#pragma once
// A screen: its place in the game's list, its size and camera, the instances its layout places
// and the start-up code that runs after them on every entry.
#include <functional>
#include <string>

#include "engine/camera.hpp"

namespace eng {

class world;

struct screen_def {
  int index = -1;
  std::string name;
  double width = 480, height = 320;
  camera view{};
  std::function<void(world&)> layout;  // places the layout's instances (may set the size)
  std::function<void(world&)> start;   // start-up code, after the layout
  bool layout_cleared = false;         // a later visit starts empty
};

}  // namespace eng
