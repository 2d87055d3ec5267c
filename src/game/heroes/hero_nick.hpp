#pragma once
// Nick, the fifth hero: has no duck pose but raises his shield instead (his parry pose for a
// moment after the shield has stopped a shot), and carries the shield object with him.
#include "game/heroes/hero.hpp"

namespace game::heroes {

class Hero_Nick : public hero {
 public:
  const hero_arms& arms() const override;
  eng::handle shieldx;
  eng::real parry = 0;  // frames of parry pose left

 protected:
  const pose_set& poses() const override;
  void create_attachments() override;
  void frame_start() override;
  void destroy_attachments() override;
  void own_fields(eng::field_visitor& v) override {
    v.field("shieldx", shieldx);
    v.field("parry", parry);
  }
};

}  // namespace game::heroes
