// The heaviest frame of area 5 with the whole roster: three of each of the nineteen enemy types
// in front of Elita's flame thrower, the flame tanks bursting, the heavy drones' shockwaves out,
// the titans sweeping their beams, and sixty enemy shots in flight. The frame measured is the
// one with the most instances of a probe run; every iteration rebuilds the scene and runs up to
// it, so what piles up never grows from one iteration to the next.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "bench_scene.hpp"
#include "engine/field_lookup.hpp"
#include "game/enemies/enemy_table.hpp"
#include "game/enemies/projectiles/enemy_shot.hpp"

namespace {

constexpr int kEach = 3;
constexpr int kShots = 60;
constexpr int kProbe = 150;  // frames searched for the heaviest

struct roster : bench::scene {
  void build() {
    enter(game::kLastArea, 0, {6, -1, -1});  // Elita, flame thrower
    const double x0 = world->gs.startX, y0 = world->gs.startY - 30;
    int n = 0;
    for (const auto& row : game::enemies::kEnemies)
      for (int k = 0; k < kEach; ++k, ++n) {
        const double side = n % 2 == 0 ? 1 : -1;  // both sides of the hero, so every gun finds it
        foe(row.type, x0 + side * (40 + (n % 19) * 14.0), y0 - (n % 3) * 20.0);
      }
  }
  void run_to(int frames) {
    for (int f = 0; f < frames; ++f) {
      frame();
      keep_foes();
    }
  }
  void shots() {
    const double x0 = world->gs.startX, y0 = world->gs.startY;
    for (int i = 0; i < kShots; ++i) {
      auto* s = static_cast<game::enemies::enemy_shot*>(
          game::create_named(*world, i % 2 ? "bullet_gunner1" : "bullet_heavy_g", x0 + (i % 2 ? 200 : -200) + i,
                             y0 - 10 - (i % 6) * 8.0));
      s->vel = i % 2 ? -4 : 4;
    }
  }
  // Titans sweeping: the beam runs while timer1 counts down.
  int beams() {
    int n = 0;
    world->each(eng::type_kind(world->types().find("titan")),
                [&](eng::instance& t) { n += eng::number_field(t, "timer1").value_or(0) > 0; });
    return n;
  }
};

int heaviest_frame() {
  roster probe;
  probe.build();
  int best = 0, most = 0;
  for (int f = 1; f <= kProbe; ++f) {
    probe.run_to(1);
    // A frame with every heavy effect at once beats any frame without them.
    const bool all = probe.beams() > 0 && probe.count("wave") > 0 && probe.count("flame_enm") > 0;
    const int weight = probe.world->instance_count() + (all ? 100000 : 0);
    if (std::getenv("ROSTER_PROBE"))
      std::fprintf(stderr, "%d: %d inst, beams %d waves %d flames %d\n", f, probe.world->instance_count(),
                   probe.beams(), probe.count("wave"), probe.count("flame_enm"));
    if (weight > most) most = weight, best = f;
  }
  return best;
}

void BM_RosterFrame(benchmark::State& state) {
  const int at = heaviest_frame();
  std::unique_ptr<roster> run;
  for (auto _ : state) {
    state.PauseTiming();
    run = std::make_unique<roster>();  // a fresh game: the same draws every time
    run->build();
    run->run_to(at);
    run->shots();
    state.ResumeTiming();
    run->measured_frame();
  }
  state.counters["frame"] = at + 1;
  state.counters["instances"] = run->world->instance_count();
  state.counters["foes"] = run->world->count(game::family(game::fam::foe));
  state.counters["flames"] = run->count("flame_enm");
  state.counters["waves"] = run->count("wave");
  state.counters["beams"] = run->beams();
  state.counters["foe_shots"] = run->world->count(game::family(game::fam::foe_bullet));
  state.counters["sprays"] = run->count("flame_spray");
}

}  // namespace

BENCHMARK(BM_RosterFrame)->Unit(benchmark::kMicrosecond)->Iterations(100);
BENCHMARK_MAIN();
