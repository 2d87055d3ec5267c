#pragma once
// Keeps the window from drawing faster than the display refreshes. With working vsync the
// present already waits and the pacer does nothing; without it (virtual displays, some drivers)
// it sleeps out the rest of the refresh period, so an idle or paused game costs almost nothing.
#include <cstdint>

namespace plat {

class frame_pacer {
 public:
  static constexpr int default_refresh_hz = 60;  // when the display does not say

  explicit frame_pacer(int refresh_hz);
  void set_refresh(int refresh_hz);

  void before_present();  // marks the start of the present call
  void after_present();   // sleeps if the present did not wait for the display

 private:
  std::uint64_t period_ticks_ = 0;
  std::uint64_t frame_start_ = 0;    // end of the last paced frame
  std::uint64_t present_start_ = 0;
};

}  // namespace plat
