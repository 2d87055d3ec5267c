#pragma once
// A stage reduced to the controls: a letterboxed device (scale 2, 20-pixel side margins over
// the 480 × 320 design), the chosen layout, the input sampler, and optionally a hero. Touches
// and keys go in as the frame's input events, in device pixels.
#include <vector>

#include "engine/input.hpp"
#include "game/core/fitting.hpp"
#include "game/heroes/hero_elita.hpp"
#include "game/reactor/bar.hpp"
#include "game/test_game.hpp"

namespace game::testing {

struct controls_game : test_game {
  static constexpr int kCannonSlot = 2;
  static constexpr int kDeviceW = 1000, kDeviceH = 640;  // wider than 3:2, so offset_x = 20

  controls_game(int buttons, int right) : test_game({.device_w = kDeviceW, .device_h = kDeviceH, .seed = 11}) {
    stage_defaults();
    gs().global_buttons = buttons;
    gs().right = right;
    eng::screen_def screen;
    screen.name = "controls_test";
    screen.layout = [](eng::world& w) { w.create(w.types().find("Draw_buttons"), 0, 0); };
    enter_fitted(std::move(screen));
  }

  // A hero in the middle of the view holding a weapon of the asked kind: Elita's pulse gun
  // fires while attack is held, her cannon once per press (with the energy bar full, so it
  // never falls back to the pulse gun).
  heroes::Hero_elita& add_hero(int single_beam) {
    gs().global_available_weapons = {single_beam ? kCannonSlot : 0, -1, -1};
    world->create<bar>(0, 0);
    heroes::Hero_elita& h = hero(240, 160);
    h.single_beam = single_beam;
    return h;
  }

  void frame(std::vector<eng::input_event> events = {}) { world->run_frame(events); }

  static eng::input_event key_down(eng::key k) { return {eng::input_event::kind::key_down, k}; }
  static eng::input_event key_up(eng::key k) { return {eng::input_event::kind::key_up, k}; }
  static eng::input_event touch(eng::input_event::kind kind, int id, gui_pos at) {
    return {kind, eng::key::left, id, static_cast<float>(at.x), static_cast<float>(at.y)};
  }
  static eng::input_event touch_down(int id, gui_pos at) { return touch(eng::input_event::kind::touch_down, id, at); }
  static eng::input_event touch_move(int id, gui_pos at) { return touch(eng::input_event::kind::touch_move, id, at); }
  static eng::input_event touch_up(int id, gui_pos at) { return touch(eng::input_event::kind::touch_up, id, at); }

  // A play-area point in device pixels (the test view starts at the play area's origin).
  gui_pos device_of(double room_x, double room_y) const {
    return {world->view().to_device_x(room_x), world->view().to_device_y(room_y)};
  }
};

}  // namespace game::testing
