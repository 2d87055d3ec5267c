// The stage's own sounds: the count-down voice (three rising calls, so that "one" is the most
// urgent), the jingles that end a wave (a bright fanfare for a cleared field, a plainer one for a
// survived wave), the game-over fall and the sting that opens the stage clear. The jingles are
// short tunes on the tracker and all end well inside the 8-second pause, so the area's track
// comes back when the pause ends.
#include "art/registry.hpp"

namespace art {
namespace {

// A robot call: a buzzy square with a quick downward bend, like a clipped spoken syllable.
constexpr sound_recipe call(double hz, std::uint32_t seed) {
  return {.wave = waveform::square, .duty = 0.3, .duty_sweep = -0.6, .attack = 0.004, .decay = 0.08,
          .sustain = 0.55, .duration = 0.22, .release = 0.12, .frequency = hz, .slide = -4,
          .vibrato_depth = 0.3, .vibrato_rate = 22, .noise_mix = 0.08, .volume = 0.42, .seed = seed};
}

constexpr sound_recipe kCount3 = call(392, 211);  // G4
constexpr sound_recipe kCount2 = call(523, 223);  // C5
constexpr sound_recipe kCount1 = call(784, 227);  // G5

sound_recipe voice(waveform w, double duty, double decay, double sustain, double release, double volume) {
  return {.wave = w, .duty = duty, .attack = 0.003, .decay = decay, .sustain = sustain, .release = release,
          .volume = volume};
}

sound_recipe drum_hit(waveform w, double hz, double slide, double noise_pitch, double decay, double volume) {
  return {.wave = w, .attack = 0.001, .decay = decay, .sustain = 0.0, .duration = decay, .release = 0.02,
          .frequency = hz, .slide = slide, .min_frequency = 30, .noise_pitch = noise_pitch, .volume = volume};
}

std::vector<drum> kit() {
  return {{"k", drum_hit(waveform::sine, 150, -40, 0, 0.12, 0.55)},
          {"s", drum_hit(waveform::noise, 400, 0, 2600, 0.1, 0.35)},
          {"h", drum_hit(waveform::noise, 800, 0, 7000, 0.03, 0.18)}};
}

// A jingle: lead, harmony and bass on one pattern each, plus drums; the last bar rests so that
// nothing rings on past its end.
track jingle(double bpm, const char* lead, const char* harmony, const char* bass, const char* drums) {
  track t;
  t.bpm = bpm;
  t.steps_per_beat = 4;
  t.channels = {
      {.voice = voice(waveform::square, 0.25, 0.1, 0.7, 0.08, 0.24), .kit = {}, .patterns = {lead}, .order = {0}},
      {.voice = voice(waveform::square, 0.125, 0.08, 0.5, 0.06, 0.14), .kit = {}, .patterns = {harmony},
       .order = {0}},
      {.voice = voice(waveform::triangle, 0.5, 0.1, 0.8, 0.05, 0.32), .kit = {}, .patterns = {bass}, .order = {0}},
      {.voice = {}, .kit = kit(), .patterns = {drums}, .order = {0}},
  };
  return t;
}

// Cleared: a rising C major fanfare that lands high.
track perfect_jingle() {
  return jingle(160,
                "C5 E5 G5 C6 -- . G5 C6 E6 -- -- -- -- -- -- -- D6 -- E6 -- -- -- -- -- . . . . . . . .",
                "E4 G4 C5 E5 -- . C5 E5 G5 -- -- -- -- -- -- -- B4 -- C5 -- -- -- -- -- . . . . . . . .",
                "C3 -- C3 -- C4 . C3 -- C3 -- -- -- G2 -- -- -- G2 -- C3 -- -- -- -- -- . . . . . . . .",
                "k . h . s . k . k . h . s . s s k . . . s . . . . . . . . . . .");
}

// Survived: the same shape in a minor key that only climbs halfway.
track survived_jingle() {
  return jingle(150,
                "A4 C5 E5 -- D5 -- C5 -- E5 -- -- -- -- -- -- -- . . . . . . . .",
                "E4 A4 C5 -- B4 -- A4 -- C5 -- -- -- -- -- -- -- . . . . . . . .",
                "A2 -- A2 -- G2 -- F2 -- E2 -- -- -- -- -- -- -- . . . . . . . .",
                "k . h . s . h . k . . . s . . . . . . . . . . .");
}

// Game over: a slow fall, the bass sinking under it.
track game_over_jingle() {
  return jingle(96,
                "E5 -- -- D5 -- -- C5 -- -- B4 -- -- A4 -- -- -- -- -- -- -- . . . . . . . .",
                "C5 -- -- B4 -- -- A4 -- -- G#4 -- -- E4 -- -- -- -- -- -- -- . . . . . . . .",
                "A2 -- -- G2 -- -- F2 -- -- E2 -- -- A1 -- -- -- -- -- -- -- . . . . . . . .",
                "k . . . . . s . . . . . k . . . . . . . . . . . . . . .");
}

// The stage-clear sting: a quick upward run and a held major chord.
track sting_jingle() {
  return jingle(180,
                "G4 A4 B4 C5 D5 E5 F#5 G5 -- -- -- -- -- -- -- -- . . . . . . . .",
                "D4 E4 G4 A4 B4 C5 D5 B4 -- -- -- -- -- -- -- -- . . . . . . . .",
                "G2 . G2 . G2 . D3 G3 -- -- -- -- -- -- -- -- . . . . . . . .",
                "s s s s s s s k . . . . . . . . . . . . . . . .");
}

}  // namespace

void add_stage_sounds(registry& r) {
  r.sound("snd_count3", kCount3);
  r.sound("snd_count2", kCount2);
  r.sound("snd_count1", kCount1);
  r.music("perfect_wave", perfect_jingle());
  r.music("survived_wave", survived_jingle());
  r.music("snd_game_over", game_over_jingle());
  r.music("snd_Music_Sting01", sting_jingle());
}

}  // namespace art
