#include "game/enemies/big_drone.hpp"

#include "art/registry.hpp"
#include "game/enemies/by_name.hpp"
#include "game/enemies/patrol.hpp"

namespace game::enemies {
namespace {
constexpr double kWaveSpeed = 6;
constexpr double kWaveUp = 5;            // px above its origin
constexpr int kRest = eng::kFrameRate;   // frames it stands after a landing
constexpr double kWalkAnim = 0.3;
constexpr int kEnemyDepth = -5;
}  // namespace

void big_drone::on_create() {
  sprite_index = art::pic("sp_big_drone_stand");
  mask_index = outline();
  image_speed = kWalkAnim;
  depth = kEnemyDepth;
  enemy::on_create();
}

eng::sprite_id big_drone::outline() const {
  static const eng::sprite_id still = art::pic("sp_big_drone_stand");
  return still;
}

// Before the frame's guard and with last frame's `grounded`: landings count even while no hero
// is there.
void big_drone::on_step() {
  if (!grounded) {
    explode = 1;
  } else if (explode == 1) {
    explode = 0;
    if (first_named(*this, "wave") == nullptr)
      for (double v : {kWaveSpeed, -kWaveSpeed})
        if (eng::instance* wave = make_named(*this, "wave", x, y - kWaveUp)) set_number(*wave, "vel", v);
    waitexp = kRest;
  }
  enemy::on_step();
}

void big_drone::behave() {
  const bool resting = waitexp > 0;
  if (resting) --waitexp;
  patrol_move(*this, {}, resting ? stride::hold : stride::walk);
  static const eng::sprite_id walk = art::pic("sp_big_drone_walk"), stand = art::pic("sp_big_drone_stand");
  sprite_index = grounded && !resting ? walk : stand;
}

void big_drone::own_fields(eng::field_visitor& v) {
  v.field("explode", explode);
  v.field("waitexp", waitexp);
}

}  // namespace game::enemies
