#pragma once
// An area-sized screen (576 × 320, view 1:1) on the test world, into which a test places a map
// (a tiny one written inline, or one of the game's own) or single objects, and steps frames.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/world.hpp"
#include "game/stage/level.hpp"
#include "game/test_game.hpp"

namespace game::testing {

inline constexpr int kStageScreen = kTestScreen;
inline constexpr double kAreaW = 576, kAreaH = 320;

struct stage_world : test_game {
  explicit stage_world(std::uint64_t seed = 7) : test_game({.seed = seed}) {
    stage_defaults();
    enter(sized_screen("stage_test", kAreaW, kAreaH));
  }

  int type(const char* name) const { return world->types().find(name); }
  eng::kind kind(const char* name) const { return eng::type_kind(type(name)); }
  std::vector<eng::instance*> all(const char* name) {
    std::vector<eng::instance*> out;
    world->each(kind(name), [&](eng::instance& i) { out.push_back(&i); });
    return out;
  }
  eng::instance& spawn(const char* name, double x, double y) { return *world->create(type(name), x, y); }

  level_data parse(const std::string& json) { return parse_level(json, "test.tmj", world->types()); }
  void place(const level_data& level) { place_level(*world, level); }
  void place(const std::string& json) { place(parse(json)); }
};

// The path of one of the game's own maps.
inline std::string area_map_path(const char* file) { return std::string(KELVANE_ASSET_DIR) + "/levels/" + file; }

}  // namespace game::testing
