#pragma once
// A stage reduced to the reactor and its energy: an empty 480 × 320 play area on a device twice
// that size, sound effects on, and helpers to place the reactor, the bar, a cell or a hero.
#include <memory>

#include "game/core/fitting.hpp"
#include "game/core/game_world.hpp"
#include "game/heroes/hero_elita.hpp"
#include "game/reactor/bar.hpp"
#include "game/reactor/energy_obj.hpp"
#include "game/reactor/engine.hpp"
#include "platform/fakes.hpp"

namespace game::testing {

inline constexpr int kTestScreen = 41;  // beyond the game's own screens
inline constexpr int kSecond = eng::kFrameRate;
inline constexpr double kReactorX = 240, kReactorY = 200;

struct reactor_game {
  static constexpr int kDeviceW = 960, kDeviceH = 640;

  explicit reactor_game(eng::platform_kind kind = eng::platform_kind::desktop, std::uint64_t seed = 5)
      : adverts(calls) {
    svc.kind = kind;
    svc.device_w = kDeviceW;
    svc.device_h = kDeviceH;
    svc.adverts = &adverts;
    world = std::make_unique<game_world>(svc, seed);
    GameState& s = gs();
    set_startup_defaults(s);
    set_title_values(s);
    s.screen_X = kDeviceW;
    s.screen_Y = kDeviceH;
    set_resolution(s, kMenuDesignW, kMenuDesignH, 12);
    eng::screen_def screen;
    screen.index = kTestScreen;
    screen.name = "reactor_test";
    world->add_screen(std::move(screen));
    setting_room_a(*world, s, kTestScreen, eng::kind{});
    world->start(kTestScreen);
  }

  GameState& gs() { return world->gs; }
  game_world& w() { return *world; }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) world->run_frame({});
  }

  engine& add_engine() { return *world->create<engine>(kReactorX, kReactorY); }
  bar& add_bar() { return *world->create<bar>(0, 0); }
  energy_obj& add_cell(double x, double y) { return *world->create<energy_obj>(x, y); }
  // A hero standing on the spot; it sets the health to full as every new hero does.
  heroes::Hero_elita& add_hero(double x, double y) {
    gs().global_available_weapons = {-1, -1, -1};
    auto* h = world->create<heroes::Hero_elita>(x, y);
    gs().Hero = h->self();
    return *h;
  }

  plat::call_record calls;
  plat::recording_adverts adverts;
  eng::services svc;
  std::unique_ptr<game_world> world;
};

}  // namespace game::testing
