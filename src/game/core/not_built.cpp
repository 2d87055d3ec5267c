#include "game/core/not_built.hpp"

#include "art/registry.hpp"

namespace game {

void not_built_notice::on_draw_screen() {
  static const int font = art::font_id("font_menu");
  // The screen's own fitted rectangle: on menus the HUD globals hold the area design's values.
  const eng::camera& v = w().view();
  const double scale = v.port_w / v.w;
  w().draw_rect(v.port_x, v.port_y, v.port_x + v.port_w, v.port_y + v.port_h, {12, 14, 24});
  w().draw_text(font, v.port_x + v.port_w / 2, v.port_y + v.port_h / 2, what + "#NOT BUILT YET", eng::halign::center,
                eng::valign::middle, scale, {230, 236, 255});
}

}  // namespace game
