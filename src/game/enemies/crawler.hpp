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
  // Its shield stopped a shot: it stands for 12 frames, from the first frame of its brace.
  void brace();

  eng::real stato = 0;  // halt counter: it stands while above 0

 private:
  void behave() override;
  void own_fields(eng::field_visitor& v) override;
  void lob();

  int reload = 0;
};

class shield_crawler final : public object {
 public:
  void on_create() override;
  void on_step() override;
  void on_collision(eng::instance& other, eng::kind as) override;
  void fields(eng::field_visitor& v) override { v.field("ref", ref); }

  eng::handle ref;
};

// The shots the crawler's shield stops besides the hero_bullet and ice_bullet classes; they
// belong to heroes and turrets that may not be built, so they are found by name.
inline constexpr std::string_view kShieldStops[] = {"bullet_n", "bullet_flank", "pierce_turret"};

}  // namespace game::enemies
