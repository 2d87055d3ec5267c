#pragma once
// A small craft crossing the sky behind the level. It flies straight on; once it has left the
// room a new one sets out at once from the left or the top edge, so the sky is never empty.
#include "game/core/object.hpp"

namespace game {

class fighter : public object {
 public:
  void on_create() override;
  void on_step() override;
  void fields(eng::field_visitor& v) override {
    v.field("hspeed", hspeed);
    v.field("vspeed", vspeed);
  }
  double hspeed = 0, vspeed = 0;  // pixels per frame

 private:
  bool outside_room() const;
  void replace();
};

}  // namespace game
