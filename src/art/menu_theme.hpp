#pragma once
// `menu_snd`, the menu music: an upbeat A-minor chiptune loop of sixteen bars.
#include "art/tracker.hpp"

namespace art {

track menu_theme();

}  // namespace art
