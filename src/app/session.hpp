#pragma once
// One run of the game and what it records: the world, its services, the trace, dumps and
// screenshots. Shared by the headless harness and the desktop program.
#include <memory>
#include <optional>
#include <string>

#include "app/autoplay.hpp"
#include "app/input_script.hpp"
#include "app/options.hpp"
#include "app/trace.hpp"
#include "game/core/game_world.hpp"
#include "platform/file_storage.hpp"
#include "platform/platform_services.hpp"

namespace app {

// A problem with what the user asked for: one line on stderr, exit status 2.
struct usage_error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class session {
 public:
  // Throws usage_error for a bad --start, --level or --input; std::runtime_error for files it
  // cannot write.
  // The platform's own services are handed over here, before the world is made, since the world
  // keeps what it is given.
  struct platform_parts {
    eng::web_service* web = nullptr;  // the desktop browser; null headless
    eng::audio_backend* sound = nullptr;
    eng::texture_service* textures = nullptr;
  };
  session(const options& o, platform_parts parts);
  ~session();

  game::game_world& world() { return *world_; }
  eng::services& services() { return ps_.services(); }
  // Enters the first screen (start-up, title, then --start's screen if given).
  void start();
  // Runs frame f with its scripted input plus `extra` events, then records it.
  void frame(long f, std::span<const eng::input_event> extra = {});
  void device_resized(int w, int h);
  // Closes what the run recorded; throws std::runtime_error when any of it could not be written
  // in full.
  void finish();

 private:
  void record(long f);
  void check_service_log() const;

  const options& o_;
  plat::platform_services ps_;
  std::unique_ptr<plat::file_storage> storage_;
  std::unique_ptr<game::game_world> world_;
  input_script script_;
  std::unique_ptr<autoplay> autoplay_;  // set by --autoplay
  std::unique_ptr<trace_writer> trace_;
  int start_screen_ = -1;
  std::vector<eng::input_event> merged_;
};

}  // namespace app
