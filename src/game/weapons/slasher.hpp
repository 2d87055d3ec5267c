#pragma once
// Elita's roll as an attack: made once with her and switched on and off by her, it stays where
// she is and hurts what it touches while she shows her roll picture, once per touch: it comes
// back only three frames after a contact has ended.
#include "game/weapons/shot.hpp"

namespace game::weapons {

class slasher : public shot {
 public:
  eng::handle ref;  // the hero it belongs to

 protected:
  void start(heroes::hero* h) override;
  bool own_end() override;
  double full_damage() const override;
  void own_fields(eng::field_visitor& v) override;
};

// The registered type, for the hero that creates it.
using slasher_shot = rowed<slasher, shot_index("slasher")>;

}  // namespace game::weapons
