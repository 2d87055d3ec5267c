#include "game/weapons/rocket_punch.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/heroes/hero.hpp"
#include "game/weapons/shot.hpp"

namespace game::weapons {

struct rocket_steering {
  double ax, ay_down, ay_up;  // speed added per frame towards the aim
  double limit;               // on each axis
  double zone_x, zone_y;      // closer than this on an axis, that speed is 0
};

namespace {

constexpr double kLife = 160;
constexpr double kStraightUntil = 150;  // above it: the first 9 frames
constexpr double kCatchBelow = 140;     // caught only after its first 20 frames
constexpr double kVel = 7;
constexpr double kReturnDamage = 0.5;

constexpr rocket_steering kHoming{.ax = 0.6, .ay_down = 0.5, .ay_up = 0.6, .limit = 7, .zone_x = 13, .zone_y = 10};
constexpr rocket_steering kReturn{.ax = 0.4, .ay_down = 0.5, .ay_up = 0.5, .limit = 9, .zone_x = 13, .zone_y = 10};

// Degrees counter-clockwise, y growing downward.
double direction(double x1, double y1, double x2, double y2) {
  return std::atan2(y1 - y2, x2 - x1) * 180 / std::numbers::pi;
}

}  // namespace

void bullet_rocket::start(heroes::hero* /*h*/) {
  duration = kLife;
  speedx = 0;
  speedy = 0;
  vel = kVel;
}

// Steps in order: what step 1 does to `duration` is seen by step 2 in the same frame.
void bullet_rocket::on_step() {
  if (duration > 0) {
    duration -= 1;
    if (duration > kStraightUntil) {
      speedx = vel * facing();
      speedy = 0;
      x += speedx;
    } else if (eng::instance* t = w().nearest(family(fam::foe), x, y); t == nullptr) {
      duration = 0;
    } else {
      target = t->self();
      steer(*t, kHoming);
    }
  }
  if (duration <= 0) {
    if (!returning_) {
      returning_ = true;
      damage = kReturnDamage;
    }
    heroes::hero* h = current_hero(w());
    if (h == nullptr) {
      destroy();
      return;
    }
    steer(*h, kReturn);
  }
  if (duration < kCatchBelow && touches_hero()) destroy();
}

void bullet_rocket::steer(const eng::instance& to, const rocket_steering& s) {
  const double dx = to.x - x, dy = to.y - y;
  if (std::abs(dx) > s.zone_x)
    speedx = std::clamp(static_cast<double>(speedx) + (dx > 0 ? s.ax : -s.ax), -s.limit, s.limit);
  else
    speedx = 0;
  if (std::abs(dy) > s.zone_y)
    speedy = std::clamp(static_cast<double>(speedy) + (dy > 0 ? s.ay_down : -s.ay_up), -s.limit, s.limit);
  else
    speedy = 0;
  // The look is mirrored when facing left, so it turns along the line the other way round.
  image_angle = facing() > 0 ? direction(x, y, to.x, to.y) : direction(to.x, to.y, x, y);
  x += speedx;
  y += speedy;
}

void bullet_rocket::guided_fields(eng::field_visitor& v) {
  v.field("target", target);
  v.field("speedx", speedx);
  v.field("speedy", speedy);
  v.field("vel", vel);
}

bool rocket_out(const eng::world& w) { return w.exists(eng::of<bullet_rocket>()); }

void face_rockets(eng::world& w, int facing) {
  w.each_of<bullet_rocket>([facing](bullet_rocket& r) { r.face(facing); });
}

}  // namespace game::weapons
