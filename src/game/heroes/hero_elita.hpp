#pragma once
// Elita, the first hero: carries her arm rocket and the slasher of her roll, and shows her
// fist-armed poses while the rocket punch is the current weapon.
#include "game/heroes/hero.hpp"

namespace game::heroes {

class Hero_elita : public hero {
 public:
  const hero_arms& arms() const override;
  eng::handle rocket;
  eng::handle slash;

 protected:
  const pose_set& poses() const override;
  void create_attachments() override;
  void frame_start() override;
  void destroy_attachments() override;
  void own_fields(eng::field_visitor& v) override {
    v.field("rocket", rocket);
    v.field("slash", slash);
  }
};

}  // namespace game::heroes
