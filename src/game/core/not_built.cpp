#include "game/core/not_built.hpp"

#include "art/registry.hpp"
#include "game/core/fitting.hpp"

namespace game {

void not_built_notice::on_draw_screen() {
  static const int font = art::font_id("font_menu");
  const auto& gs = this->gs();
  // Over the menu design: 50 % across and down of the screen's own design.
  const double cx = gs.offset_x + w().view().port_w / 2;
  const double cy = gs.offset_y + w().view().port_h / 2;
  w().draw_rect(gs.offset_x, gs.offset_y, gs.offset_x + w().view().port_w, gs.offset_y + w().view().port_h,
                {12, 14, 24});
  w().draw_text(font, cx, cy, what + "#NOT BUILT YET", eng::halign::center, eng::valign::middle,
                gui_scale(gs), {230, 236, 255});
}

}  // namespace game
