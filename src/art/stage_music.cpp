// The five area tracks, stage_1 ... stage_5: fast chiptune loops of sixteen bars on four
// channels (lead, arpeggio, bass, drums). Each song is written as one plan: a chord per bar, the
// lead melody bar by bar, and one-bar templates that turn the chords into bass and arpeggios.
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "art/registry.hpp"

namespace art {
namespace {

// Also the size of each plan's chord and lead arrays, so all five songs share this length.
constexpr int kBars = 16;
constexpr int kStepsPerBar = 16;
constexpr int kBeatsPerBar = 4;
constexpr int kFillEvery = 4;  // the drum fill closes every fourth bar
constexpr int kSemitones = 12;

// Sharps only: a flat chord root comes out under its sharp name, so Bb is written as A#.
constexpr std::array<const char*, kSemitones> kNoteNames{"C",  "C#", "D",  "D#", "E",  "F",
                                                         "F#", "G",  "G#", "A",  "A#", "B"};

// "C", "F#", "Bb" as semitones above C.
int pitch_class(std::string_view name) {
  // A letter's position in this string is its distance from C in semitones, with spaces standing
  // for the black keys: D is at 2, E at 4, F at 5, B at 11. An empty name makes at(0) throw
  // std::out_of_range.
  constexpr std::string_view letters = "C D EF G A B";
  const auto at = letters.find(name.at(0));
  if (at == std::string_view::npos) throw std::invalid_argument("not a note letter: " + std::string(name));
  int semi = static_cast<int>(at);
  if (name.size() > 1 && name[1] == '#') ++semi;
  if (name.size() > 1 && name[1] == 'b') --semi;
  // Adding an octave first keeps the remainder from going negative: Cb is -1 and becomes 11, while
  // B# is 12 and becomes 0.
  return (semi + kSemitones) % kSemitones;
}

// Expects a number of 0 or more, since a negative remainder would index outside the table. 57
// gives 57 % 12 = 9 and 57 / 12 - 1 = 3, so "A3".
std::string note_name(int midi) {
  return std::string(kNoteNames[static_cast<std::size_t>(midi % kSemitones)]) + std::to_string(midi / kSemitones - 1);
}

// A chord symbol: root, then "m" (minor), "7" (dominant seventh) or nothing (major).
struct chord {
  int root = 0;  // pitch class
  // Semitones above the root. The seventh is 10 for every chord, so a "7" in an arpeggio template
  // would sound the minor seventh even over a plain major chord.
  int third = 4, fifth = 7, seventh = 10;
};

chord parse_chord(std::string_view s) {
  chord c;
  // The accidental belongs to the root, not the quality: "Bb" is a two-letter root with nothing
  // after it, "Bm" a one-letter root followed by "m".
  const std::size_t root_len = s.size() > 1 && (s[1] == '#' || s[1] == 'b') ? 2 : 1;
  c.root = pitch_class(s.substr(0, root_len));
  const std::string_view quality = s.substr(root_len);
  if (quality == "m") c.third = 3;
  else if (!quality.empty() && quality != "7") throw std::invalid_argument("unknown chord: " + std::string(s));
  return c;
}

// Inverse of the octave sum in note_name: A in octave 2 is (2 + 1) * 12 + 9 = 45, which is named
// "A2". Octaves change at C, so a G chord sits above a C chord of the same octave.
int root_midi(const chord& c, int octave) { return (octave + 1) * kSemitones + c.root; }

// The pieces are views into the caller's text, so that text must outlive them. Runs of spaces
// count as one separator.
std::vector<std::string_view> tokens(std::string_view s) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && s[i] == ' ') ++i;
    // The last token has no space after it; find then returns npos, and min brings that back to
    // the end of the text.
    const std::size_t j = std::min(s.find(' ', i), s.size());
    // With trailing spaces i is already at the end, j equals i, and no empty token is added.
    if (j > i) out.push_back(s.substr(i, j - i));
    i = j;
  }
  return out;
}

// Bars must match to the step because lead, arpeggio and bass are built separately, one pattern a
// bar. A miscounted bar throws, with its own text in the message.
void require_bar(int steps, std::string_view what) {
  if (steps != kStepsPerBar)
    throw std::invalid_argument(std::string(what) + " lasts " + std::to_string(steps) + " steps, a bar is 16");
}

