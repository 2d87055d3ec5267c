#pragma once
// The energy bar: holds the weapon energy the extra weapons spend, keeps the shared health from
// showing below 0, and draws the health gauge of the current hero with the energy gauge over it.
#include "game/core/object.hpp"

namespace game {

class bar : public object {
 public:
  void on_step() override;
  void on_draw_screen() override;
  void fields(eng::field_visitor& v) override {
    v.field("energy_weapon", energy_weapon);
    v.field("eng_bar", eng_bar);
  }

  eng::real energy_weapon = 100;  // no upper limit: cells add beyond 100
  int eng_bar = 0;                // segments of the energy gauge, 0..10
};

// Segments of the energy gauge: one for every 10 begun, at most 10.
int energy_segments(eng::real energy_weapon);

// Frame of the health gauge: the whole part of the shared health, 0..24.
int health_frame(eng::real health);

}  // namespace game
