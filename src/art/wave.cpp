#include "art/wave.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {
namespace {

// The noise draws a fresh value this many times per period of its pitch, so a higher pitch
// gives a hiss and a lower one a rumble.
constexpr double noise_draws_per_period = 8;

// The correction that rounds off a jump of the wave at phase 0 (polyBLEP), so square and saw
// waves do not fold their overtones back down as hiss.
double blep(double phase, double step) {
  if (phase < step) {
    const double t = phase / step;
    return t + t - t * t - 1;
  }
  if (phase > 1 - step) {
    const double t = (phase - 1) / step;
    return t * t + t + t + 1;
  }
  return 0;
}

}  // namespace

std::uint32_t oscillator::random() {
  // xorshift32: tiny, fast and the same everywhere.
  noise_state_ ^= noise_state_ << 13;
  noise_state_ ^= noise_state_ >> 17;
  noise_state_ ^= noise_state_ << 5;
  return noise_state_;
}

double oscillator::noise(double frequency, int sample_rate) {
  noise_phase_ += frequency * noise_draws_per_period / sample_rate;
  while (noise_phase_ >= 1) {
    noise_phase_ -= 1;
    noise_value_ = random() / 2147483647.5 - 1.0;
  }
  return noise_value_;
}

double oscillator::next(double frequency, double duty, int sample_rate) {
  if (wave_ == waveform::noise) return noise(frequency, sample_rate);
  const double p = phase_, step = std::min(0.5, frequency / sample_rate);
  phase_ += frequency / sample_rate;
  phase_ -= std::floor(phase_);
  switch (wave_) {
    case waveform::square: {
      const double fall = p - duty + (p < duty ? 1 : 0);  // phase measured from the falling edge
      return (p < duty ? 1.0 : -1.0) + blep(p, step) - blep(fall, step);
    }
    case waveform::triangle: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    case waveform::saw: return 2 * p - 1 - blep(p, step);
    case waveform::sine: return std::sin(2 * std::numbers::pi * p);
    case waveform::noise: break;
  }
  return 0;
}

double envelope::held(double t) const {
  if (t < attack) return t / attack;
  if (t < attack + decay) return 1 - (1 - sustain) * (t - attack) / decay;
  return sustain;
}

double envelope::level(double t) const {
  if (t < 0 || t >= end()) return 0;
  if (t < release_at) return held(t);
  return held(release_at) * (1 - (t - release_at) / release);
}

double semitones_to_ratio(double semitones) { return std::exp2(semitones / 12); }

}  // namespace art
