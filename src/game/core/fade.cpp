#include "game/core/fade.hpp"

#include <algorithm>

#include "art/registry.hpp"
#include "game/core/depths.hpp"
#include "game/core/sfx.hpp"

namespace game {
namespace {
constexpr int kFadeInWait = 8;
constexpr double kFadeInStep = 0.02;
constexpr double kFadeOutStep = 0.02;
constexpr double kFadeRoomStep = 0.05;
constexpr double kBeyond = 64;  // pixels past the room and the view on every side
}  // namespace

void fade_base::on_draw() {
  static const eng::sprite_id fade = art::pic("sp_fade");
  const auto& m = w().sprites()[static_cast<std::size_t>(fade)];
  // From the play area's origin past the room and the view, whatever the view shows; no larger,
  // since a software renderer pays for every covered pixel.
  const eng::camera& v = w().view();
  const double cover_w = std::max(w().room_width(), v.x + v.w) + kBeyond;
  const double cover_h = std::max(w().room_height(), v.y + v.h) + kBeyond;
  w().draw_sprite(fade, 0, 0, 0, cover_w / m.w, cover_h / m.h, 0, eng::c_white, image_alpha);
}

void fade_in_obj::on_create() {
  depth = kFadeDepth;
  image_alpha = 1;
  wait = kFadeInWait;
}

void fade_in_obj::on_step() {
  if (wait > 0) {
    --wait;
    return;
  }
  image_alpha -= kFadeInStep;
  if (image_alpha <= 0) destroy();
}

void fade_out_obj::on_create() {
  depth = kFadeDepth;
  image_alpha = 0;
}

void fade_out_obj::on_step() {
  image_alpha += kFadeOutStep;
  if (image_alpha >= 1) destroy();
}

void fade_outroom_obj::on_create() {
  depth = kFadeDepth;
  image_alpha = 0;
}

void fade_outroom_obj::on_step() {
  image_alpha += kFadeRoomStep;
  if (image_alpha >= 1) {
    release_textures(w());
    w().goto_screen(nextroom);
    destroy();
  }
}

void fade_to(eng::world& w, int screen) {
  w.create<fade_outroom_obj>(0, 0);
  w.each_of<fade_outroom_obj>([screen](fade_outroom_obj& f) { f.nextroom = screen; });
}

}  // namespace game
