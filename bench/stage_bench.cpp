// Area 5's fifth wave, the game's heaviest stretch, and a whole stage run headless.
//
// The wave: Elita's flame thrower and a gatling turret fire throughout while the director spawns
// wave 5 (titans, crawlers, flame tanks, rocket salvos, seekers from above and below). Every
// spawn is kept in the frame (a huge hp, the turret and the shared health topped up), so the
// crowd only grows and the wave's last frame is its heaviest. One iteration is one logic frame
// of that wave, timed by hand so that the upkeep between frames is left out; the wave starts
// over when it ends. "last_frame_us" is the cost of the wave's final, most crowded frame.
//
// The stage: all seventeen phases of area 5 from the countdown to the scoreboard, the hero
// firing, the foes mortal, as the headless harness would run it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench_scene.hpp"
#include "game/stage/wave_generator.hpp"
#include "game/weapons/turret.hpp"

namespace {

using clock_type = std::chrono::steady_clock;

constexpr int kGatling = 4;
constexpr int kFlameThrower = 6;
constexpr int kTurretUp = 15;

struct stage : bench::scene {
  stage() {
    enter(game::kLastArea, 0, {kFlameThrower, -1, -1}, kGatling);
    director = static_cast<game::wave_generator*>(world->first(eng::type_kind(world->types().find("wave_generator_st5"))));
  }
  void start_wave5() {
    world->create<game::weapons::turret_new>(world->gs.startX + 30, world->gs.startY);
    for (int f = 0; f < kTurretUp; ++f) frame(false);
    director->stato = game::stage_phase::wave5;
    director->infratimer = game::kBetweenWaves;
  }
  bool in_wave5() const { return director->stato == game::stage_phase::wave5; }
  void upkeep() {
    keep_foes();
    world->each_of<game::weapons::turret_new>([](auto& t) { t.hp = bench::kKeptHp; });
  }
  game::wave_generator* director = nullptr;
};

void BM_Wave5Frame(benchmark::State& state) {
  auto run = std::make_unique<stage>();
  run->start_wave5();
  double last_frame = 0, peak_instances = 0;
  long frames = 0;
  for (auto _ : state) {
    const auto t0 = clock_type::now();
    run->measured_frame();
    const double us = std::chrono::duration<double, std::micro>(clock_type::now() - t0).count();
    state.SetIterationTime(us * 1e-6);
    ++frames;
    if (!run->in_wave5()) {  // the wave is over: its last frame was the most crowded
      last_frame = us;
      peak_instances = run->world->instance_count();
      run = std::make_unique<stage>();
      run->start_wave5();
    } else {
      run->upkeep();
    }
  }
  state.counters["last_frame_us"] = last_frame;
  state.counters["peak_instances"] = peak_instances;
}

// The whole stage once per iteration: frames run and the stage's outcome as counters.
void BM_WholeStage(benchmark::State& state) {
  long frames = 0;
  int phase = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto run = std::make_unique<stage>();
    state.ResumeTiming();
    frames = 0;
    while (run->world->room() == game::kLastArea && frames < 100000) {
      auto& gs = run->world->gs;
      gs.KEY_ATK = 1;
      gs.KEY_RIGHT = frames % 90 < 45;  // back and forth across the ground
      gs.KEY_LEFT = frames % 90 >= 45;
      run->frame();
      ++frames;
      if (run->world->room() == game::kLastArea) phase = static_cast<int>(run->director->stato);
    }
    state.PauseTiming();
    run.reset();
    state.ResumeTiming();
  }
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["last_phase"] = phase;
}

}  // namespace

BENCHMARK(BM_Wave5Frame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3400);
BENCHMARK(BM_WholeStage)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
