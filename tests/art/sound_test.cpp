/*
 * Renders sound recipes and tracks to 16-bit samples and measures the samples themselves: pitch
 * from zero crossings, loudness from the mean level, length from the sample count. The helper
 * tone() makes a recipe with a flat envelope, and one_channel() puts such a voice into a small
 * track; the tests adjust a field or two, render, and measure windows of the result. The pitch and
 * loudness helpers turn seconds into indices with the rate constant below, so the sound they are
 * given has to be rendered at that rate.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "art/synth.hpp"
#include "art/tracker.hpp"

namespace art {
namespace {

constexpr int rate = 44100;

// Rising zero crossings per second over [from, to) seconds: the pitch of a periodic wave.
double pitch_of(const std::vector<std::int16_t>& pcm, double from, double to) {
  // The window has to lie inside the sound, as the indices are not checked. 0.1 s is sample 4410.
  const auto a = static_cast<std::size_t>(from * rate), b = static_cast<std::size_t>(to * rate);
  int rises = 0;
  // Zero counts as the upper side, so a wave that rests on zero while rising is counted once, and
  // pure silence gives a pitch of 0.
  for (std::size_t i = a + 1; i < b; ++i) rises += pcm[i - 1] < 0 && pcm[i] >= 0;
  return rises / (to - from);
}

// Mean absolute level, where 1 is full scale and 0 is silence. The window must hold at least one
// sample, because the sum is divided by its length.
double loudness(const std::vector<std::int16_t>& pcm, double from, double to) {
  double sum = 0;
  const auto a = static_cast<std::size_t>(from * rate), b = static_cast<std::size_t>(to * rate);
  for (std::size_t i = a; i < b; ++i) sum += std::abs(pcm[i]) / 32767.0;
  return sum / static_cast<double>(b - a);
}

// Works out the frame count from the samples, rounding up, as a yardstick for the lengths the
// library predicts without rendering.
int frames_of(std::size_t samples, int sample_rate) {
  return static_cast<int>((samples * sound_frame_rate + static_cast<std::size_t>(sample_rate) - 1) /
                          static_cast<std::size_t>(sample_rate));
}

sound_recipe tone(waveform w, double hz, double seconds) {
  sound_recipe r;
  r.wave = w, r.frequency = hz, r.duration = seconds;
  // No attack or decay and full sustain keep the level constant until the short release, so a
  // measurement does not depend on where in the note it is taken.
  r.attack = 0, r.decay = 0, r.sustain = 1, r.release = 0.05;
  return r;
}

TEST(Synth, LengthInFramesMatchesTheRenderedSound) {
  // With the 0.05 s release, 0.7 - 0.05 comes to about 0.7 s, which is 21 whole frames at 30 a
  // second; a tiny rounding error there could tip the rounding up to 22.
  const double durations[] = {0.001, 0.02, 0.1, 0.7 - 0.05, 1.0 / 3, 2.5};
  for (int sample_rate : {22050, 44100, 48000})
    for (double d : durations) {
      const sound_recipe r = tone(waveform::square, 300, d);
      const auto pcm = render_effect(r, sample_rate);
      EXPECT_EQ(pcm.size(), length_samples(length_seconds(r), sample_rate));
      EXPECT_EQ(length_frames(r), frames_of(pcm.size(), sample_rate)) << d << " s at " << sample_rate;
    }
}

TEST(Synth, EveryToneWaveformPlaysItsFrequency) {
  for (waveform w : {waveform::square, waveform::triangle, waveform::saw, waveform::sine})
    for (double hz : {110.0, 440.0, 1234.0}) {
      // The window from 0.1 to 0.9 s avoids the start and the release. At 110 Hz it holds about 88
      // rises, and the tolerance is 1.1 + 1.25 = 2.35 Hz.
      const auto pcm = render_effect(tone(w, hz, 1.0), rate);
      // Within 1 %, give or take the one crossing a window can cut.
      EXPECT_NEAR(pitch_of(pcm, 0.1, 0.9), hz, hz * 0.01 + 1 / 0.8) << static_cast<int>(w) << " at " << hz;
    }
}

TEST(Synth, EnvelopeAndSlideShapeTheSound) {
  sound_recipe r = tone(waveform::square, 400, 0.5);
  r.slide = 12;  // one octave per second
  r.release = 0.2;
  const auto pcm = render_effect(r, rate);
  // The average pitch of a short window is close to the pitch at its middle: about 414 Hz at 0.05
  // s and 546 Hz at 0.45 s. One crossing more or less in 0.1 s already shifts the result by 10 Hz.
  EXPECT_NEAR(pitch_of(pcm, 0.0, 0.1), 400 * std::exp2(0.05), 15);
  EXPECT_NEAR(pitch_of(pcm, 0.4, 0.5), 400 * std::exp2(0.45), 15);
  // The second window is the latter half of the 0.2 s release, which follows the 0.5 s of the
  // note.
  EXPECT_GT(loudness(pcm, 0.3, 0.5), 2 * loudness(pcm, 0.6, 0.7));
  EXPECT_EQ(render_effect(r, rate), pcm);  // the same every time, noise and all
}

// At the default 60 beats a minute and one step a beat, a step lasts one second, so times in the
// tests read as step numbers. The order holds indices into the patterns.
track one_channel(std::vector<std::string> patterns, std::vector<int> order, double bpm = 60) {
  track t;
  t.bpm = bpm;
  t.steps_per_beat = 1;
  channel c;
  c.voice = tone(waveform::square, 0, 0);
  c.patterns = std::move(patterns);
  c.order = std::move(order);
  t.channels.push_back(c);
  return t;
}

TEST(Tracker, NoteNamesGiveEqualTemperedPitches) {
  // A#4 and Bb4 are two spellings of one pitch.
  const std::pair<const char*, double> notes[] = {{"A4", 440},      {"C4", 261.626}, {"A#4", 466.164},
                                                  {"Bb4", 466.164}, {"E2", 82.407},  {"C8", 4186.01}};
  for (auto [name, hz] : notes) EXPECT_NEAR(note_frequency(name), hz, 0.01) << name;
  for (const char* bad : {"H4", "A", "A#", "a4", "C44", "Cb"}) EXPECT_THROW(note_frequency(bad), std::invalid_argument) << bad;
}

TEST(Tracker, PlaysNotesHoldsAndRestsInOrder) {
  // One step a second: A4 for two steps, a rest, then E5 from the second pattern.
  const track t = one_channel({"A4 -- .", "E5"}, {0, 1});
  const auto pcm = render_track(t, rate);
  EXPECT_EQ(length_frames(t), 4 * sound_frame_rate);
  EXPECT_EQ(static_cast<int>(pcm.size()), 4 * rate);
  EXPECT_NEAR(pitch_of(pcm, 0.2, 1.9), 440, 4);
  // Starts 0.2 s into the rest, to let the 0.05 s release of the held note die away.
  EXPECT_LT(loudness(pcm, 2.2, 2.9), 0.01);
  EXPECT_NEAR(pitch_of(pcm, 3.1, 3.9), note_frequency("E5"), 6);
}

TEST(Tracker, LengthInFramesMatchesTheRenderedLoop) {
  for (double bpm : {60.0, 97.0, 150.0, 173.5}) {
    track t = one_channel({"C4 . D4 -- E4 . . G4"}, {0, 0, 0});
    t.bpm = bpm;
    t.steps_per_beat = 4;
    const auto pcm = render_track(t, 22050);
    EXPECT_EQ(length_frames(t), frames_of(pcm.size(), 22050)) << bpm;
    // Eight steps played three times make 24 steps. At 60 beats a minute and four steps a beat
    // that is 6 s; the other tempos need not end on a whole sample, hence the tolerance of one.
    EXPECT_NEAR(static_cast<double>(pcm.size()) / 22050, 24 * 60.0 / (bpm * 4), 1.0 / 22050);
  }
}

TEST(Tracker, NoteRingingAtTheLoopEndSoundsOverItsStart) {
  track t = one_channel({". . . A4"}, {0});
  // The note starts at 3 s of a 4 s loop, so its long release runs past the end and has to be
  // mixed into the beginning.
  t.channels[0].voice.release = 0.8;
  const auto pcm = render_track(t, rate);
  EXPECT_GT(loudness(pcm, 0.0, 0.3), 0.05);
  EXPECT_LT(loudness(pcm, 1.5, 2.9), 0.01);
}

TEST(Tracker, RejectsBrokenTracks) {
  struct bad_case {
    std::string why;
    track t;
  };
  track drums = one_channel({"k . x"}, {0});
  // The kit knows "k", which leaves "x" as the sole reason to refuse the track.
  drums.channels[0].kit = {{"k", sound_recipe{}}};
  track uneven = one_channel({"C4 D4"}, {0});
  // Two steps in one channel against one step in the other.
  uneven.channels.push_back(one_channel({"C4"}, {0}).channels[0]);
  const bad_case cases[] = {
      {"unknown note", one_channel({"C4 H4"}, {0})},
      {"drum not in the kit", drums},
      {"order past the patterns", one_channel({"C4"}, {0, 1})},
      {"channels of different lengths", uneven},
      {"no steps", one_channel({""}, {0})},
  };
  for (const auto& bc : cases) EXPECT_THROW(check_track(bc.t), std::invalid_argument) << bc.why;
}

}  // namespace
}  // namespace art
