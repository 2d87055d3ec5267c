#pragma once
#include <string>

namespace app {

// The per-user data folder of the game; the working folder, with one line on stderr, when the
// system has none.
std::string default_save_dir();

}  // namespace app
