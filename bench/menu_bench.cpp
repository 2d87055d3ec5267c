// The cost of a drawn frame of the menu screens at 1152 × 640: one logic frame, then the frame
// drawn by the software renderer onto the device-size canvas (as headless screenshots are).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/memory_storage.hpp"
#include "game/core/game_world.hpp"
#include "game/core/screen_ids.hpp"
#include "platform/headless/headless_platform.hpp"

namespace {

constexpr int kW = 1152, kH = 640;

void BM_MenuDrawnFrame(benchmark::State& state) {
  eng::memory_storage storage;
  eng::services svc;
  svc.device_w = kW;
  svc.device_h = kH;
  svc.storage = &storage;
  plat::headless_platform hp(kW, kH);
  svc.textures = &hp.textures();
  auto world = std::make_unique<game::game_world>(svc, 3);
  world->start(game::splash_screen);
  const int screen = static_cast<int>(state.range(0));
  world->start(screen);
  // Past the fade-ins, and on the credits well into the scroll.
  for (int i = 0; i < 200; ++i) world->run_frame({});
  hp.render(world->draws(), world->view());  // the atlas is made once, before timing
  for (auto _ : state) {
    world->run_frame({});
    benchmark::DoNotOptimize(hp.render(world->draws(), world->view()));
    if (world->room() != screen) world->start(screen);
  }
  state.counters["draws"] = static_cast<double>(world->draws().cmds().size());
}

}  // namespace

BENCHMARK(BM_MenuDrawnFrame)
    ->Arg(game::main_menu)
    ->Arg(game::room_score)
    ->Arg(game::room_credits)
    ->Arg(game::tutorial_room)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