// "A4:3 C5 .:2": notes and rests with their length in steps (1 when not given).
std::string phrase(std::string_view compact) {
  std::string out;
  int steps = 0;
  for (std::string_view t : tokens(compact)) {
    const auto colon = t.find(':');
    const std::string_view note = t.substr(0, colon);
    // A length that does not start with a number makes stoi throw.
    const int len = colon == std::string_view::npos ? 1 : std::stoi(std::string(t.substr(colon + 1)));
    // The first step carries the note and the others hold it, so "A4:3" becomes "A4 -- --". A rest
    // has nothing to hold and repeats its dot: ".:2" becomes ". .". Note names are copied
    // unchecked, flats included.
    for (int i = 0; i < len; ++i) out += (note == "." ? "." : i == 0 ? std::string(note) : "--") + std::string(" ");
    steps += len;
  }
  require_bar(steps, compact);
  return out;
}

// A one-bar template over a chord. Bass: R root, T third, F fifth, O the root an octave up.
// Arpeggio: 1, 3, 5, 7 the chord tones, 8 the root an octave up. "." and "--" stand as they are.
std::string voiced_bar(const chord& c, int octave, std::string_view tmpl) {
  const int r = root_midi(c, octave);
  std::string out;
  int steps = 0;
  for (std::string_view t : tokens(tmpl)) {
    ++steps;
    // Stays -1 for any token that is not a chord tone, and such a token is then copied as written.
    // Over Am in octave 2, r is 45, so "R" gives A2, "F" gives 52 or E3, and "O" gives 57 or A3.
    int midi = -1;
    if (t == "R" || t == "1") midi = r;
    else if (t == "T" || t == "3") midi = r + c.third;
    else if (t == "F" || t == "5") midi = r + c.fifth;
    else if (t == "7") midi = r + c.seventh;
    else if (t == "O" || t == "8") midi = r + kSemitones;
    out += (midi >= 0 ? note_name(midi) : std::string(t)) + " ";
  }
  require_bar(steps, tmpl);
  return out;
}

struct song_plan {
  const char* name;
  double bpm;
  // A list longer than kBars does not compile, but a shorter one does and leaves null pointers at
  // the end, from which no string_view may be built. Keep both lists at exactly sixteen entries.
  std::array<const char*, kBars> chords;
  std::array<const char*, kBars> lead;
  const char* bass;  // bar template
  const char* arp;   // bar template
  const char* beat;  // drum bar
  const char* fill;  // drum bar that ends each four-bar phrase
  // Only the lead can change its waveform from song to song; the arpeggio keeps the recipe's
  // default square and the bass is a triangle.
  waveform lead_wave;
  double lead_duty;
  double arp_duty;
};

// Bass roots fall in C2 to B2 and arpeggio roots in C4 to B4, which leaves the octave between
// mostly free.
constexpr int kBassOctave = 2, kArpOctave = 4;

// 1: a dusk city of towers, A minor, driving.
constexpr song_plan kSong1{
    "stage_1", 150,
    {"Am", "F", "C", "G", "Am", "F", "C", "G", "Dm", "Am", "F", "E", "F", "G", "Am", "E"},
    {"A4:3 C5 E5:2 A5:2 G5:2 E5:2 C5:2 D5:2", "F5:4 E5:2 C5:2 A4:4 .:2 C5:2",
     "E5:3 G5 C6:2 B5:2 G5:2 E5:2 D5:2 C5:2", "D5:6 B4:2 G4:4 A4:2 B4:2",
     "A4:3 C5 E5:2 A5:2 B5:2 C6:2 B5:2 A5:2", "A5:4 G5:2 F5:2 E5:4 F5:2 G5:2",
     "E5:2 . E5 G5:2 E5:2 C5:4 D5:2 E5:2", "D5:8 B4:4 D5:4",
     "F5:2 A5:2 D6:4 C6:2 A5:2 F5:4", "E5:2 A5:2 C6:4 B5:2 A5:2 E5:4",
     "F5:2 A5:2 C6:2 A5:2 F5:2 A5:2 C6:2 D6:2", "B5:4 G#5:4 E5:4 B4:4",
     "C6:3 A5 F5:2 A5:2 C6:2 D6:2 C6:2 A5:2", "B5:3 G5 D5:2 G5:2 B5:2 D6:2 B5:2 G5:2",
     "A5:6 E5:2 C5:2 E5:2 A5:4", "G#5:4 B5:4 E6:6 .:2"},
    "R . R O R . R O R . R O R R O R", "1 3 5 8 1 3 5 8 1 3 5 8 1 3 5 8",
    "k . h . s . h . k k h . s . h h", "k . h . s . h k s . s s s s s s",
    waveform::square, 0.25, 0.125};

