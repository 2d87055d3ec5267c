#pragma once
// The area layouts (assets/levels/*.tmj) built into the program, so that an installed or moved
// program starts an area without the source tree it was built from.
#include <string_view>

namespace game {

// The text of the built-in map of that file name ("Elita_screen00.tmj"); empty when there is none.
std::string_view built_in_level(std::string_view file);

}  // namespace game
