#include "game/controls/special_button.hpp"

#include <algorithm>

#include "art/registry.hpp"
#include "game/core/fitting.hpp"
#include "game/core/sfx.hpp"
#include "game/heroes/special_rows.hpp"

namespace game {
namespace {
using heroes::kFullCharge;
constexpr double kReadyChime = 24;  // the chime comes a little before the button is full
constexpr int kReadyPriority = 9;
struct placement {
  double p, q;
};
constexpr placement kRightHanded{94, 72};
constexpr placement kLeftHanded{6, 72};
}  // namespace

void special_button::on_create() { frame = kFullCharge; }  // the first special is ready at once

void special_button::on_step() {
  const GameState& s = gs();
  const heroes::special_row& row = heroes::special_of(s.tipo2);
  // The hero has already read the charge this frame, before it grows: only a charge that was
  // full then can have started a special. Emptying on the charge as it is after growing would
  // eat a press made on the frame it fills up (24.9 + 0.1, or 25.04 clipped to 25) and start
  // nothing.
  const eng::real as_read = frame;
  if (frame < kFullCharge)
    frame += row.charge;
  else
    frame = kFullCharge;
  if (frame == kReadyChime) {
    static const eng::sound_id ready = art::snd("sound_mega_ready");
    play_sfx(w(), ready, kReadyPriority);
  }
  const eng::instance* hero = w().get(s.Hero);
  if (s.KEY_SPECIAL && as_read == kFullCharge && hero && hero->active()) {
    frame = 0;
    if (!row.trigger_sound.empty()) play_sfx(w(), art::snd(row.trigger_sound), heroes::kSpecialSoundPriority);
  }
}

void special_button::on_draw_screen() {
  static const eng::sprite_id ring = art::pic("sp_bspecial");
  const GameState& s = gs();
  const placement at = s.right ? kRightHanded : kLeftHanded;
  const gui_pos p = gui_point(s, at.p, at.q);
  const double sc = gui_scale(s);
  w().draw_sprite(ring, std::clamp(static_cast<double>(frame), 0.0, kFullCharge), p.x, p.y, sc, sc, 0, eng::c_white,
                  s.interface_alpha);
}

}  // namespace game
