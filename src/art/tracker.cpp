/*
 * Turns a track's text patterns into samples: patterns are split at spaces into steps, the steps
 * are checked, then notes and drum hits are synthesized into one mix buffer. track_samples runs
 * the whole path and calls check_track first, because the sequencer relies on valid steps and
 * pattern numbers. Step indices run on across pattern borders, and all channels must last equally
 * long, so the first one sets the track's length.
 */
#include "art/tracker.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string_view>

namespace art {
namespace {

constexpr std::string_view hold_step = "--";
constexpr std::string_view rest_step = ".";
constexpr int semitones_per_octave = 12;
constexpr int a4_midi = 69;
constexpr double a4_hz = 440;

struct note_letter {
  char letter;
  int semitone;  // above C
};
constexpr std::array<note_letter, 7> letters{{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}}};

// Calls f(step) for every space-separated step of a pattern.
template <class F>
void for_each_step(std::string_view pattern, F&& f) {
  std::size_t i = 0;
  while (i < pattern.size()) {
    while (i < pattern.size() && pattern[i] == ' ') ++i;
    // After the last step find returns npos, which min turns into the pattern's end. Trailing
    // spaces leave j equal to i and so yield no empty step.
    const std::size_t j = std::min(pattern.find(' ', i), pattern.size());
    if (j > i) f(pattern.substr(i, j - i));
    i = j;
  }
}

int count_steps(std::string_view pattern) {
  int n = 0;
  for_each_step(pattern, [&](std::string_view) { ++n; });
  return n;
}

// The first drum of that name wins; null means no match, which the drums method passes over in
// silence.
const drum* find_drum(const channel& c, std::string_view step) {
  for (const auto& d : c.kit)
    if (d.name == step) return &d;
  return nullptr;
}

// Accepts a letter, an optional # or b and one octave digit, and leaves hz alone on failure. "A4"
// gives (4 + 1) * 12 + 9 = 69, so 440 Hz; "Cb4" gives 60 - 1 = 59, the same as "B3".
bool parse_note(std::string_view s, double& hz) {
  if (s.size() < 2) return false;
  const auto* l = std::find_if(letters.begin(), letters.end(), [&](const note_letter& n) { return n.letter == s[0]; });
  if (l == letters.end()) return false;
  int semi = l->semitone;
  std::size_t i = 1;
  if (s[i] == '#') ++semi, ++i;
  else if (s[i] == 'b') --semi, ++i;
  // The length is compared first, so "C#" fails here before its missing digit is read.
  if (i + 1 != s.size() || s[i] < '0' || s[i] > '9') return false;
  const int midi = (s[i] - '0' + 1) * semitones_per_octave + semi;
  hz = a4_hz * semitones_to_ratio(midi - a4_midi);
  return true;
}

int channel_steps(const channel& c) {
  int n = 0;
  for (int p : c.order) n += count_steps(c.patterns.at(static_cast<std::size_t>(p)));
  return n;
}

// Walks a channel's steps in play order, handing each to f with its step index.
template <class F>
void for_each_channel_step(const channel& c, F&& f) {
  int index = 0;
  for (int p : c.order) for_each_step(c.patterns[static_cast<std::size_t>(p)], [&](std::string_view s) { f(s, index++); });
}

void check_channel(const channel& c, std::size_t number) {
  const std::string where = "channel " + std::to_string(number);
  // Must come before the walk below, which indexes the patterns without a range check.
  for (int p : c.order)
    if (p < 0 || static_cast<std::size_t>(p) >= c.patterns.size())
      throw std::invalid_argument(where + ": order names pattern " + std::to_string(p) + ", which does not exist");
  for_each_channel_step(c, [&](std::string_view s, int index) {
    double hz = 0;
    // An empty kit marks a melody channel, whose steps must be notes; otherwise they must name
    // drums. The parsed pitch is not kept.
    const bool ok = s == hold_step || s == rest_step || (c.kit.empty() ? parse_note(s, hz) : find_drum(c, s) != nullptr);
    if (!ok)
      throw std::invalid_argument(where + ": step " + std::to_string(index) + " \"" + std::string(s) + "\" is not a " +
                                  (c.kit.empty() ? "note" : "drum of its kit"));
  });
}

// Holds references, so the track and mix must outlive it. The mix must not be empty, since
// sample_of takes a remainder by its size.
struct sequencer {
  const track& t;
  int rate;
  std::vector<float>& mix;

