#pragma once
// The fixed clock of the game's logic: the world changes kFrameRate times a second whatever the
// display's rate, so the window renders as often as the display shows and steps logic only when
// a logic frame is due.
#include <chrono>

namespace plat {

class logic_clock {
 public:
  // After a stall (a slow frame, a debugger) at most max_catch_up frames are run at once; the
  // rest of the lost time is dropped rather than raced through.
  explicit logic_clock(int frames_per_second, int max_catch_up = 4);

  int due();                 // logic frames to run now, by the steady clock
  int due_at(double now_s);  // the same for a given time in seconds (tests)
  // Nothing is owed for the time away (a suspension): the next frame is due one period after
  // the next call. Called on every pass while suspended, it keeps the logic still.
  void restart();

 private:
  static double now();
  double period_;
  int max_catch_up_;
  double next_ = -1;  // time of the next logic frame; negative until the first call
  bool resync_ = false;
};

}  // namespace plat
