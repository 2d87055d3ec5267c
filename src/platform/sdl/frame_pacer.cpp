#include "platform/sdl/frame_pacer.hpp"

#include <SDL_timer.h>

namespace plat {
namespace {
// A present that blocked for this share of the period was held by vsync.
constexpr std::uint64_t kVsyncShareDivisor = 2;
constexpr std::uint64_t kMillisecondsPerSecond = 1000;
}  // namespace

frame_pacer::frame_pacer(int refresh_hz) { set_refresh(refresh_hz); }

void frame_pacer::set_refresh(int refresh_hz) {
  if (refresh_hz <= 0) refresh_hz = default_refresh_hz;
  period_ticks_ = SDL_GetPerformanceFrequency() / static_cast<std::uint64_t>(refresh_hz);
}

void frame_pacer::before_present() { present_start_ = SDL_GetPerformanceCounter(); }

void frame_pacer::after_present() {
  std::uint64_t now = SDL_GetPerformanceCounter();
  const bool vsynced = now - present_start_ >= period_ticks_ / kVsyncShareDivisor;
  const std::uint64_t due = frame_start_ + period_ticks_;
  if (!vsynced && now < due) {
    const std::uint64_t freq = SDL_GetPerformanceFrequency();
    // Rounded up: never sooner than the display could show the frame.
    const auto ms = static_cast<Uint32>(((due - now) * kMillisecondsPerSecond + freq - 1) / freq);
    SDL_Delay(ms);
    now = SDL_GetPerformanceCounter();
  }
  frame_start_ = now;
}

}  // namespace plat
