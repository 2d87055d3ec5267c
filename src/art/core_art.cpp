// The first family: what the game needs before any stage exists. The fade picture, the
// title card, the menu music and the UI click.
#include "art/menu_theme.hpp"
#include "art/registry.hpp"
#include "art/title_card.hpp"

namespace art {
namespace {

// The fades stretch this over the play area, so a small solid square is all it needs.
constexpr int fade_size = 16;
void paint_fade(canvas& c, int) { c.clear(hex(0x000000)); }

// A short bright tick that drops in pitch: the answer to every menu button.
sound_recipe click() {
  sound_recipe r;
  r.wave = waveform::square;
  r.duty = 0.25;
  r.frequency = 1760;
  r.slide = -90;
  r.attack = 0.001;
  r.decay = 0.03;
  r.sustain = 0.2;
  r.duration = 0.035;
  r.release = 0.025;
  r.noise_mix = 0.15;
  r.volume = 0.35;
  return r;
}

}  // namespace

void add_core_art(registry& r) {
  r.picture({.name = "sp_fade", .w = fade_size, .h = fade_size, .paint = paint_fade});
  r.picture({.name = "Title_Main", .w = title_card_w, .h = title_card_h, .paint = paint_title_card});
  r.music("menu_snd", menu_theme());
  r.sound("snd_click", click());
}

}  // namespace art