// 2: a rainy industrial port, E minor, syncopated.
constexpr song_plan kSong2{
    "stage_2", 140,
    {"Em", "C", "D", "Bm", "Em", "C", "D", "B", "Am", "Em", "C", "D", "Am", "Em", "B", "B"},
    {"E5:2 . B4 E5:2 G5:2 F#5:2 E5:2 D5:2 B4:2", "C5:4 E5:2 G5:4 E5:2 C5:2 E5:2",
     "D5:3 F#5 A5:4 F#5:2 D5:2 A4:4", "B4:6 D5:2 F#5:4 D5:4",
     "G5:2 . G5 F#5:2 E5:2 B5:4 A5:2 G5:2", "E5:4 G5:2 C6:4 B5:2 A5:2 G5:2",
     "F#5:3 A5 D6:4 C6:2 A5:2 F#5:4", "D#5:4 F#5:4 B5:8",
     "A5:2 C6:2 E6:4 D6:2 C6:2 A5:4", "G5:2 B5:2 E6:4 D6:2 B5:2 G5:4",
     "E6:2 D6:2 C6:2 B5:2 A5:2 G5:2 E5:4", "F#5:2 A5:2 D6:2 A5:2 F#5:2 D5:2 A4:4",
     "C6:6 B5:2 A5:4 E5:4", "B5:6 A5:2 G5:4 E5:4",
     "F#5:4 D#5:4 B4:4 D#5:4", "F#5:12 .:4"},
    "R . . R . . R . O . R . F . R .", "1 . 5 . 8 . 5 . 3 . 5 . 8 . 5 .",
    "k . h . s . h k . k h . s . h .", "k . h k s . h k s . s k s s s s",
    waveform::square, 0.5, 0.25};

// 3: a neon data core, D minor, fast arpeggios.
constexpr song_plan kSong3{
    "stage_3", 168,
    {"Dm", "Bb", "C", "A", "Dm", "Bb", "C", "A", "Gm", "Dm", "Bb", "A", "Gm", "C", "A", "A"},
    {"D5:2 F5:2 A5:2 D6:2 C6:2 A5:2 F5:2 A5:2", "Bb5:4 A5:2 F5:2 D5:4 F5:4",
     "C6:2 G5:2 E5:2 G5:2 C6:2 D6:2 E6:4", "C#6:4 A5:4 E5:4 C#5:4",
     "A5:2 . A5 D6:2 A5:2 F5:2 D5:2 F5:2 A5:2", "D6:4 C6:2 Bb5:2 F5:4 D5:4",
     "E5:2 G5:2 C6:2 E6:2 D6:2 C6:2 G5:4", "A5:8 C#6:4 E6:4",
     "G5:3 Bb5 D6:4 C6:2 Bb5:2 G5:4", "F5:3 A5 D6:4 C6:2 A5:2 F5:4",
     "D6:2 F6:2 D6:2 Bb5:2 F5:2 Bb5:2 D6:4", "E6:4 C#6:4 A5:4 E5:4",
     "Bb5:2 A5:2 G5:2 D5:2 G5:2 A5:2 Bb5:4", "C6:2 Bb5:2 A5:2 G5:2 E5:2 G5:2 C6:4",
     "C#6:6 E6:2 A6:8", "A5:2 .:2 A5:2 .:2 C#6:2 .:2 E6:4"},
    "R R O R R R O R R R O R F F O F", "1 5 8 5 3 5 8 5 1 5 8 5 3 5 8 5",
    "k . h k s . h . k . h k s . h h", "k k s . k k s . s s s s s s s s",
    waveform::saw, 0.5, 0.125};

