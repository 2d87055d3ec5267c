#pragma once
// An energy cell: waits a few seconds on its spot; the hero who touches it gets score, ten
// seconds of reactor battery and some weapon energy. A pickup like the drops, but the cell
// generators make it.
#include <array>

#include "game/reactor/pickup.hpp"

namespace game {

void charge_from_cell(pickup& self, eng::instance& hero);

inline constexpr std::array kCell{
    pickup_row{.type = "energy_obj", .durate = 180, .image_speed = 0.3, .effect = charge_from_cell,
               .sound = "snd_pik4", .priority = 5, .gone_at_zero = true},
};

class energy_obj : public pickup_at<kCell, 0> {};

}  // namespace game
