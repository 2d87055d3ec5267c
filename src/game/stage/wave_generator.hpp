#pragma once
// The five areas' wave directors, wave_generator_st1 ... wave_generator_st5. The maps place them
// already, but the wave director itself (count-down, waves, spawns, rewards, score recording)
// comes later: for now they do nothing at all and say so on screen.
#include "game/core/object.hpp"

namespace game {

class wave_generator : public object {
 public:
  void on_draw_screen() override;
};

template <int Area>
class wave_generator_st : public wave_generator {};

using wave_generator_st1 = wave_generator_st<1>;
using wave_generator_st2 = wave_generator_st<2>;
using wave_generator_st3 = wave_generator_st<3>;
using wave_generator_st4 = wave_generator_st<4>;
using wave_generator_st5 = wave_generator_st<5>;

}  // namespace game
