#pragma once
// A block of ice left on an enemy by a freezing shot: while it stands, an enemy touching it
// cannot walk. It melts after 80 frames, cracking in its last three.
#include "game/core/object.hpp"

namespace game::weapons {

class ice_block : public object {
 public:
  void on_create() override;
  void on_step() override;
  void fields(eng::field_visitor& v) override { v.field("durate", durate); }
  int durate = 0;  // frames left
};

}  // namespace game::weapons
