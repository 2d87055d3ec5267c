/*
 * Turns one generator object into a volley inside on_create(), then removes itself.
 */
#include "game/weapons/shot_generator.hpp"

#include "art/registry.hpp"
#include "game/core/sfx.hpp"
#include "game/weapons/shot_effect.hpp"

namespace game::weapons {
namespace {
// -dy, +dy, -dy, ... ; or 0 throughout.
double alternate(int i, double dy) { return i % 2 == 0 ? -dy : dy; }
}  // namespace

void shot_generator::on_create() {
  const generator_row& r = row();
  play_sfx(w(), art::snd(r.sound), r.priority);
  for (int i = 0; i < r.flashes; ++i) create<effect_of<effect_index("flash")>>(x, y + alternate(i, r.flash_dy));
  const int shot_type = w().types().find(r.shot);
  // z_generator places its two shots at y - 1 and y + 1; flank_generator's 15 share one point and
  // spread by their own random rolls.
  for (int i = 0; i < r.count; ++i) w().create(shot_type, x, y + alternate(i, r.shot_dy));
  destroy();
}

}  // namespace game::weapons
