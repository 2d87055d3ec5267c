#pragma once
// The music tracker: a tune is a few channels, each an instrument and a list of note patterns
// played in the order its order list gives. A pattern is a string of steps separated by
// spaces, one step per 1/steps_per_beat of a beat:
//   "C4", "F#3", "Bb2"  a note (octave 4 holds middle C)
//   "--"                the previous note holds one more step
//   "."                 silence: the previous note is released
// A drum channel names hits from its kit instead of notes ("k . s . k k s h"); "." and "--"
// play nothing there. Every channel must last the same number of steps.
#include <cstdint>
#include <string>
#include <vector>

#include "art/synth.hpp"

namespace art {

struct drum {
  std::string name;  // the step text that plays it
  sound_recipe hit;
};

struct channel {
  // The instrument: waveform, duty, envelope, vibrato and volume. Each note sets the
  // frequency and the duration.
  sound_recipe voice;
  std::vector<drum> kit;  // not empty: a drum channel
  std::vector<std::string> patterns;
  std::vector<int> order;  // indices into patterns
};

struct track {
  double bpm = 120;
  int steps_per_beat = 4;
  std::vector<channel> channels;
};

// Throws std::invalid_argument naming the first fault (an unknown step, a bad order entry,
// channels of different lengths).
void check_track(const track& t);
int track_steps(const track& t);
double step_seconds(const track& t);
double track_seconds(const track& t);
int length_frames(const track& t);
// One whole loop; notes still ringing at the end sound again over its start, as when looped.
// As -1..1 floats and as 16-bit PCM.
std::vector<float> track_samples(const track& t, int sample_rate);
std::vector<std::int16_t> render_track(const track& t, int sample_rate);

// The frequency (Hz) of a note name such as "A4" (440 Hz) or "C#5"; throws std::invalid_argument.
double note_frequency(const std::string& name);

}  // namespace art
