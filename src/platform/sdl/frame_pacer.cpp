#include "platform/sdl/frame_pacer.hpp"

#include <thread>

namespace plat {

frame_pacer::frame_pacer(int refresh_hz) { set_refresh(refresh_hz); }

void frame_pacer::set_refresh(int refresh_hz) {
  if (refresh_hz <= 0) refresh_hz = default_refresh_hz;
  period_ = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / refresh_hz));
}

void frame_pacer::wait() {
  const clock::time_point now = clock::now();
  const clock::time_point due = last_ + period_;
  if (now < due) {
    std::this_thread::sleep_until(due);
    last_ = due;  // the schedule, not the wake-up: oversleeping does not add up
  } else {
    last_ = now;  // late (or vsync waited): start the schedule afresh
  }
}

}  // namespace plat
