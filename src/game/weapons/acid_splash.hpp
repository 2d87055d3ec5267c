#pragma once
// The acid drone's last act: a splash that throws four blobs of acid up and out. The blobs fall
// under gravity and burn whatever they touch, the hero, the turret and other enemies alike, each
// only when its own lock allows: an enemy hurt a moment ago (still flashing) is spared.
#include <array>

#include "game/core/object.hpp"

namespace game::weapons {

class exp_acid : public object {
 public:
  void on_create() override;
  void on_step() override;
  void fields(eng::field_visitor& v) override { v.field("duration", duration); }
  int duration = 0;
};

class bolt_acid : public object {
 public:
  void on_create() override;
  void on_step() override;
  void on_collision(eng::instance& other, eng::kind as) override;
  void fields(eng::field_visitor& v) override;

  int duration = 0;
  eng::real damage = 0;
  eng::real velx = 0, vely = 0;
};

}  // namespace game::weapons
