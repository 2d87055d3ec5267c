#pragma once
// A whole game on the test world's fake services, through start-up and the title (so the
// fitting globals hold the area design, as in play), then one menu screen entered directly.
// Touches are given in menu design pixels and sent as the device sees them.
#include <string_view>
#include <vector>

#include "engine/input.hpp"
#include "game/core/screen_ids.hpp"
#include "game/test_game.hpp"

namespace game::testing {

struct menu_game : test_game {
  explicit menu_game(eng::platform_kind kind = eng::platform_kind::desktop)
      : test_game({.kind = kind, .device_w = 1152, .device_h = 640, .seed = 7}) {}

  void open(int screen) {
    w().start(splash_screen);
    w().start(screen);
  }

  eng::input_event touch(eng::input_event::kind k, double x, double y, int id = 1) const {
    const eng::camera& v = world->view();
    return {.type = k, .touch = id, .x = static_cast<float>(v.to_device_x(x)), .y = static_cast<float>(v.to_device_y(y))};
  }
  void frame(std::vector<eng::input_event> events = {}) { world->run_frame(events); }
  void press(double x, double y) { frame({touch(eng::input_event::kind::touch_down, x, y)}); }
  void release(double x, double y) { frame({touch(eng::input_event::kind::touch_up, x, y)}); }
  eng::instance* find(std::string_view type) const {
    const int t = world->types().find(type);
    return t < 0 ? nullptr : world->first(eng::type_kind(t));
  }
  // Runs frames until the one numbered `f` is done (frames count from 0 after the screen opens).
  void run_to(int f) {
    while (world->frame() < f) frame();
  }
};

}  // namespace game::testing
