#pragma once
// A running game: the runtime plus the game's own global state and settings. Every handler
// reaches these through the world it lives in, so tests make a fresh game in one line.
#include <cstdint>
#include <map>
#include <memory>
#include <array>
#include <string>

#include "engine/world.hpp"
#include "game/core/game_state.hpp"
#include "game/core/settings.hpp"

namespace game {

struct level_data;

struct launch_options {
  int hero = -1;                        // --hero: overrides tipo2 for --start
  std::array<int, 3> loadout{-2, -2, -2};  // --loadout: -2 keeps the default
  int turret = -1;                      // --turret
  std::string level_file;               // --level: a map in place of the started area's own
  int level_screen = -1;                // the area it replaces; -1: any area entered
};

class game_world : public eng::world {
 public:
  game_world(eng::services& svc, std::uint64_t seed, launch_options opts = {});
  // On a registry of its own: the game's types with a test's own added after them.
  game_world(const eng::type_registry& types, eng::services& svc, std::uint64_t seed);
  ~game_world() override;

  GameState gs;
  settings cfg;
  launch_options opts;

  // The player asked to close the game (Back on the main menu); the program ends once the
  // frame is over.
  void end_game() { ended_ = true; }
  bool game_ended() const { return ended_; }

  // The level of an area screen, read once and kept (maps never change while the game runs).
  // Throws level_error on a broken map.
  const level_data& level_for(int screen);

 private:
  std::map<int, std::unique_ptr<level_data>> levels_;
  bool ended_ = false;
};

inline game_world& G(eng::world& w) { return static_cast<game_world&>(w); }

}  // namespace game
