#pragma once
// Breaks a text into lines no wider than a width in font pixels (before scaling), at spaces,
// with "#" between them as every text of the game does; a word wider than the width stays whole.
#include <string>
#include <string_view>

namespace game::menus {

std::string wrap_text(int font, std::string_view text, double width);

}  // namespace game::menus
