#pragma once
// Zeta's cluster launcher: a grenade that arcs under gravity and bursts on the first block or
// enemy it meets (or after 70 frames) into six bomblets flying straight out, each bouncing off
// blocks up to three times with a 6-frame rest per axis between bounces.
#include "game/weapons/thrown_grenade.hpp"

namespace game::weapons {

class bullet_cluster : public thrown_grenade {
 public:
  bullet_cluster() : thrown_grenade(guided("bullet_cluster")) {}
  void on_step() override;
  void on_destroy() override;

 protected:
  void start(heroes::hero* h) override;
};

class bullet_cluster_bam : public guided_shot {
 public:
  bullet_cluster_bam() : guided_shot(guided("bullet_cluster_bam")) {}
  void on_step() override;
  void aim(double vx, double vy) override {
    velx = vx;
    vely = vy;
  }

  eng::real velx = 0, vely = 0;
  int bouncex = 0, bouncey = 0;  // frames before it may bounce on that axis again

 protected:
  void start(heroes::hero* h) override;
  void touched_block() override {}
  void guided_fields(eng::field_visitor& v) override;
};

}  // namespace game::weapons
