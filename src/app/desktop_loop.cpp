#include "app/desktop_loop.hpp"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/session.hpp"
#include "engine/printable.hpp"
#include "platform/headless/headless_platform.hpp"
#include "platform/sdl/desktop_platform.hpp"
#include "platform/sdl/logic_clock.hpp"

namespace app {

int run_desktop(const options& o) {
  plat::desktop_options d;
  d.width = o.width;
  d.height = o.height;
  std::string error;
  auto dp = plat::desktop_platform::open(d, error);
  if (!dp) {
    std::fprintf(stderr, "kelvane: %s\n", error.c_str());
    return 1;
  }
  // The game fits itself to the drawable size, which differs from the window's on dense displays.
  options fitted = o;
  fitted.width = dp->device_w();
  fitted.height = dp->device_h();
  session s(fitted, {&dp->web(), &dp->sound(), &dp->textures()});
  s.start();

  plat::logic_clock clock(eng::kFrameRate);
  std::unique_ptr<plat::headless_platform> shots;  // screenshots are drawn off-screen, at the device size
  std::vector<eng::input_event> events;
  long f = 0;
  while (!dp->quit_requested() && !s.world().game_ended() && (o.frames < 0 || f < o.frames)) {
    dp->poll(events);
    if (dp->take_resized()) s.device_resized(dp->device_w(), dp->device_h());
    if (dp->suspended()) clock.restart();
    // Events wait for the next logic frame; a press and release between two frames both arrive in it.
    bool changed = false;
    for (int due = clock.due(); due > 0 && !s.world().game_ended() && (o.frames < 0 || f < o.frames); --due, ++f) {
      changed = true;
      s.frame(f, events);
      events.clear();
      for (const auto& shot : o.screenshots) {
        if (shot.frame != f) continue;
        if (!shots) shots = std::make_unique<plat::headless_platform>(dp->device_w(), dp->device_h());
        if (!shots->screenshot(s.world().draws(), s.world().view(), shot.file))
          throw std::runtime_error("--screenshot: cannot write " + eng::printable(shot.file, eng::kQuotedPath) + " (" +
                                   shots->last_error() + ")");
      }
    }
    dp->present(s.world().draws(), s.world().view(), changed);
  }
  s.finish();  // a trace or service log that could not be written in full fails the run here too
  return 0;
}

}  // namespace app
