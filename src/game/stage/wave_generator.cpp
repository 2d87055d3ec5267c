#include "game/stage/wave_generator.hpp"

#include "art/registry.hpp"
#include "game/core/fitting.hpp"

namespace game {
namespace {
// Interface percent: top centre, a quarter of the way down, below the HUD gauges and the cell
// spots near the ceiling, so the notice hides no cell.
constexpr double kAcross = 50, kDown = 25;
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
