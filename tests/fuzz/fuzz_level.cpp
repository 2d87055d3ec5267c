// libFuzzer target for the map reader: whatever the bytes, reading either refuses the map with a
// level_error or gives a level that can be placed on a screen and run for a frame.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/services.hpp"
#include "game/core/game_state.hpp"
#include "game/core/game_world.hpp"
#include "game/core/types.hpp"
#include "game/stage/level.hpp"

namespace {

constexpr int kScreen = 42;  // beyond the game's own screens

void place_and_run(const game::level_data& level) {
  eng::services svc;
  game::game_world w(svc, 7);
  game::set_startup_defaults(w.gs);
  game::set_title_values(w.gs);
  eng::screen_def s;
  s.index = kScreen;
  s.name = "fuzz";
  s.width = level.width;
  s.height = level.height;
  s.view.w = 576;
  s.view.h = 320;
  w.add_screen(std::move(s));
  w.start(kScreen);
  game::place_level(w, level);
  w.run_frame({});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  game::level_data level;
  try {
    level = game::parse_level(text, "fuzz.tmj", game::types());
  } catch (const game::level_error&) {
    return 0;  // a refused map is the expected answer to most inputs
  }
  place_and_run(level);
  return 0;
}
