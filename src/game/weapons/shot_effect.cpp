/*
 * Plays the shots' visual effects from their rows: on_create() sets the look, and on_step() moves,
 * shrinks and fades it. Removal has two exclusive paths chosen by `until_clear`: on_step() once
 * the opacity is gone, or on_animation_end().
 */
#include "game/weapons/shot_effect.hpp"

#include <algorithm>
#include <array>

#include "game/core/depths.hpp"
#include "game/heroes/hero.hpp"
#include "game/weapons/hero_look.hpp"
#include "game/weapons/shot.hpp"

namespace game::weapons {
namespace {


const hero_looks& looks_of(const effect_row& r) {
  static const auto all = [] {
    std::array<hero_looks, kEffects.size()> a{};
    for (std::size_t i = 0; i < kEffects.size(); ++i) a[i] = find_looks(kEffects[i].picture, kEffects[i].hero_looks);
    return a;
  }();
  return all[static_cast<std::size_t>(&r - kEffects.data())];
}

}  // namespace

void shot_effect::on_create() {
  const effect_row& r = row();
  sprite_index = looks_of(r).of(gs().tipo2);
  image_index = 0;
  image_speed = r.anim;
  image_alpha = r.alpha;
  image_xscale = r.scale;
  image_yscale = r.yscale > 0 ? r.yscale : r.scale;
  if (r.hero_facing) {
    const heroes::hero* h = current_hero(w());
    if (h && h->facing() < 0) image_xscale = -image_xscale;
  }
  depth = kShotEffectDepth;
}

void shot_effect::on_step() {
  const effect_row& r = row();
  y -= r.rise;
  // The clamp matters when the size runs out before the opacity: part_fire loses its 0.6 width in
  // about 12 steps but fades for about 16, and a negative scale would draw it mirrored.
  if (r.shrink_x > 0) image_xscale = std::max(0.0, image_xscale - r.shrink_x);
  if (r.shrink_y > 0) image_yscale = std::max(0.0, image_yscale - r.shrink_y);
  if (r.alpha_loss > 0) {
    image_alpha -= r.alpha_loss;
    if (r.until_clear && image_alpha <= 0) destroy();
  }
}

void shot_effect::on_animation_end() {
  if (!row().until_clear) destroy();
}

}  // namespace game::weapons
