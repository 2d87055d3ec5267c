#include "game/stage/wave_generator.hpp"

#include "art/registry.hpp"
#include "game/core/fitting.hpp"

namespace game {
namespace {
constexpr double kAcross = 50, kDown = 12;  // interface percent: top centre, under the HUD gauges
constexpr eng::rgb kNoticeTint{255, 210, 90};
}  // namespace

void wave_generator::on_draw_screen() {
  static const int font = art::font_id("font_small");
  const auto& g = gs();
  const gui_pos p = gui_point(g, kAcross, kDown);
  w().draw_text(font, p.x, p.y, "WAVES NOT BUILT YET", eng::halign::center, eng::valign::top, gui_scale(g),
                kNoticeTint);
}

}  // namespace game
