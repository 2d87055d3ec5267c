#pragma once
#include "app/options.hpp"

namespace app {

// The game in a window: logic at 30 frames per second on a fixed clock, drawing at the display's
// rate. With no display it says so in one line and returns 1.
int run_desktop(const options& o);

}  // namespace app
