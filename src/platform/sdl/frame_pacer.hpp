#pragma once
// Keeps the window from drawing faster than the display refreshes. With working vsync the
// present has already waited for the display and there is nothing left to wait for; without it
// (virtual displays, some drivers) the pacer sleeps out the rest of the refresh period, so an
// idle or paused game costs almost nothing.
#include <chrono>

namespace plat {

class frame_pacer {
 public:
  static constexpr int default_refresh_hz = 60;  // when the display does not say

  explicit frame_pacer(int refresh_hz);
  void set_refresh(int refresh_hz);
  void wait();  // after each present

 private:
  using clock = std::chrono::steady_clock;
  clock::duration period_{};
  clock::time_point last_{};  // when the last frame was due
};

}  // namespace plat
