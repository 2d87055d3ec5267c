#pragma once
// A wave director on an area-sized floor with no hero: walkers and gunners stand still where they
// land, so every enemy a wave makes is still there to be counted. The flying groups are held off
// unless a test lets them run.
#include <string>
#include <vector>

#include "art/registry.hpp"
#include "fixture.hpp"
#include "game/stage/wave_generator.hpp"

namespace game::testing {

inline constexpr int kNever = 1000000;  // a group timer that never runs out within a test

inline std::string floor_map() {
  return R"({"width": 36, "height": 20, "tilewidth": 16, "tileheight": 16, "layers": [
    {"type": "objectgroup", "name": "play", "objects": [
      {"id": 1, "name": "floor", "type": "Block", "x": 0, "y": 200, "width": 576, "height": 40}]}]})";
}

struct wave_world : stage_world {
  wave_generator* d = nullptr;

  explicit wave_world(int area, std::uint64_t seed = 7) : stage_world(seed) {
    place(floor_map());
    d = static_cast<wave_generator*>(&spawn(kAreas[static_cast<std::size_t>(area)].type.data(), 0, 0));
    d->timer_seeker0 = kNever;
    d->timer_seeker1 = kNever;
  }
  // Starts the director in the phase, as a map's properties would.
  void at(stage_phase s, int infratimer = kBetweenWaves) {
    d->stato = s;
    d->infratimer = infratimer;
  }
  int foes() { return w().count(family(fam::foe)); }
  bool started(const char* sound) {
    for (eng::sound_id id : w().sound().started_this_frame())
      if (id == art::snd(sound)) return true;
    return false;
  }
  // Runs frames until the phase changes (at most `limit`); the frames run.
  int run_phase(int limit) {
    const stage_phase s = d->stato;
    int n = 0;
    while (d->stato == s && n < limit) {
      run();
      ++n;
    }
    return n;
  }
};

constexpr stage_phase wave_at(int i) { return static_cast<stage_phase>(3 * i + 1); }
constexpr stage_phase last_at(int i) { return static_cast<stage_phase>(3 * i + 2); }
constexpr stage_phase pause_at(int i) { return static_cast<stage_phase>(3 * i + 3); }

}  // namespace game::testing
