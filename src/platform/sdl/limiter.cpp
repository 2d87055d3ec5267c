#include "platform/sdl/limiter.hpp"

#include <algorithm>
#include <cmath>

namespace plat {

limiter::limiter(int sample_rate, float ceiling, double release_seconds)
    : ceiling_(ceiling),
      recover_(static_cast<float>(1 - std::exp(-1 / (std::max(1e-6, release_seconds) * std::max(1, sample_rate))))) {}

void limiter::process(std::span<float> samples, int channels, float pre_gain) {
  if (channels <= 0) return;
  const auto width = static_cast<std::size_t>(channels);
  for (std::size_t at = 0; at + width <= samples.size(); at += width) {
    const std::span<float> frame = samples.subspan(at, width);
    float peak = 0;
    for (float& s : frame) {
      s *= pre_gain;
      peak = std::max(peak, std::abs(s));
    }
    const float allowed = peak > ceiling_ ? ceiling_ / peak : 1.0f;
    // Down at once, so no frame ever passes the ceiling; back up gradually, never above what
    // this frame allows.
    gain_ = allowed < gain_ ? allowed : gain_ + (allowed - gain_) * recover_;
    for (float& s : frame) s *= gain_;
  }
}

}  // namespace plat
