#include "game/enemies/gunner_mlrs.hpp"

#include "art/registry.hpp"
#include "game/core/depths.hpp"
#include "game/enemies/gunner.hpp"
#include "game/enemies/gunner_move.hpp"
#include "game/enemies/projectiles/enemy_shot.hpp"

namespace game::enemies {
namespace {
constexpr int kSalvoFrames = 26;
constexpr int kRocketA = 22, kRocketB = 10;  // `timer1` on the frames a rocket leaves
constexpr int kAttackDown = 3;               // the attack picture shows while `timer1` is above it
constexpr int kWalkAfter = 35;               // frames walked after a salvo, in the air too
constexpr double kBand = 50;
constexpr long long kWalkLo = 45, kWalkHi = 65;
constexpr double kShotDx = 25, kShotDy = 4, kShotVel = 3;
constexpr double kMoveAnim = 0.3;
constexpr std::string_view kRocket = "bullet_mlrs";
}  // namespace

eng::sprite_id mlrs::outline() const { return gunner_outline(); }

void mlrs::on_create() {
  move_ = art::pic("sp_mlrs_move");
  stand_ = art::pic("sp_mlrs_stand");
  attack_ = art::pic("sp_mlrs_attack");
  sprite_index = move_;
  mask_index = gunner_outline();
  image_speed = kMoveAnim;
  depth = kEnemyDepth;
  enemy::on_create();
  timer1 = kSalvoFrames;
  timer2 = static_cast<int>(w().random().irandom(kWalkLo, kWalkHi));
  enter(state::walk);
}

void mlrs::enter(state s) { stato = static_cast<int>(s); }

void mlrs::behave() {
  switch (static_cast<state>(stato)) {
    case state::walk: walk(); break;
    case state::salvo: salvo(); break;
  }
  const bool airborne = gunner_move(*this);
  // Its airborne picture is its moving picture.
  if (airborne || static_cast<state>(stato) == state::walk) {
    sprite_index = move_;
  } else {
    sprite_index = timer1 > kAttackDown ? attack_ : stand_;
  }
}

void mlrs::walk() {
  hsp = walksp * facing();
  if (!grounded || timer2 > 0) {
    --timer2;
    return;
  }
  // Out of the band it looks again next frame, `timer2` staying where it is.
  if (eng::instance* t = choose_target(*this); t && linear_distance(t->y, y) <= kBand) {
    set_facing(t->x > x ? 1 : -1);
    timer2 = kWalkAfter;
    hsp = 0;
    timer1 = kSalvoFrames;
    enter(state::salvo);
  }
}

void mlrs::salvo() {
  hsp = 0;
  if (timer1 <= 0) {
    timer1 = kSalvoFrames;
    enter(state::walk);
    return;
  }
  --timer1;
  if (timer1 == kRocketA || timer1 == kRocketB) fire_shot(*this, kRocket, kShotDx, kShotDy, kShotVel);
}

void mlrs::own_fields(eng::field_visitor& v) {
  v.field("stato", stato);
  v.field("timer1", timer1);
  v.field("timer2", timer2);
}

}  // namespace game::enemies
