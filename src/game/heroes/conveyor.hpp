#pragma once
// Conveyor strips: laid over the floor's surface, they carry a hero standing on them one pixel
// a frame, right or left. They are not solid themselves.
#include "game/core/object.hpp"

namespace game::heroes {

class conveyor : public object {
 public:
  void on_collision(eng::instance& other, eng::kind as) override;
  void on_draw() override;

 protected:
  void setup(eng::sprite_id belt, int direction);

 private:
  int direction_ = 0;  // px per frame
};

class follow_line_right : public conveyor {
 public:
  void on_create() override;
};

class follow_line_left : public conveyor {
 public:
  void on_create() override;
};

}  // namespace game::heroes
