/*
 * Runs the title card on one counter that starts at 40 and drops once a step. Alpha climbs 0.3 a
 * step while the counter is 39 to 31, reaching 2.7, and falls from 19 on, so clamping in the draw
 * holds the picture fully opaque in between.
 */
#include "game/core/title_maker.hpp"

#include <algorithm>

#include "art/registry.hpp"
#include "game/core/depths.hpp"
#include "game/core/screen_ids.hpp"

namespace game {
namespace {
constexpr int kLife = 40;
constexpr int kRiseAbove = 30;
constexpr int kFallBelow = 20;
constexpr double kAlphaStep = 0.3;
}  // namespace

void Title_maker::on_create() {
  counter = kLife;
  image_alpha = 0;
  depth = kTitleDepth;
}

void Title_maker::on_step() {
  --counter;
  if (counter > kRiseAbove) image_alpha += kAlphaStep;
  if (counter < kFallBelow) image_alpha -= kAlphaStep;
  if (counter <= 0) {
    // Looked up before goto_screen, so that room() still names the screen being left; a null
    // screen is skipped.
    if (eng::screen_def* s = w().screen_at(w().room())) s->layout_cleared = true;
    w().goto_screen(title_screen);
    destroy();
  }
}

void Title_maker::on_draw() {
  static const eng::sprite_id title = art::pic("Title_Main");
  w().draw_sprite(title, 0, w().view().x, w().view().y, 1, 1, 0, eng::c_white,
                  std::clamp(static_cast<double>(image_alpha), 0.0, 1.0));
}

}  // namespace game