// 4: a desert refinery, E Phrygian dominant, heavy and swaggering.
constexpr song_plan kSong4{
    "stage_4", 132,
    {"E", "F", "E", "Dm", "E", "F", "G", "F", "Am", "G", "F", "E", "Am", "G", "F", "E"},
    {"E5:3 F5 G#5:4 F5:2 E5:2 .:4", "A5:2 G#5:2 F5:2 E5:2 F5:8",
     "B5:3 C6 B5:2 G#5:2 E5:4 F5:2 G#5:2", "A5:4 F5:2 D5:2 F5:4 E5:4",
     "E5:2 G#5:2 B5:2 E6:2 D6:2 C6:2 B5:4", "C6:4 A5:2 F5:2 A5:4 C6:4",
     "D6:4 B5:2 G5:2 B5:2 D6:2 F6:4", "E6:2 D6:2 C6:2 A5:2 C6:4 F5:4",
     "E5:2 A5:2 C6:4 B5:2 A5:2 E5:4", "D5:2 G5:2 B5:4 A5:2 G5:2 D5:4",
     "C5:2 F5:2 A5:4 G#5:2 A5:2 C6:4", "B5:4 G#5:2 E5:2 F5:2 E5:2 D5:2 E5:2",
     "A5:3 B5 C6:4 E6:4 C6:4", "B5:3 C6 D6:4 G6:4 D6:4",
     "C6:4 A5:4 F5:4 A5:4", "G#5:4 F5:2 E5:6 .:4"},
    "R . . R O . R . R . . R F . O .", "1 . 3 . 5 . 3 . 1 . 3 . 5 . 8 .",
    "k . . h s . h . k k . h s . h .", "k . s . k . s s k s s . s s s s",
    waveform::square, 0.5, 0.25};

// 5: an orbital reactor hall, C minor, epic.
constexpr song_plan kSong5{
    "stage_5", 160,
    {"Cm", "Ab", "Bb", "G", "Cm", "Ab", "Bb", "G", "Fm", "Cm", "Ab", "Bb", "Fm", "G", "Cm", "G"},
    {"C5:2 Eb5:2 G5:4 F5:2 Eb5:2 D5:2 Eb5:2", "C5:4 Ab4:4 Eb5:4 C5:4",
     "D5:2 F5:2 Bb5:4 Ab5:2 G5:2 F5:4", "G5:4 B4:2 D5:2 G5:8",
     "G5:2 . G5 C6:4 Bb5:2 G5:2 Eb5:4", "Ab5:4 G5:2 F5:2 Eb5:4 C5:4",
     "F5:2 Bb5:2 D6:4 C6:2 Bb5:2 F5:4", "B5:4 D6:4 G6:8",
     "Ab5:2 C6:2 F6:4 Eb6:2 C6:2 Ab5:4", "G5:2 C6:2 Eb6:4 D6:2 C6:2 G5:4",
     "Eb6:2 C6:2 Ab5:2 C6:2 Eb6:2 F6:2 Eb6:4", "D6:6 Bb5:2 F5:4 D6:4",
     "C6:4 Ab5:2 F5:2 Ab5:4 C6:4", "B5:4 G5:2 D5:2 G5:4 B5:4",
     "C6:6 G5:2 Eb5:4 C5:4", "D5:2 G5:2 B5:2 D6:2 G6:8"},
    "R . R R O . R R R . R R O . F .", "1 3 5 3 8 5 3 5 1 3 5 3 8 5 3 5",
    "k . h . s . h . k . h k s . k h", "s . s . s s s . k k k k s s s s",
    waveform::square, 0.25, 0.5};

// A new song must be added here, and the array size raised, or it is never built.
constexpr std::array<const song_plan*, 5> kSongs{&kSong1, &kSong2, &kSong3, &kSong4, &kSong5};

