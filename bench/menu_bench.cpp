// The cost of a drawn frame of the menu screens at 1152 × 640: one logic frame, then the frame
// drawn by the software renderer onto the device-size canvas (as headless screenshots are).
#include <benchmark/benchmark.h>

#include "menu_world.hpp"

namespace {

void BM_MenuDrawnFrame(benchmark::State& state) {
  const int screen = static_cast<int>(state.range(0));
  drawn_menu m(screen);
  auto& world = m.world;
  auto& hp = m.hp;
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
