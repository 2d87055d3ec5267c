#pragma once
// What the scene benchmarks share: a game past its splash screen, an area entered with a hero
// and a loadout, foes that a huge hp keeps in the frame, and the frame itself with the hero's
// keys held.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/memory_storage.hpp"
#include "game/core/families.hpp"
#include "game/core/game_world.hpp"
#include "game/core/screen_ids.hpp"
#include "game/core/screens.hpp"
#include "game/enemies/enemy.hpp"
#include "game/reactor/bar.hpp"

namespace bench {

inline constexpr double kKeptHp = 1e9;

struct scene {
  explicit scene(std::uint64_t seed = 7) {
    svc.storage = &storage;
    world = std::make_unique<game::game_world>(svc, seed);
    world->start(game::splash_screen);
  }

  void enter(int area, int hero, std::array<int, 3> weapons, int turret_kind = 0) {
    auto& gs = world->gs;
    gs.tipo2 = hero;
    gs.global_choosen_level = area;
    gs.global_available_weapons = weapons;
    gs.choosen_turret = turret_kind;
    world->start(area);
  }

  eng::instance* foe(std::string_view type, double x, double y) {
    eng::instance* i = game::create_named(*world, type, x, y);
    if (auto* e = dynamic_cast<game::enemies::enemy*>(i)) e->hp = kKeptHp;
    return i;
  }

  // Every foe made since (by a wave, by a death) is kept in the frame too.
  void keep_foes() {
    world->each(game::family(game::fam::foe), [](eng::instance& i) {
      if (auto* e = dynamic_cast<game::enemies::enemy*>(&i)) e->hp = kKeptHp;
    });
  }

  // Attack held, energy full and the shared health topped up, so nothing ends the scene.
  void frame(bool attack = true, bool special = false) {
    auto& gs = world->gs;
    gs.KEY_ATK = attack ? 1 : 0;
    gs.KEY_SPECIAL = special ? 1 : 0;
    gs.health = 1e6;
    if (auto* bar = world->first_of<game::bar>()) bar->energy_weapon = 100;
    world->run_frame({});
  }

  // The frame a benchmark times, kept out of line so that a profiler can single it out
  // (valgrind --tool=callgrind --toggle-collect='*measured_frame*').
  [[gnu::noinline]] void measured_frame(bool attack = true, bool special = false) { frame(attack, special); }

  int count(std::string_view type) const {
    const int t = world->types().find(type);
    return t < 0 ? 0 : world->count(eng::type_kind(t));
  }

  eng::memory_storage storage;
  eng::services svc;
  std::unique_ptr<game::game_world> world;
};

}  // namespace bench
