#pragma once
// A stage reduced to the reactor and its energy: an empty 480 × 320 play area on a device twice
// that size, sound effects on, and helpers to place the reactor, the bar, a cell or a hero.
#include <cstdint>

#include "game/heroes/hero_elita.hpp"
#include "game/reactor/bar.hpp"
#include "game/reactor/energy_obj.hpp"
#include "game/reactor/engine.hpp"
#include "game/test_game.hpp"

namespace game::testing {

inline constexpr double kReactorX = 240, kReactorY = 200;

struct reactor_game : test_game {
  static constexpr int kDeviceW = 960, kDeviceH = 640;

  explicit reactor_game(eng::platform_kind kind = eng::platform_kind::desktop, std::uint64_t seed = 5)
      : test_game({.kind = kind, .device_w = kDeviceW, .device_h = kDeviceH, .seed = seed}) {
    stage_defaults();
    eng::screen_def screen;
    screen.name = "reactor_test";
    enter_fitted(std::move(screen));
  }

  engine& add_engine() { return *world->create<engine>(kReactorX, kReactorY); }
  bar& add_bar() { return *world->create<bar>(0, 0); }
  energy_obj& add_cell(double x, double y) { return *world->create<energy_obj>(x, y); }
  // A hero standing on the spot; it sets the health to full as every new hero does.
  heroes::Hero_elita& add_hero(double x, double y) {
    gs().global_available_weapons = {-1, -1, -1};
    return hero(x, y);
  }
};

}  // namespace game::testing