  // Worked out from the step index, not by adding rounded lengths, so errors do not pile up: at
  // 5512.5 samples a step, steps 1 and 2 start at 5513 and 11025.
  std::size_t sample_of(int step) const {
    return static_cast<std::size_t>(std::llround(step * step_seconds(t) * rate)) % mix.size();
  }

  void note(const sound_recipe& voice, double hz, int first, int steps) {
    sound_recipe r = voice;
    r.frequency = hz;
    r.duration = steps * step_seconds(t);
    synth_into(r, rate, mix, sample_of(first));
  }

  void melody(const channel& c) {
    double hz = 0;
    // The step where the sounding note began, or -1 when none sounds.
    int first = -1, steps = 0;
    auto flush = [&] {
      if (first >= 0) note(c.voice, hz, first, steps);
      first = -1;
    };
    for_each_channel_step(c, [&](std::string_view s, int index) {
      if (s == hold_step) {
        // Adds 1 only while a note sounds, so a hold after a rest does nothing. "C4 -- -- . E4"
        // plays C4 from step 0 for 3 steps and E4 from step 4 for 1.
        steps += first >= 0;
      } else if (s == rest_step) {
        flush();
      } else {
        // The old note has to be played before parse_note overwrites hz.
        flush();
        parse_note(s, hz);
        first = index, steps = 1;
      }
    });
    // Plays a note still held when the last pattern ends.
    flush();
  }

  void drums(const channel& c) {
    for_each_channel_step(c, [&](std::string_view s, int index) {
      if (const drum* d = find_drum(c, s)) synth_into(d->hit, rate, mix, sample_of(index));
    });
  }
};

}  // namespace

double note_frequency(const std::string& name) {
  double hz = 0;
  if (!parse_note(name, hz)) throw std::invalid_argument("not a note: \"" + name + "\"");
  return hz;
}

void check_track(const track& t) {
  if (t.bpm <= 0 || t.steps_per_beat <= 0) throw std::invalid_argument("tempo must be positive");
  if (t.channels.empty()) throw std::invalid_argument("a track needs a channel");
  // Comes before the counting below, so a bad pattern number is reported with its channel.
  for (std::size_t i = 0; i < t.channels.size(); ++i) check_channel(t.channels[i], i);
  const int steps = channel_steps(t.channels[0]);
  if (steps == 0) throw std::invalid_argument("a track needs at least one step");
  for (std::size_t i = 1; i < t.channels.size(); ++i)
    if (channel_steps(t.channels[i]) != steps)
      throw std::invalid_argument("channel " + std::to_string(i) + " lasts " + std::to_string(channel_steps(t.channels[i])) +
                                  " steps, channel 0 " + std::to_string(steps));
}

int track_steps(const track& t) { return t.channels.empty() ? 0 : channel_steps(t.channels[0]); }

// At 120 beats a minute and 4 steps a beat, a step lasts 0.125 s.
double step_seconds(const track& t) { return 60.0 / (t.bpm * t.steps_per_beat); }

double track_seconds(const track& t) { return track_steps(t) * step_seconds(t); }

int length_frames(const track& t) { return length_frames(track_seconds(t)); }

std::vector<float> track_samples(const track& t, int sample_rate) {
  check_track(t);
  std::vector<float> mix(length_samples(track_seconds(t), sample_rate));
  // Leaves before sample_of could divide by zero.
  if (mix.empty()) return {};
  sequencer seq{t, sample_rate, mix};
  for (const auto& c : t.channels) c.kit.empty() ? seq.melody(c) : seq.drums(c);
  // Runs once, when all channels are in the mix.
  finish_mix(mix, true);
  return mix;
}

std::vector<std::int16_t> render_track(const track& t, int sample_rate) { return to_pcm(track_samples(t, sample_rate)); }

}  // namespace art
