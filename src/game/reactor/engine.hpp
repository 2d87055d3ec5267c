#pragma once
// The reactor the hero defends: it shares the hero's health, flashes red when hit, and its
// battery runs down over a minute; a spent battery costs the whole health. Shows the battery
// gauge in the HUD and bursts into a chain of explosions when destroyed.
#include "game/core/object.hpp"

namespace game {

inline constexpr int kBatteryFull = 60 * eng::kFrameRate;  // frames

class engine : public object {
 public:
  void on_create() override;
  void on_step() override;
  void on_destroy() override;
  void on_draw_screen() override;
  void fields(eng::field_visitor& v) override {
    v.field("hit", hit);
    v.field("reactor_tim", reactor_tim);
  }

  int hit = 0;                    // frames of hit flash left; enemy shots hurt only while 0
  int reactor_tim = kBatteryFull;  // battery, frames left

 private:
  void flash();
  void drain_battery();
  void sound_alarm();
};

// Adds battery to every reactor, never beyond a full battery (cells, supply drops).
void charge_battery(eng::world& w, int frames);

// Segments of the battery gauge: one for every 6 seconds begun, 0 only when empty.
int battery_segments(int reactor_tim);

}  // namespace game
