#include "game/controls/device_button.hpp"

#include "art/registry.hpp"
#include "game/core/fitting.hpp"

namespace game {
namespace {

// Percent across and down of the picture's anchor, for each hand layout.
struct button_look {
  const char* picture;
  int GameState::*flag;
  double p_right, q_right;  // `right` = 1: movement on the left, actions on the right
  double p_left, q_left;    // `right` = 0: mirrored
};

constexpr button_look kLooks[] = {
    /* down   */ {"b_dn", &GameState::KEY_DOWN, 14, 93, 86, 93},
    /* left   */ {"b_lf", &GameState::KEY_LEFT, 7, 83, 79, 83},
    /* right  */ {"b_rg", &GameState::KEY_RIGHT, 21, 83, 93, 83},
    /* attack */ {"b_A", &GameState::KEY_ATK, 80, 90, 8, 90},
    /* jump   */ {"b_B", &GameState::KEY_JUMP, 92, 90, 20, 90},
};

constexpr int kUpFrame = 0;
constexpr int kPressedFrame = 1;

}  // namespace

template <device_id Id>
void device_button<Id>::on_draw_screen() {
  constexpr const button_look& look = kLooks[static_cast<int>(Id)];
  static const eng::sprite_id pic = art::pic(look.picture);
  const GameState& s = gs();
  const gui_pos p = s.right ? gui_point(s, look.p_right, look.q_right) : gui_point(s, look.p_left, look.q_left);
  const double sc = gui_scale(s);
  w().draw_sprite(pic, s.*look.flag ? kPressedFrame : kUpFrame, p.x, p.y, sc, sc, 0, eng::c_white,
                  s.interface_alpha);
}

template class device_button<device_id::down>;
template class device_button<device_id::left>;
template class device_button<device_id::right>;
template class device_button<device_id::attack>;
template class device_button<device_id::jump>;

}  // namespace game
