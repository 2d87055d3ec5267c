#pragma once
// The shell drone: it hovers 15 px above the ground on a patrol and now and then closes into an
// armoured shell, standing still. While closed, shots spend themselves on it (piercing ones pass
// by) and an energy shield flashes on both sides; it opens again after a second or two.
#include "game/enemies/enemy.hpp"

namespace game::enemies {

class shell_seeker final : public enemy {
 public:
  void on_create() override;
  void on_collision(eng::instance& other, eng::kind as) override;
  void on_animation_end() override;
  void on_draw() override;
  eng::sprite_id outline() const override;

 private:
  enum class stato_t { fly = 0, closing = 1, closed = 2, opening = 3 };
  void behave() override;
  void own_fields(eng::field_visitor& v) override;
  void enter(stato_t s);

  int stato = 0;
  int shell = 0;
  int barrier = 0;
};

}  // namespace game::enemies
