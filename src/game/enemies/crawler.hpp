#pragma once
// The crawler: a slow armoured vehicle behind a front shield that never drops. It halts in front
// of the reactor, lobs a shell backwards every second, and braces for a moment whenever its
// shield stops a shot. The shield crushes a support turret it reaches.
#include "game/enemies/tracked.hpp"

namespace game::enemies {

class crawler final : public tracked {
 public:
  void on_create() override;
  eng::sprite_id outline() const override;

  // Halt counter: it stands while above 0; its shield sets it to 6 when it stops a shot, and it
  // drops by 0.5 a step, so the crawler braces for 12 frames.
  eng::real stato = 0;

 private:
  void behave() override;
  void own_fields(eng::field_visitor& v) override;
  void lob();

  int reload = 0;
};

}  // namespace game::enemies
