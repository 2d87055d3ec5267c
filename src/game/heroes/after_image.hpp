#pragma once
// Fading after-images left behind by fast heroes and shots: a still copy of the caller's
// picture, or a blade trail that plays the caller's picture from its first frame.
#include "game/core/object.hpp"

namespace game::heroes {

class particle_shadow : public object {
 public:
  void on_create() override;
  void on_step() override;
  void fields(eng::field_visitor& v) override { v.field("durate", durate); }
  int durate = 0;  // frames left
};

class particle_blade : public object {
 public:
  void on_create() override;
  void on_step() override;
  void fields(eng::field_visitor& v) override { v.field("durate", durate); }
  int durate = 0;  // frames left
};

// At the caller's position, with its picture, animation frame and both scales.
particle_shadow* shadow_maker(const eng::instance& caller);
// At the caller's position with frame 0. It takes the caller's picture and scales too: the
// trail replays the caller's own swing.
particle_blade* shadow_blade(const eng::instance& caller);

}  // namespace game::heroes
