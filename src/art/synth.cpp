#include "art/synth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {
namespace {

// Lengths sit on whole samples and frames; the slack keeps 0.7 s × 30 from rounding to 22.
constexpr double length_slack = 1e-9;
// Pitch and duty move at this many samples a step: far finer than any ear hears in a slide
// or a vibrato, and it keeps exp2 and sin out of the per-sample loop.
constexpr std::size_t control_period = 16;
constexpr double min_duty = 0.05;

double pitch_at(const sound_recipe& r, double t) {
  double semis = r.slide * t + 0.5 * r.slide_accel * t * t;
  if (r.jump_time > 0 && t >= r.jump_time) semis += r.jump;
  if (r.vibrato_depth != 0) semis += r.vibrato_depth * std::sin(2 * std::numbers::pi * r.vibrato_rate * t);
  return std::clamp(r.frequency * semitones_to_ratio(semis), r.min_frequency, r.max_frequency);
}

}  // namespace

double length_seconds(const sound_recipe& r) { return std::max(0.0, r.duration) + std::max(0.0, r.release); }

std::size_t length_samples(double seconds, int sample_rate) {
  return static_cast<std::size_t>(std::max(0.0, std::ceil(seconds * sample_rate - length_slack)));
}

int length_frames(double seconds) {
  return std::max(1, static_cast<int>(std::ceil(seconds * sound_frame_rate - length_slack)));
}

int length_frames(const sound_recipe& r) { return length_frames(length_seconds(r)); }

void synth_into(const sound_recipe& r, int sample_rate, std::span<float> mix, std::size_t start) {
  if (mix.empty() || sample_rate <= 0) return;
  const envelope env{r.attack, r.decay, r.sustain, std::max(0.0, r.duration), std::max(0.0, r.release)};
  oscillator tone(r.wave, r.seed), hiss(waveform::noise, r.seed * 2654435761u + 1);
  const std::size_t n = length_samples(length_seconds(r), sample_rate);
  double f = r.frequency, duty = r.duty;
  std::size_t at = start % mix.size();
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / sample_rate;
    if (i % control_period == 0) {
      f = pitch_at(r, t);
      duty = std::clamp(r.duty + r.duty_sweep * t, min_duty, 1 - min_duty);
    }
    double s = tone.next(f, duty, sample_rate);
    if (r.noise_mix > 0)
      s = s * (1 - r.noise_mix) + hiss.noise(r.noise_pitch > 0 ? r.noise_pitch : f, sample_rate) * r.noise_mix;
    mix[at] += static_cast<float>(s * env.level(t) * r.volume);
    if (++at == mix.size()) at = 0;
  }
}

void finish_mix(std::span<float> mix, bool looped) {
  // A DC blocker, as the sound chips' output stage had: pulse waves of narrow duty sit off
  // centre. A loop runs it twice so the filter's state carries across the loop point.
  constexpr float pole = 0.995f;
  float last_in = 0, last_out = 0;
  for (int pass = looped ? 2 : 1; pass > 0; --pass)
    for (float& s : mix) {
      const float out = s - last_in + pole * last_out;
      last_in = s, last_out = out;
      if (pass == 1) s = out;
    }
  // Then the whole sound is turned down if it would clip anywhere.
  constexpr float ceiling = 0.98f;
  float peak = 0;
  for (float s : mix) peak = std::max(peak, std::abs(s));
  if (peak > ceiling)
    for (float& s : mix) s *= ceiling / peak;
}

std::vector<std::int16_t> to_pcm(std::span<const float> mix) {
  std::vector<std::int16_t> out(mix.size());
  std::transform(mix.begin(), mix.end(), out.begin(), [](float s) {
    return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
  });
  return out;
}

std::vector<float> effect_samples(const sound_recipe& r, int sample_rate) {
  std::vector<float> mix(length_samples(length_seconds(r), sample_rate));
  synth_into(r, sample_rate, mix, 0);
  finish_mix(mix, false);
  return mix;
}

std::vector<std::int16_t> render_effect(const sound_recipe& r, int sample_rate) {
  return to_pcm(effect_samples(r, sample_rate));
}

}  // namespace art
