#pragma once
// Runs the game as the options say: headless (unpaced, recording what was asked) or in a window.
#include "app/options.hpp"

namespace app {

int run(const options& o);

}  // namespace app
