#include "game/stage/bg_slide_menu.hpp"

#include "art/registry.hpp"
#include "game/stage/backdrop.hpp"

namespace game {
namespace {
constexpr double kSlide = 5;     // pixels per frame
constexpr double kMargin = 150;  // how far the black bands reach past the design area
}  // namespace

void bg_slide_menu::on_create() {
  depth = kBackdropDepth;
  variable = 0;
  picture_ = art::pic("bg_menu_back");
}

void bg_slide_menu::on_step() { variable += kSlide; }

void bg_slide_menu::on_draw() {
  const auto& g = gs();
  const double top = w().view().y;
  w().draw_sprite_tiled(picture_, 0, variable, 0, g.screen_zoom, g.screen_zoom);
  w().draw_rect(g.standardx, 0, g.standardx + kMargin, top + g.standardy, eng::c_black);
  w().draw_rect(0, g.standardy, g.standardx, top + g.standardy + kMargin, eng::c_black);
}

}  // namespace game
