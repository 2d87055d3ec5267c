// The heaviest frame of area 5 with forty foes held in front of the hero and a gatling turret
// firing into them. Two heroes cannot share a stage, so there are two scenes on the same
// ground: Zeta launching cluster bombs whose bomblets burst in the crowd, and Oni on his star
// dash with its after-images. Every iteration builds a fresh game and runs it up to the frame
// measured, so each measures the same frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_scene.hpp"
#include "game/weapons/turret.hpp"

namespace {

constexpr int kFoes = 40;
constexpr int kGatling = 4;        // choosen_turret
constexpr int kZeta = 1, kOni = 3; // tipo2
constexpr int kCluster = 7;        // Zeta's cluster launcher
constexpr int kTurretUp = 15;      // frames for the turret to build and start firing
constexpr int kProbe = 120;        // frames searched for Zeta's heaviest
constexpr int kStarFrame = 11;     // Oni's stars all out, after-images trailing

struct arsenal : bench::scene {
  void build(int hero) {
    enter(game::kLastArea, hero, {hero == kZeta ? kCluster : 0, -1, -1}, kGatling);
    const double x0 = world->gs.startX, y0 = world->gs.startY;
    world->create<game::weapons::turret_new>(x0 + 30, y0);
    run_to(kTurretUp, false);
  }
  // The reactor stands in the middle of the ground and drones crash into it, so the crowd is
  // topped up from the hero's side after every frame: forty foes are always in the frame.
  void top_up() {
    const double x0 = world->gs.startX, y0 = world->gs.startY;
    for (int i = world->count(game::family(game::fam::foe)); i < kFoes; ++i, ++made_)
      foe(made_ % 3 == 2 ? "foe_gunner1" : "foe_drone", x0 + 50 + (made_ % 10) * 12.0, y0 - 20 - (made_ % 4) * 14.0);
  }
  void run_to(int frames, bool attack) {
    for (int f = 0; f < frames; ++f) {
      top_up();
      frame(attack);
      keep_foes();
      world->each_of<game::weapons::turret_new>([](auto& t) { t.hp = bench::kKeptHp; });  // gunners aim at it
    }
    top_up();
  }
  int made_ = 0;
};

// Zeta fires from the moment the turret is up; the frame with the most instances is measured.
int zeta_heaviest() {
  arsenal probe;
  probe.build(kZeta);
  int best = 0, most = 0;
  for (int f = 1; f <= kProbe; ++f) {
    probe.run_to(1, true);
    if (probe.world->instance_count() > most) most = probe.world->instance_count(), best = f;
  }
  return best;
}

void BM_ArsenalFrame(benchmark::State& state) {
  const int hero = static_cast<int>(state.range(0));
  const int at = hero == kZeta ? zeta_heaviest() : kStarFrame;
  std::unique_ptr<arsenal> run;
  for (auto _ : state) {
    state.PauseTiming();
    run = std::make_unique<arsenal>();
    run->build(hero);
    if (hero == kZeta) {
      run->run_to(at - 1, true);
    } else {
      run->frame(false, true);  // the special pressed
      run->keep_foes();
      run->run_to(at - 1, false);
    }
    state.ResumeTiming();
    run->measured_frame(hero == kZeta, false);
  }
  state.counters["frame"] = at;
  state.counters["instances"] = run->world->instance_count();
  state.counters["foes"] = run->world->count(game::family(game::fam::foe));
  state.counters["turret"] = run->count("turret_new");
  state.counters["turret_shots"] = run->count("gaitling_turret");
  state.counters["clusters"] = run->count("bullet_cluster") + run->count("bullet_cluster_bam");
  state.counters["after_images"] = run->count("particle_shadow");
}

}  // namespace

BENCHMARK(BM_ArsenalFrame)->Arg(kZeta)->Arg(kOni)->Unit(benchmark::kMicrosecond)->Iterations(100);
BENCHMARK_MAIN();
