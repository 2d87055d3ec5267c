/*
 * Counts the logic frames owed by moving next_ forward one period per frame, which keeps the
 * average rate steady when calls come late.
 */
#include "platform/sdl/logic_clock.hpp"

namespace plat {

logic_clock::logic_clock(int frames_per_second, int max_catch_up)
    : period_(1.0 / frames_per_second), max_catch_up_(max_catch_up) {}

double logic_clock::now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

int logic_clock::due() { return due_at(now()); }

int logic_clock::due_at(double now_s) {
  if (resync_) {
    resync_ = false;
    next_ = now_s + period_;
    return 0;
  }
  if (next_ < 0) next_ = now_s;  // the very first frame runs at once
  int n = 0;
  while (now_s >= next_ && n < max_catch_up_) {
    next_ += period_;
    ++n;
  }
  // With period 0.1, next_ 0 and now 1.05, four frames run, then next_ jumps from 0.4 to 1.15.
  if (now_s >= next_) next_ = now_s + period_;  // still behind: drop the debt
  return n;
}

void logic_clock::restart() { resync_ = true; }

}  // namespace plat
