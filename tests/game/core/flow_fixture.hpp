#pragma once
// A whole game on fake services: memory save folder, recording leaderboard and adverts.
#include <memory>

#include "engine/memory_storage.hpp"
#include "game/core/game_world.hpp"
#include "platform/fakes.hpp"

namespace game::testing {

struct flow_game {
  explicit flow_game(eng::platform_kind kind = eng::platform_kind::desktop, int w = 1152, int h = 640)
      : leaderboard(calls), adverts(calls), web(calls) {
    svc.kind = kind;
    svc.device_w = w;
    svc.device_h = h;
    svc.storage = &storage;
    svc.leaderboard = &leaderboard;
    svc.adverts = &adverts;
    svc.web = &web;
    world = std::make_unique<game_world>(svc, 7);
  }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) world->run_frame({});
  }
  game_world& w() { return *world; }

  plat::call_record calls;
  plat::recording_leaderboard leaderboard;
  plat::recording_adverts adverts;
  plat::recording_web web;
  eng::memory_storage storage;
  eng::services svc;
  std::unique_ptr<game_world> world;
};

}  // namespace game::testing
