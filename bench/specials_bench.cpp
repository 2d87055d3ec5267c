// The heaviest frame of the specials in area 5: forty drones held in front of the hero while
// Oni's five big stars fly through them leaving their after-images (his special's eleventh
// frame), and, as a second case, Neva's full beam through the same crowd. Each measured frame
// starts from a freshly built scene.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/field_lookup.hpp"
#include "engine/memory_storage.hpp"
#include "game/core/game_world.hpp"
#include "game/core/screen_ids.hpp"
#include "game/core/screens.hpp"
#include "game/enemies/enemy.hpp"

namespace {

constexpr int kDrones = 40;

struct scene {
  scene() {
    svc.storage = &storage;
    world = std::make_unique<game::game_world>(svc, 7);
    world->start(game::splash_screen);
  }

  // The special pressed in the first frame, then run up to the frame to measure.
  void build(int hero, int frames_into_special) {
    auto& gs = world->gs;
    gs.tipo2 = hero;
    gs.global_choosen_level = game::kLastArea;
    world->start(game::kLastArea);
    for (int i = 0; i < kDrones; ++i) {
      eng::instance* d = game::create_named(*world, "foe_drone", 140.0 + (i % 20) * 16.0, 200.0 + (i / 20) * 14.0);
      if (auto* e = dynamic_cast<game::enemies::enemy*>(d)) e->hp = 1e9;
    }
    world->run_frame({});
    gs.KEY_SPECIAL = 1;
    world->run_frame({});
    gs.KEY_SPECIAL = 0;
    for (int f = 1; f < frames_into_special; ++f) world->run_frame({});
  }

  eng::memory_storage storage;
  eng::services svc;
  std::unique_ptr<game::game_world> world;
};

void BM_SpecialFrame(benchmark::State& state) {
  const int hero = static_cast<int>(state.range(0)), into = static_cast<int>(state.range(1));
  scene run;
  long instances = 0;
  double rolling = 0;
  for (auto _ : state) {
    state.PauseTiming();
    run.build(hero, into);
    state.ResumeTiming();
    run.world->run_frame({});
    state.PauseTiming();
    instances = run.world->instance_count();
    eng::instance* h = run.world->get(run.world->gs.Hero);
    rolling = h ? eng::number_field(*h, "rolling").value_or(0) : 0;
    state.ResumeTiming();
  }
  state.counters["instances"] = static_cast<double>(instances);
  state.counters["rolling"] = rolling;  // 1: the frame measured was a special's
}

}  // namespace

// Oni (3) on the frame after his last two stars, Neva (2) with her beam at its full length.
BENCHMARK(BM_SpecialFrame)->Args({3, 11})->Args({2, 22})->Unit(benchmark::kMicrosecond)->Iterations(300);
BENCHMARK_MAIN();
