#pragma once
// A bare stage for the hero: a 480 × 320 screen whose view follows the hero family, on fake
// services (memory save folder, recording adverts). Tests lay the ground from code or from a
// tiny Tiled map, set the key flags directly (the hero reads them in its next step), and step.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/memory_storage.hpp"
#include "game/core/game_world.hpp"
#include "game/heroes/block.hpp"
#include "game/heroes/block_fake.hpp"
#include "game/heroes/hero.hpp"
#include "game/heroes/hero_elita.hpp"
#include "game/stage/level.hpp"
#include "platform/fakes.hpp"

namespace game::testing {

inline constexpr int kHeroScreen = 41;  // beyond the game's own screens
inline constexpr double kStageW = 480, kStageH = 320;
inline constexpr double kFloorTop = 240;
// A hero standing on ground whose top is at t has its origin 22 px above it (its box is
// [x − 10, x + 10) × [y − 18, y + 22)).
inline constexpr double kFeet = 22, kHead = 18, kHalfWidth = 10;
constexpr double standing_y(double top) { return top - kFeet; }

// Standing on ground whose top is at `top`: grounded, with its feet in the last pixel above it.
// Landing steps down whole pixels from wherever the fall left the hero, so a sub-pixel gap may stay.
inline ::testing::AssertionResult stands_on(const heroes::hero& h, double top) {
  const double feet = h.y + kFeet;
  if (h.grounded == 1 && eng::fle(feet, top) && eng::fgt(feet + 1, top)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "feet at " << feet << " (grounded " << h.grounded << "), ground top at "
                                       << top;
}

// Storage that also notes on which screen each write happened.
struct noting_storage : eng::memory_storage {
  eng::world* w = nullptr;
  std::vector<int> write_rooms;
  bool write(const std::string& name, std::string_view data) override {
    write_rooms.push_back(w ? w->room() : -1);
    return memory_storage::write(name, data);
  }
};

struct hero_stage {
  explicit hero_stage(eng::platform_kind kind = eng::platform_kind::desktop) : adverts(calls) {
    svc.kind = kind;
    svc.storage = &storage;
    svc.adverts = &adverts;
    world = std::make_unique<game_world>(svc, 3);
    storage.w = world.get();
    set_startup_defaults(gs());
    set_title_values(gs());
    eng::screen_def s;
    s.index = kHeroScreen;
    s.name = "hero_test";
    s.width = kStageW;
    s.height = kStageH;
    s.view.w = kStageW;
    s.view.h = kStageH;
    s.view.follow = family(fam::player);
    s.view.border_x = kStageW / 2;
    s.view.border_y = kStageH / 2;
    world->add_screen(std::move(s));
    world->start(kHeroScreen);
  }

  game_world& w() { return *world; }
  GameState& gs() { return world->gs; }

  template <class T>
  T& spawn(double x, double y) {
    return *world->create<T>(x, y);
  }

  // A ground piece whose box is the rectangle, as a map places it.
  template <class T>
  T& ground(double x, double y, double width, double height) {
    T& g = spawn<T>(x, y);
    const eng::sprite_meta& m = world->sprites()[static_cast<std::size_t>(g.sprite_index)];
    g.image_xscale = width / m.w;
    g.image_yscale = height / m.h;
    return g;
  }
  heroes::Block& floor() { return ground<heroes::Block>(0, kFloorTop, kStageW, kStageH - kFloorTop); }

  template <class T = heroes::Hero_elita>
  T& hero(double x, double y) {
    T& h = spawn<T>(x, y);
    gs().Hero = h.self();
    return h;
  }

  void load_map(const std::string& json) { place_level(*world, parse_level(json, "test.tmj", world->types())); }

  void run(int frames = 1) {
    for (int i = 0; i < frames; ++i) world->run_frame({});
  }

  plat::call_record calls;
  plat::recording_adverts adverts;
  noting_storage storage;
  eng::services svc;
  std::unique_ptr<game_world> world;
};

}  // namespace game::testing
