#pragma once
// The small puff of Nick's iron storm shots: only a look, played once at nine tenths size.
#include "game/reactor/visual_explosion.hpp"

namespace game::weapons {

class mini_exp : public visual_explosion {
 public:
  void on_create() override;
};

}  // namespace game::weapons
