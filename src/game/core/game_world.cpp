#include "game/core/game_world.hpp"

#include <cstdlib>
#include <filesystem>

#include "art/registry.hpp"
#include "game/core/screen_ids.hpp"
#include "game/core/screens.hpp"
#include "game/core/types.hpp"
#include "game/stage/level.hpp"

namespace game {
namespace {
// Where the area layouts live: KELVANE_ASSETS when set, else assets/ beside the program's working
// folder, else the source tree the program was built from.
std::filesystem::path asset_dir() {
  if (const char* env = std::getenv("KELVANE_ASSETS"); env && *env) return env;
  if (std::filesystem::exists("assets/levels")) return "assets";
  return KELVANE_ASSET_DIR;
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
  std::string path = opts.level_file;
  if (path.empty() || (opts.level_screen >= 0 && opts.level_screen != screen))
    path = (asset_dir() / "levels" / (std::string(screen_name(screen)) + ".tmj")).string();
  auto data = std::make_unique<level_data>(read_level(path, game::types()));
  return *levels_.emplace(screen, std::move(data)).first->second;
}

}  // namespace game
