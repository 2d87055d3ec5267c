#pragma once
// The effect synthesizer: one recipe of numbers per sound effect, turned into mono PCM. A
// recipe's length is known without rendering it, so the game knows how long a sound plays.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "art/wave.hpp"

namespace art {

inline constexpr int sound_frame_rate = 30;  // the game's logic frames per second

struct sound_recipe {
  waveform wave = waveform::square;
  double duty = 0.5;          // square: share of the period that is high, 0..1
  double duty_sweep = 0;      // change of the duty per second
  double attack = 0.005;      // seconds from silence to full level
  double decay = 0.05;        // seconds from full level down to the sustain level
  double sustain = 0.6;       // level held until the release, 0..1
  double duration = 0.15;     // seconds from the start to the release
  double release = 0.08;      // seconds from there to silence
  double frequency = 440;     // Hz at the start
  double slide = 0;           // pitch change in semitones per second
  double slide_accel = 0;     // change of the slide, in semitones per second per second
  double min_frequency = 20;  // the slide goes no lower...
  double max_frequency = 16000;  // ...and no higher
  double jump = 0;            // one pitch jump in semitones (coins, power-ups)...
  double jump_time = 0;       // ...this many seconds in; 0: no jump
  double vibrato_depth = 0;   // semitones
  double vibrato_rate = 0;    // Hz
  double noise_mix = 0;       // share of noise blended into the tone, 0..1
  double noise_pitch = 0;     // Hz of that noise; 0: the tone's own frequency
  double volume = 0.5;        // 0..1 of full scale
  std::uint32_t seed = 1;     // of the noise
};

double length_seconds(const sound_recipe& r);
int length_frames(const sound_recipe& r);  // whole logic frames the sound lasts
std::size_t length_samples(double seconds, int sample_rate);
int length_frames(double seconds);

// Adds the sound to `mix` (-1..1 floats) starting at sample `start`; whatever runs past the end
// wraps round to the beginning, which is what a looped tune needs for its ringing tails.
void synth_into(const sound_recipe& r, int sample_rate, std::span<float> mix, std::size_t start);
// Takes the DC offset out (across the loop point for a looped sound) and turns the whole
// mix down if any sample would clip.
void finish_mix(std::span<float> mix, bool looped);
std::vector<std::int16_t> to_pcm(std::span<const float> mix);
// The finished sound as -1..1 floats (what a float mixer takes), and as 16-bit PCM.
std::vector<float> effect_samples(const sound_recipe& r, int sample_rate);
std::vector<std::int16_t> render_effect(const sound_recipe& r, int sample_rate);

}  // namespace art
