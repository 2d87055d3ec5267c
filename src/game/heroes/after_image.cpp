/*
 * Creates short-lived copies of an instance's picture that fade where they were made. Both classes
 * share start and fade, which take durate by reference because each class has its own field, and
 * differ only in their fade_row and first frame.
 */
#include "game/heroes/after_image.hpp"

#include "game/core/depths.hpp"

namespace game::heroes {
namespace {

struct fade_row {
  double alpha_loss;  // opacity lost per frame
  int durate;         // frames until it removes itself
  double anim;        // picture frames per game frame
};

// The shadow is transparent after about 5 steps but lives for 12; the blade is removed on step 8
// with about 0.2 opacity left.
constexpr fade_row kShadow{.alpha_loss = 0.2, .durate = 12, .anim = 0};
constexpr fade_row kBlade{.alpha_loss = 0.1, .durate = 8, .anim = 1};

void start(eng::instance& i, const fade_row& f, int& durate) {
  i.depth = kAfterImageDepth;
  i.image_alpha = 1;
  i.image_speed = f.anim;
  durate = f.durate;
}

void fade(eng::instance& i, const fade_row& f, int& durate) {
  i.image_alpha -= f.alpha_loss;
  if (i.image_alpha <= 0) i.image_alpha = 0;
  if (--durate <= 0) i.destroy();
}

// Depth, opacity and animation speed are not copied, as start sets them.
void copy_look(eng::instance& to, const eng::instance& from) {
  to.sprite_index = from.sprite_index;
  to.image_xscale = from.image_xscale;
  to.image_yscale = from.image_yscale;
}

}  // namespace

void particle_shadow::on_create() { start(*this, kShadow, durate); }
void particle_shadow::on_step() { fade(*this, kShadow, durate); }
void particle_blade::on_create() { start(*this, kBlade, durate); }
void particle_blade::on_step() { fade(*this, kBlade, durate); }

particle_shadow* shadow_maker(const eng::instance& caller) {
  auto* s = caller.w().create<particle_shadow>(caller.x, caller.y);
  copy_look(*s, caller);
  s->image_index = caller.image_index;
  return s;
}

particle_blade* shadow_blade(const eng::instance& caller) {
  auto* b = caller.w().create<particle_blade>(caller.x, caller.y);
  copy_look(*b, caller);
  b->image_index = 0;
  return b;
}

}  // namespace game::heroes
