/*
 * Draws one line of cyan text centred on the object's x, with its top at y, enlarged one and a
 * half times.
 */
#include "game/menus/menu_heading.hpp"

#include "art/registry.hpp"

namespace game::menus {
namespace {
constexpr eng::rgb kCyan{0, 255, 255};
constexpr double kScale = 1.5;
}  // namespace

void menu_heading::on_draw() {
  static const int font = art::font_id("font_menu");
  w().draw_text(font, x, y, text, eng::halign::center, eng::valign::top, kScale, kCyan);
}

}  // namespace game::menus
