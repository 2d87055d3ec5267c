#include "game/enemies/big_drone.hpp"

#include "art/registry.hpp"
#include "game/core/depths.hpp"
#include "game/enemies/projectiles/enemy_shot.hpp"
#include "game/enemies/patrol.hpp"

namespace game::enemies {
namespace {
constexpr std::string_view kWave = "wave";
constexpr double kWaveSpeed = 6;
constexpr double kWaveUp = 5;            // px above its origin
constexpr int kRest = eng::kFrameRate;   // frames it stands after a landing
constexpr double kWalkAnim = 0.3;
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
    if (!w().exists(eng::type_kind(w().types().find(kWave))))
      for (double v : {kWaveSpeed, -kWaveSpeed})
        if (enemy_shot* wave = fire_shot(*this, kWave, 0, -kWaveUp, 0)) wave->vel = v;  // each way, whatever it faces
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
