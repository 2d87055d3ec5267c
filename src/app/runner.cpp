#include "app/runner.hpp"

#include <csignal>
#include <cstdio>
#include <exception>

#include "app/desktop_loop.hpp"
#include "app/session.hpp"
#include "engine/printable.hpp"
#include "platform/headless/headless_platform.hpp"

namespace app {
namespace {

volatile std::sig_atomic_t g_stop = 0;  // an unbounded headless run ends cleanly on Ctrl-C
void on_signal(int) { g_stop = 1; }

int run_headless(const options& o) {
  plat::headless_platform hp(o.width, o.height);
  session s(o, {nullptr, &hp.sound(), &hp.textures()});
  s.start();
  std::signal(SIGINT, on_signal);
  for (long f = 0; (o.frames < 0 || f < o.frames) && !g_stop; ++f) {
    s.frame(f);
    for (const auto& shot : o.screenshots)
      if (shot.frame == f && !hp.screenshot(s.world().draws(), s.world().view(), shot.file))
        throw std::runtime_error("--screenshot: cannot write " + eng::printable(shot.file, eng::kQuotedPath) + " (" +
                                 hp.last_error() + ")");
    if (s.world().game_ended()) break;  // the player closed the game: a normal end
  }
  s.finish();
  return 0;
}

}  // namespace

int run(const options& o) {
  try {
    return o.headless ? run_headless(o) : run_desktop(o);
  } catch (const usage_error& e) {
    std::fprintf(stderr, "kelvane: %s\n", e.what());
    return 2;
  } catch (const std::exception& e) {
    // An output that could not be written, or anything else that ends the run.
    std::fprintf(stderr, "kelvane: %s\n", e.what());
    return 1;
  }
}

}  // namespace app
