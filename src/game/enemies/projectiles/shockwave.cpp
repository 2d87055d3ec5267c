#include "game/enemies/projectiles/shockwave.hpp"

#include <cmath>

#include "game/core/families.hpp"
#include "game/heroes/block.hpp"
#include "game/enemies/turret_side.hpp"
#include "game/reactor/engine.hpp"

namespace game::enemies {
namespace {
constexpr double kLife = 13;
constexpr double kGravity = 1.2;
constexpr int kCreepCap = 64;  // a pixel-by-pixel approach never needs more; guards a wave stuck in ground
}  // namespace

void shockwave::on_create() {
  enemy_shot::on_create();
  duration = kLife;
  grav = kGravity;
  image_speed = 1;
}

void shockwave::fall() {
  const eng::kind ground = family(fam::collision);
  grounded = place_meeting(x, y + 1, ground) ? 1 : 0;
  if (vsp < 0 && place_meeting(x, y + vsp, ground)) {
    for (int n = kCreepCap; n > 0 && !place_meeting(x, y - 2, ground); --n) y -= 1;
    vsp = 0;
  }
  auto land = [&] {
    for (int n = kCreepCap; n > 0 && !place_meeting(x, y + 1, ground); --n) y += 1;
    grounded = 1;
    vsp = 0;
  };
  if (vsp > 0 && place_meeting(x, y + vsp, ground)) land();
  if (!grounded) vsp += grav;
  // The test above used the speed before gravity: a move by the larger one could end inside the
  // ground, so it creeps down onto it instead.
  if (vsp > 0 && place_meeting(x, y + vsp, ground)) land();
  y += vsp;
}

void shockwave::on_step() {
  face_vel();
  fall();
  const double ahead = vel < 0 ? -1 : 1;
  if (!place_meeting(x + ahead, y, family(fam::collision))) x += vel;
  if (outside_room()) {
    destroy();
    return;
  }
  if (duration > 0) {
    duration -= 1;
  } else {
    destroy();
  }
}

// It passes the hero and the turret, hurting them; the reactor ends it unhurt, and so does a
// solid block it has run into.
void shockwave::touched(eng::instance& other, eng::kind as) {
  if (as == family(fam::target)) {
    if (other.is_a(family(fam::player))) {
      hurt_hero(other);
    } else if (is_turret(other)) {
      hurt_turret(other);
    }
  } else if (as == eng::of<engine>() || as == eng::of<heroes::Block>()) {
    destroy();
  }
}

void shockwave::own_fields(eng::field_visitor& v) {
  v.field("vsp", vsp);
  v.field("grav", grav);
  v.field("grounded", grounded);
}

}  // namespace game::enemies
