#pragma once
// Runs the game as the options say: headless (unpaced, recording what was asked) or in a window.
#include "app/options.hpp"

namespace app {

// The exit status: 0, 2 for a bad request (one line on stderr), 1 when the run failed (one line).
int run(const options& o);

}  // namespace app
