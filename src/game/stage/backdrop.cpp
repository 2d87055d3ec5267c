#include "game/stage/backdrop.hpp"

#include "art/registry.hpp"

namespace game {
namespace {
// Overlays placed by the counter scroll; the hazy one hangs on the view instead.
constexpr bool scrolls(overlay_motion m) {
  return m == overlay_motion::falls || m == overlay_motion::runs_right || m == overlay_motion::falls_wide;
}
}  // namespace

// The room has no background layer of its own here: the backdrop's drawing is that background.
void backdrop::on_create() {
  depth = kBackdropDepth;
  move = 0;
  image_ = art::pic(row_.image);
  if (!row_.overlay.empty()) overlay_ = art::pic(row_.overlay);
}

void backdrop::on_step() {
  if (scrolls(row_.motion)) move += kOverlayScroll;
}

void backdrop::on_draw() {
  const auto& view = w().view();
  const double zoom = gs().screen_zoom;
  w().draw_sprite(image_, 0, view.x + gs().g_shake, view.y + row_.offset_y, zoom, zoom);
  switch (row_.motion) {
    case overlay_motion::half_view: w().draw_sprite_tiled(overlay_, 0, 0, view.y / 2); break;
    case overlay_motion::falls: w().draw_sprite_tiled(overlay_, 0, 0, move); break;
    case overlay_motion::runs_right: w().draw_sprite_tiled(overlay_, 0, move, view.y); break;
    case overlay_motion::falls_wide:
      w().draw_sprite_tiled(overlay_, 0, view.x, move, zoom, zoom, eng::c_white, row_.overlay_alpha);
      break;
    case overlay_motion::none: break;
  }
}

}  // namespace game