sound_recipe lead_voice(const song_plan& p) {
  sound_recipe v;
  v.wave = p.lead_wave;
  v.duty = p.lead_duty;
  v.decay = 0.08;
  v.sustain = 0.7;
  v.release = 0.05;
  v.vibrato_depth = 0.15;
  v.vibrato_rate = 5.5;
  // The nominal volumes of lead, arpeggio, bass and kick add up to 0.16 + 0.08 + 0.28 + 0.38 =
  // 0.90, so raising one eats into the room left below full scale.
  v.volume = 0.16;
  return v;
}

sound_recipe arp_voice(const song_plan& p) {
  sound_recipe v;
  v.duty = p.arp_duty;
  v.decay = 0.06;
  v.sustain = 0.3;
  v.release = 0.03;
  v.volume = 0.08;
  return v;
}

sound_recipe bass_voice() {
  sound_recipe v;
  v.wave = waveform::triangle;
  v.decay = 0.04;
  v.sustain = 0.9;
  v.release = 0.03;
  v.volume = 0.28;
  return v;
}

std::vector<drum> drum_kit() {
  sound_recipe kick;
  kick.wave = waveform::sine;
  kick.frequency = 150;
  // The fast fall makes the thump: after the 0.08 s duration the pitch is 4.8 semitones lower,
  // about 114 Hz.
  kick.slide = -60;
  kick.decay = 0.06;
  kick.sustain = 0.4;
  kick.duration = 0.08;
  kick.release = 0.05;
  kick.volume = 0.38;
  sound_recipe snare;
  snare.wave = waveform::noise;
  snare.frequency = 3000;
  snare.decay = 0.05;
  snare.sustain = 0.3;
  snare.duration = 0.06;
  snare.release = 0.08;
  snare.volume = 0.22;
  // Starts as a copy, so the hat keeps the snare's noise wave, decay and sustain, and a change to
  // those above reaches both.
  sound_recipe hat = snare;
  hat.frequency = 9000;
  hat.duration = 0.02;
  hat.release = 0.03;
  hat.volume = 0.09;
  // These names must match the letters used in the beat and fill bars.
  return {{"k", kick}, {"s", snare}, {"h", hat}};
}

// Plays the bars once each in the order given: pattern i is bar i, so sixteen bars give the order
// 0 to 15.
channel sequential(sound_recipe voice, std::vector<std::string> bars) {
  channel c;
  c.voice = voice;
  c.patterns = std::move(bars);
  for (int i = 0; i < static_cast<int>(c.patterns.size()); ++i) c.order.push_back(i);
  return c;
}

// Expands a plan bar by bar into four parallel lists, then makes each a channel. A bad chord or
// bar throws before a track is returned.
track build(const song_plan& p) {
  std::vector<std::string> lead, arp, bass, drums;
  for (int b = 0; b < kBars; ++b) {
    const chord c = parse_chord(p.chords[static_cast<std::size_t>(b)]);
    lead.push_back(phrase(p.lead[static_cast<std::size_t>(b)]));
    arp.push_back(voiced_bar(c, kArpOctave, p.arp));
    bass.push_back(voiced_bar(c, kBassOctave, p.bass));
    // Bars 4, 8, 12 and 16 take the fill. Drum bars skip require_bar, so their sixteen steps have
    // to be counted by hand.
    drums.push_back((b + 1) % kFillEvery == 0 ? p.fill : p.beat);
  }
  track t;
  t.bpm = p.bpm;
  // 16 / 4 = 4 steps a beat. At stage_1's 150 bpm a step lasts 0.1 s, a bar 1.6 s and the whole
  // loop 25.6 s.
  t.steps_per_beat = kStepsPerBar / kBeatsPerBar;
  t.channels.push_back(sequential(lead_voice(p), std::move(lead)));
  t.channels.push_back(sequential(arp_voice(p), std::move(arp)));
  t.channels.push_back(sequential(bass_voice(), std::move(bass)));
  // The voice stays at its defaults because the drum sounds come from the kit set on the next
  // line.
  channel kit = sequential({}, std::move(drums));
  kit.kit = drum_kit();
  t.channels.push_back(std::move(kit));
  return t;
}

}  // namespace

// Song texts are parsed here, at registration, so a mistake in one throws from this call, after
// the songs before it have been added.
void add_stage_music(registry& r) {
  for (const song_plan* p : kSongs) r.music(p->name, build(*p));
}

}  // namespace art
