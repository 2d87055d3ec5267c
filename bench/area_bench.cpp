// The cost of one logic frame in each area: the hero running and jumping, platforms moving,
// decorations animating, the reactor and the cells, drawing into the draw list included.
#include <benchmark/benchmark.h>

#include <array>

#include "engine/memory_storage.hpp"
#include "game/core/game_world.hpp"
#include "game/core/screen_ids.hpp"

namespace {

struct area_run {
  explicit area_run(int screen_index, int hero) : screen(screen_index) {
    svc.storage = &storage;
    world = std::make_unique<game::game_world>(svc, 11);
    world->start(game::splash_screen);
    world->gs.tipo2 = hero;
    world->gs.global_choosen_level = screen;
    world->start(screen);
  }
  // A player who runs back and forth and jumps now and then, so the hero meets walls, platforms
  // and conveyors.
  void frame(long f) {
    auto& gs = world->gs;
    const long phase = f % 240;
    gs.KEY_RIGHT = phase < 120;
    gs.KEY_LEFT = phase >= 120;
    gs.KEY_JUMP = f % 37 == 0;
    world->run_frame({});
  }
  // A fall or an empty battery ends the stage; the measured frames are the stage's own.
  bool left() const { return world->room() != screen; }
  void restart() { world->start(screen); }
  int screen;
  eng::memory_storage storage;
  eng::services svc;
  std::unique_ptr<game::game_world> world;
};

void BM_AreaFrame(benchmark::State& state) {
  area_run run(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  long f = 0;
  for (int i = 0; i < 120; ++i) run.frame(f++);
  for (auto _ : state) {
    run.frame(f++);
    if (run.left()) {
      state.PauseTiming();
      run.restart();
      state.ResumeTiming();
    }
  }
  state.counters["instances"] = run.world->instance_count();
}

void areas(benchmark::internal::Benchmark* b) {
  for (int screen = game::kFirstArea; screen <= game::kLastArea; ++screen) b->Args({screen, (screen - 1) % 5});
}

}  // namespace

BENCHMARK(BM_AreaFrame)->Apply(areas)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
