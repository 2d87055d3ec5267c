#pragma once
// The last stage of the mix: a peak limiter that keeps the summed output under full scale however
// many sounds play at once. It acts only when a frame would pass the ceiling: the gain drops at
// once to what that frame allows and comes back slowly, so a loud moment is turned down instead
// of being clipped into harsh edges.
#include <span>

namespace plat {

class limiter {
 public:
  static constexpr float default_ceiling = 0.89f;        // -1 dBFS: room for the converters' rounding
  static constexpr double default_release_seconds = 0.15;  // long enough not to pump on a tune's beat

  explicit limiter(int sample_rate, float ceiling = default_ceiling, double release_seconds = default_release_seconds);

  // Scales interleaved frames of `channels` samples by `pre_gain`, then limits them in place.
  // Every channel of a frame gets the same gain, so the image does not move.
  void process(std::span<float> samples, int channels, float pre_gain = 1);
  float gain() const { return gain_; }
  float ceiling() const { return ceiling_; }

 private:
  float ceiling_;
  float recover_;  // share of the way back to unity gain taken each frame
  float gain_ = 1;
};

}  // namespace plat
