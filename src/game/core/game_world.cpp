/*
 * Builds the world from the game's types, art and sounds, adds its screens, and loads a screen's
 * layout on first request. level_for looks in its cache, then picks one source: the launch
 * option's file, the override folder or the built-in text. Parsed layouts are kept, so a file
 * changed later has no effect on a screen already loaded.
 */
#include "game/core/game_world.hpp"

#include <cstdlib>
#include <filesystem>

#include "art/registry.hpp"
#include "game/core/built_in_levels.hpp"
#include "game/core/screen_ids.hpp"
#include "game/core/screens.hpp"
#include "game/core/types.hpp"
#include "game/stage/level.hpp"

namespace game {
namespace {
// A folder of layouts to read in place of the built-in ones (KELVANE_ASSETS/levels), for trying
// out maps without building the program again; empty when unset.
std::filesystem::path layout_override() {
  // An empty value counts as unset; otherwise it would yield the relative folder "levels".
  const char* env = std::getenv("KELVANE_ASSETS");
  return env && *env ? std::filesystem::path(env) / "levels" : std::filesystem::path();
}
}  // namespace

game_world::game_world(eng::services& svc, std::uint64_t seed, launch_options o)
    : eng::world(game::types(), art::sprites(), art::sounds(), svc, seed), opts(std::move(o)) {
  add_screens(*this);
}

game_world::game_world(const eng::type_registry& types, eng::services& svc, std::uint64_t seed)
    : eng::world(types, art::sprites(), art::sounds(), svc, seed) {
  add_screens(*this);
}

game_world::~game_world() = default;

const level_data& game_world::level_for(int screen) {
  auto it = levels_.find(screen);
  if (it != levels_.end()) return *it->second;
  std::unique_ptr<level_data> data;
  const std::string file = std::string(screen_name(screen)) + ".tmj";
  // A negative level_screen applies the file to whichever screen is being loaded, while 3 limits
  // it to screen 3.
  if (!opts.level_file.empty() && (opts.level_screen < 0 || opts.level_screen == screen)) {
    data = std::make_unique<level_data>(read_level(opts.level_file, game::types()));
  } else if (const std::filesystem::path folder = layout_override(); !folder.empty()) {
    data = std::make_unique<level_data>(read_level((folder / file).string(), game::types()));
  } else {
    const std::string_view text = built_in_level(file);
    if (text.empty()) throw level_error(file + ": no layout for this area is built in");
    data = std::make_unique<level_data>(parse_level(std::string(text), "levels/" + file, game::types()));
  }
  // Reached only after a successful load: a throw above leaves no entry, so the next call tries
  // again.
  return *levels_.emplace(screen, std::move(data)).first->second;
}

}  // namespace game
