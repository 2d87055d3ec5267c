#pragma once
// The titan: a slow, heavy walker that sweeps a beam along the ground in front of it whenever a
// target stands level with it ahead. The beam's damage is its contact hitbox, which stretches
// forward in steps as the beam's foot runs out to 156 px. A hit turns it to the hero, but not
// while the beam runs.
#include <array>

#include "game/enemies/enemy.hpp"

namespace game::enemies {

// The hitbox's width factor (times the facing), set when `timer1` reaches a listed value.
struct beam_width {
  int timer1;
  double factor;
};
inline constexpr std::array kBeamWidths{
    beam_width{.timer1 = 40, .factor = 1.4}, beam_width{.timer1 = 35, .factor = 1.9},
    beam_width{.timer1 = 30, .factor = 2.3}, beam_width{.timer1 = 25, .factor = 2.6},
    beam_width{.timer1 = 20, .factor = 2.9}, beam_width{.timer1 = 15, .factor = 3.2},
    beam_width{.timer1 = 10, .factor = 3.5}, beam_width{.timer1 = 5, .factor = 3.8},
};

class titan final : public enemy {
 public:
  void on_create() override;
  void on_step() override;
  void on_collision(eng::instance& other, eng::kind as) override;
  void on_draw() override;
  eng::sprite_id outline() const override;
  void shape_hitbox(eng::instance& box) const override;

 private:
  enum class stato_t { decide = 0, fire = 1, walk_left = 2, walk_right = 3 };
  void behave() override;
  void own_fields(eng::field_visitor& v) override;
  void enter(stato_t s);
  void head_for_hero();
  void trigger();
  void draw_beam();

  int stato = 0;
  int timer1 = 40;
  int timer2 = 50;
  int LEFT = 0;
  int RIGHT = 0;
};

}  // namespace game::enemies
