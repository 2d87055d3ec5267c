#pragma once
// A menu screen as the benchmarks draw it: the game world at 1152 × 640 on an in-memory save,
// drawn by the software renderer onto the device-size canvas (as headless screenshots are).
#include <memory>

#include "engine/memory_storage.hpp"
#include "game/core/game_world.hpp"
#include "game/core/screen_ids.hpp"
#include "platform/headless/headless_platform.hpp"

struct drawn_menu {
  static constexpr int kW = 1152, kH = 640;

  eng::memory_storage storage;
  eng::services svc;
  plat::headless_platform hp{kW, kH};
  std::unique_ptr<game::game_world> world;

  // Started as a launch reaches it: through the splash screen.
  explicit drawn_menu(int screen) {
    svc.device_w = kW;
    svc.device_h = kH;
    svc.storage = &storage;
    svc.textures = &hp.textures();
    world = std::make_unique<game::game_world>(svc, 3);
    world->start(game::splash_screen);
    world->start(screen);
  }
};
