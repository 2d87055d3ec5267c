#pragma once
// The on-screen control drawings: each shows its picture pressed while its key flag is set, at
// its place in the current hand layout, scaled to the device and at the controls' opacity.
#include "game/core/object.hpp"

namespace game {

enum class device_id { down, left, right, attack, jump };

template <device_id Id>
class device_button : public object {
 public:
  void on_draw_screen() override;
};

using Device_DOWN = device_button<device_id::down>;
using Device_LEFT = device_button<device_id::left>;
using Device_RIGHT = device_button<device_id::right>;
using Device_A = device_button<device_id::attack>;
using Device_B = device_button<device_id::jump>;

}  // namespace game
