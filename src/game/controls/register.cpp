#include "game/controls/device_button.hpp"
#include "game/controls/draw_buttons.hpp"
#include "game/controls/hud.hpp"
#include "game/controls/pause_menu.hpp"
#include "game/controls/special_button.hpp"
#include "game/controls/stick.hpp"
#include "game/controls/stick_gen.hpp"
#include "game/controls/turret_sel.hpp"
#include "game/core/families.hpp"
#include "game/core/types.hpp"

namespace game::controls {

// The special button steps after the hero (which reads its charge first), then the joystick,
// then the sampler, whose flags the hero acts on in the next frame. The drawings have no step.
// The HUD pictures have no step and stay awake through a pause; the turret and pause keys act
// in the input phase.
void register_types(eng::type_registry& r) {
  r.add<special_button>("special_button");
  r.add<stick_gen>("stick_gen");
  r.add<stick>("stick");
  r.add<Draw_buttons>("Draw_buttons");
  r.add<Device_DOWN>("Device_DOWN");
  r.add<Device_LEFT>("Device_LEFT");
  r.add<Device_RIGHT>("Device_RIGHT");
  r.add<Device_A>("Device_A");
  r.add<Device_B>("Device_B");
  r.add<wep_cont>("wep_cont");
  r.add<weapon_sel>("weapon_sel");
  r.add<turret_sel>("turret_sel");
  r.add<pause_b>("pause_b");
  r.add<score_credit>("score_credit");
  r.add<score_credit_menu>("score_credit_menu");
  r.add<ButtonPauseResume>("ButtonPauseResume");
  r.add<ButtonPauseExit>("ButtonPauseExit");
}

void connect_types(eng::type_registry&) {}

}  // namespace game::controls
