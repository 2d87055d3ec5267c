#pragma once
// The one test world every game test stands on: a whole game on fake services (a memory save
// folder that notes the screen of each write, a recording leaderboard, adverts and web), its
// start-up defaults set, and one test screen beyond the game's own. Each subsystem's fixture is
// a few lines on top of it: the screen's shape, the device, and helpers to place its pieces.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/memory_storage.hpp"
#include "engine/screen.hpp"
#include "game/core/fitting.hpp"
#include "game/core/game_state.hpp"
#include "game/core/game_world.hpp"
#include "game/heroes/hero_elita.hpp"
#include "platform/fakes.hpp"

namespace game::testing {

inline constexpr int kTestScreen = 40;  // beyond the game's own screens
inline constexpr int kSecond = eng::kFrameRate;

// Storage that also notes on which screen each write happened.
struct noting_storage : eng::memory_storage {
  eng::world* w = nullptr;
  std::vector<int> write_rooms;
  bool write(const std::string& name, std::string_view data) override {
    write_rooms.push_back(w ? w->room() : -1);
    return memory_storage::write(name, data);
  }
};

struct test_setup {
  eng::platform_kind kind = eng::platform_kind::desktop;
  int device_w = 1152, device_h = 640;
  std::uint64_t seed = 7;
  const eng::type_registry* types = nullptr;  // the game's own when none: a fixture may add stand-ins
};

struct test_game {
  explicit test_game(test_setup setup = {}) : leaderboard(calls), adverts(calls), web(calls) {
    svc.kind = setup.kind;
    svc.device_w = setup.device_w;
    svc.device_h = setup.device_h;
    svc.storage = &storage;
    svc.leaderboard = &leaderboard;
    svc.adverts = &adverts;
    svc.web = &web;
    world = setup.types ? std::make_unique<game_world>(*setup.types, svc, setup.seed)
                        : std::make_unique<game_world>(svc, setup.seed);
    storage.w = world.get();
  }

  // The start-up and title values every stage relies on (the game's own start sets them on its
  // way to a stage; a test that enters its screen directly sets them first).
  void stage_defaults() {
    set_startup_defaults(gs());
    set_title_values(gs());
  }
  // A screen of the given size shown whole, one room pixel to one view pixel.
  static eng::screen_def sized_screen(std::string name, double width, double height) {
    eng::screen_def s;
    s.name = std::move(name);
    s.width = width;
    s.height = height;
    s.view.w = width;
    s.view.h = height;
    return s;
  }
  // Enters the test screen, set up as given; its index is always kTestScreen.
  void enter(eng::screen_def s) {
    s.index = kTestScreen;
    world->add_screen(std::move(s));
    world->start(kTestScreen);
  }
  // The same, the screen's view first fitted to the device at the menus' design size, as the
  // title sequence fits the game's own screens.
  void enter_fitted(eng::screen_def s, double view_speed = 12) {
    gs().screen_X = svc.device_w;
    gs().screen_Y = svc.device_h;
    set_resolution(gs(), kMenuDesignW, kMenuDesignH, view_speed);
    s.index = kTestScreen;
    world->add_screen(std::move(s));
    setting_room_a(*world, gs(), kTestScreen, eng::kind{});
    world->start(kTestScreen);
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

  // A hero at the spot, made the game's hero.
  template <class T = heroes::Hero_elita>
  T& hero(double x, double y) {
    T& h = spawn<T>(x, y);
    gs().Hero = h.self();
    return h;
  }

  // The first instance of a type by name (none for a name the game lacks), and how many there are.
  eng::instance* first(std::string_view type) const {
    const int t = world->types().find(type);
    return t < 0 ? nullptr : world->first(eng::type_kind(t));
  }
  int count(std::string_view type) const {
    const int t = world->types().find(type);
    return t < 0 ? 0 : world->count(eng::type_kind(t));
  }

  void run(int frames = 1) {
    for (int i = 0; i < frames; ++i) world->run_frame({});
  }

  plat::call_record calls;
  plat::recording_leaderboard leaderboard;
  plat::recording_adverts adverts;
  plat::recording_web web;
  noting_storage storage;
  eng::services svc;
  std::unique_ptr<game_world> world;
};

}  // namespace game::testing
