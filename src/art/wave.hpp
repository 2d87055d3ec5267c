#pragma once
// The two building blocks every sound here is made of: an oscillator (square, triangle, saw,
// sine or noise) and an attack-decay-sustain-release envelope.
#include <cstdint>

namespace art {

enum class waveform : std::uint8_t { square, triangle, saw, sine, noise };

// One voice's wave, advanced one sample at a time. The noise is our own fixed-seed generator,
// so every rendering of a sound is the same.
class oscillator {
 public:
  oscillator(waveform w, std::uint32_t seed) : wave_(w), noise_state_(seed ? seed : 1) {}
  // The next sample in [-1, 1] at this frequency (Hz) and duty (share of a square's period high).
  double next(double frequency, double duty, int sample_rate);
  double noise(double frequency, int sample_rate);  // the noise voice alone, at its pitch

 private:
  std::uint32_t random();
  waveform wave_;
  double phase_ = 0;        // of the tone, in periods [0, 1)
  double noise_phase_ = 0;  // of the noise's sample-and-hold clock
  double noise_value_ = 0;
  std::uint32_t noise_state_;
};

// Levels 0..1 over time in seconds: rises over `attack`, falls to `sustain` over `decay`,
// holds until `release_at`, then falls to silence over `release`.
struct envelope {
  double attack = 0, decay = 0, sustain = 1, release_at = 0, release = 0;
  double level(double t) const;
  double held(double t) const;  // the level before any release
  double end() const { return release_at + release; }
};

double semitones_to_ratio(double semitones);

}  // namespace art
