// The heaviest fighting frame of area 1 so far: eighty patrol drones (a quarter of them acid
// drones) walking into Elita's flame thrower and flank gun, while ten bursts that hurt everybody
// and forty big drops go off in the measured frame. Each measured frame starts from a freshly
// built scene, so what piles up (pickups, bolts) never grows from one iteration to the next.
#include <benchmark/benchmark.h>

#include <memory>
#include <string_view>

#include "engine/memory_storage.hpp"
#include "game/core/game_world.hpp"
#include "game/core/screen_ids.hpp"
#include "game/core/screens.hpp"
#include "game/enemies/enemy.hpp"
#include "game/reactor/bar.hpp"

namespace {

constexpr int kDrones = 80;
constexpr int kBursts = 10;
constexpr int kBigDrops = 40;
constexpr int kWarmUp = 45;  // frames of fire before the measured one: sprays and pellets in flight

struct fight {
  fight() {
    svc.storage = &storage;
    world = std::make_unique<game::game_world>(svc, 7);
    world->start(game::splash_screen);
  }

  void build() {
    auto& gs = world->gs;
    gs.tipo2 = 0;  // Elita
    gs.global_choosen_level = game::kFirstArea;
    gs.global_available_weapons = {6, 5, -1};  // flame thrower, flank gun
    world->start(game::kFirstArea);
    // Drones in a band in front of the hero; a huge hp keeps all eighty in the frame.
    for (int i = 0; i < kDrones; ++i) {
      const std::string_view type = i % 4 == 0 ? "foe_acid" : "foe_drone";
      eng::instance* d = game::create_named(*world, type, 140.0 + (i % 20) * 18.0, 200.0 + (i / 20) * 14.0);
      if (auto* e = dynamic_cast<game::enemies::enemy*>(d)) e->hp = 1e9;
    }
    for (int f = 0; f < kWarmUp; ++f) frame(f);
  }

  // Attack held; the weapon switches every 15 frames so both guns have shots in the air.
  void frame(int f) {
    auto& gs = world->gs;
    gs.KEY_ATK = 1;
    gs.KEY_SWT = f % 15 == 0 ? 1 : 0;
    if (auto* bar = world->first_of<game::bar>()) bar->energy_weapon = 100;
    world->run_frame({});
  }

  void explode_and_drop() {
    for (int i = 0; i < kBursts; ++i) game::create_named(*world, "exp_dmg_all", 150.0 + i * 30.0, 230.0);
    for (int i = 0; i < kBigDrops; ++i) game::create_named(*world, "big_item_generator", 120.0 + i * 9.0, 220.0);
  }

  // Out of line so that a profiler can single it out (callgrind --toggle-collect='*measured_frame*').
  [[gnu::noinline]] void measured_frame() {
    explode_and_drop();
    frame(kWarmUp);
  }

  eng::memory_storage storage;
  eng::services svc;
  std::unique_ptr<game::game_world> world;
};

void BM_FightFrame(benchmark::State& state) {
  fight run;
  long instances = 0;
  for (auto _ : state) {
    state.PauseTiming();
    run.build();
    state.ResumeTiming();
    run.measured_frame();
    state.PauseTiming();
    instances = run.world->instance_count();
    state.ResumeTiming();
  }
  state.counters["instances"] = static_cast<double>(instances);
}

}  // namespace

BENCHMARK(BM_FightFrame)->Unit(benchmark::kMicrosecond)->Iterations(300);
BENCHMARK_MAIN();
