/*
 * Builds the menu's looping tune as a track of four channels: lead, arpeggio, bass and drums. Each
 * channel pairs a table of one-bar patterns written as text with an order list naming the pattern
 * for each of sixteen bars. make_channel puts both into a channel along with its voice, and
 * menu_theme sets the tempo and gathers the channels. The arpeggio and bass share one order list,
 * so a chord changed there moves both.
 */
#include "art/menu_theme.hpp"

namespace art {
namespace {

constexpr double tempo_bpm = 150;  // sixteenth-note steps of 0.1 s: a bar is 1.6 s, the loop 25.6 s

// Lead (square, quarter duty): the tune. The hook of bars 1-3 comes back three times.
enum lead_bar { hook_am, hook_f, hook_c, answer_g, rise_g, climb_dm, fall_am, lift_fg, turn_e, home_g };
// Rows stand in the order of lead_bar, whose values index them, so a new row needs its enumerator
// at the same place. Each row holds sixteen steps split by spaces, one bar at four steps to the
// beat.
constexpr const char* lead_bars[] = {
    "A4 . A4 C5 . E5 . A5 -- -- G5 . E5 -- C5 .",
    "F5 -- -- . E5 . C5 -- A4 -- -- . C5 . D5 .",
    "E5 . E5 G5 . C6 . B5 -- -- G5 . E5 -- G5 .",
    "D5 -- -- -- B4 -- -- . G4 . B4 . D5 . G5 .",
    "D5 -- -- . G5 -- -- . B5 -- A5 -- G5 -- E5 .",
    "D5 -- F5 -- A5 -- -- . A5 . G5 . F5 . E5 .",
    "E5 -- -- -- C5 -- -- . A4 . C5 . E5 -- -- .",
    "F5 -- A5 -- C6 -- -- . B5 -- G5 -- D5 -- -- .",
    "E5 -- -- -- G#5 -- -- -- B5 -- -- -- E6 -- D6 .",
    "G5 -- -- . D5 -- -- . B4 . C5 . D5 . E5 .",
};

// The chords of each bar, shared by the arpeggio and the bass.
enum chord_bar { am, f, c, g, dm, fg, e };

// Arpeggio (square, eighth duty): the chord in running sixteenths, under the lead.
constexpr const char* arp_bars[] = {
    "A3 E4 A4 C5 A3 E4 A4 C5 A3 E4 A4 C5 A3 E4 A4 C5",
    "F3 C4 F4 A4 F3 C4 F4 A4 F3 C4 F4 A4 F3 C4 F4 A4",
    "C4 G4 C5 E5 C4 G4 C5 E5 C4 G4 C5 E5 C4 G4 C5 E5",
    "G3 D4 G4 B4 G3 D4 G4 B4 G3 D4 G4 B4 G3 D4 G4 B4",
    "D4 F4 A4 D5 D4 F4 A4 D5 D4 F4 A4 D5 D4 F4 A4 D5",
    "F3 C4 F4 A4 F3 C4 F4 A4 G3 D4 G4 B4 G3 D4 G4 B4",
    "E3 B3 E4 G#4 E3 B3 E4 G#4 E3 B3 E4 G#4 E3 B3 E4 G#4",
};

// Bass (triangle): octave-jumping eighths.
constexpr const char* bass_bars[] = {
    "A2 . A3 . A2 . A3 . A2 . A3 . G2 . A2 .",
    "F2 . F3 . F2 . F3 . F2 . F3 . E2 . F2 .",
    "C3 . C4 . C3 . C4 . C3 . C4 . B2 . C3 .",
    "G2 . G3 . G2 . G3 . G2 . G3 . F#2 . G2 .",
    "D2 . D3 . D2 . D3 . D2 . D3 . C3 . D3 .",
    "F2 . F3 . F2 . F3 . G2 . G3 . G2 . G3 .",
    "E2 . E3 . E2 . E3 . E2 . E3 . D3 . B2 .",
};

// Drums: kick, snare, closed and open hat; every fourth bar ends on a fill.
enum drum_bar { beat, fill };
// The letters are the names given to the drums in kit(); a new letter here needs an entry there.
constexpr const char* drum_bars[] = {
    "k . h . s . h . k . h k s . h o",
    "k . h . s . h k . k s . s s s s",
};

// The three order lists have sixteen entries each and are edited together, since the same place in
// each is the same bar: climb_dm stands over the dm chord.
constexpr int lead_order[] = {hook_am, hook_f, hook_c, answer_g, hook_am, hook_f, hook_c, rise_g,
                              climb_dm, fall_am, lift_fg, turn_e, hook_am, hook_f, hook_c, home_g};
constexpr int chord_order[] = {am, f, c, g, am, f, c, g, dm, am, fg, e, am, f, c, g};
constexpr int drum_order[] = {beat, beat, beat, fill, beat, beat, beat, fill,
                              beat, beat, beat, fill, beat, beat, beat, fill};

sound_recipe instrument(waveform w, double duty, double decay, double sustain, double release, double volume) {
  sound_recipe r;
  r.wave = w;
  r.duty = duty;
  r.attack = 0.003;
  r.decay = decay;
  r.sustain = sustain;
  r.release = release;
  r.volume = volume;
  return r;
}

sound_recipe lead_voice() {
  sound_recipe r = instrument(waveform::square, 0.25, 0.12, 0.65, 0.06, 0.20);
  r.vibrato_depth = 0.12;
  r.vibrato_rate = 5.5;
  return r;
}

// A hit has no held part: sustain is 0 and the duration equals the decay, so it lasts about as
// long as it takes to die away. The attack set by instrument is shortened here from 0.003 to
// 0.001.
sound_recipe drum_hit(waveform w, double hz, double slide, double noise_mix, double noise_pitch, double decay,
                      double volume) {
  sound_recipe r = instrument(w, 0.5, decay, 0, 0.01, volume);
  r.attack = 0.001;
  r.frequency = hz;
  r.slide = slide;
  r.noise_mix = noise_mix;
  r.noise_pitch = noise_pitch;
  r.duration = decay;
  return r;
}

std::vector<drum> kit() {
  return {
      {"k", drum_hit(waveform::sine, 150, -190, 0.08, 900, 0.13, 0.55)},
      {"s", drum_hit(waveform::triangle, 190, -30, 0.75, 2600, 0.14, 0.32)},
      {"h", drum_hit(waveform::noise, 6500, 0, 0, 0, 0.03, 0.13)},
      {"o", drum_hit(waveform::noise, 5800, 0, 0, 0, 0.12, 0.10)},
  };
}

// Both array lengths are deduced from the arguments, so a table can grow without a count to
// update.
template <std::size_t N, std::size_t M>
channel make_channel(sound_recipe voice, const char* const (&bars)[N], const int (&order)[M]) {
  channel ch;
  ch.voice = voice;
  ch.patterns.assign(bars, bars + N);
  ch.order.assign(order, order + M);
  return ch;
}

}  // namespace

track menu_theme() {
  track t;
  t.bpm = tempo_bpm;
  t.steps_per_beat = 4;
  t.channels.push_back(make_channel(lead_voice(), lead_bars, lead_order));
  t.channels.push_back(make_channel(instrument(waveform::square, 0.125, 0.05, 0.25, 0.02, 0.085), arp_bars, chord_order));
  t.channels.push_back(make_channel(instrument(waveform::triangle, 0.5, 0.08, 0.8, 0.03, 0.34), bass_bars, chord_order));
  // The voice is left at its defaults since each drum in the kit brings its own recipe.
  channel drums = make_channel(sound_recipe{}, drum_bars, drum_order);
  drums.kit = kit();
  t.channels.push_back(std::move(drums));
  return t;
}

}  // namespace art
