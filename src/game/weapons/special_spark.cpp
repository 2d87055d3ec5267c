/*
 * Each flying step asks the throttle for the damage that frame's contacts will do, and a contact
 * reports back to it, which spaces out the hits. One countdown, `duration`, ends the flight and
 * starts the fade.
 */
#include "game/weapons/special_spark.hpp"

#include "art/registry.hpp"
#include "game/core/sfx.hpp"
#include "game/core/depths.hpp"

namespace game::weapons {
namespace {
constexpr double kLife = 45;
constexpr double kFade = 0.05;  // opacity per frame once it has stopped
constexpr int kSoundPriority = 8;
constexpr throttle_row kThrottle{.full = 4, .reduced = 0, .rearm = 1, .step = 1};
}  // namespace

void mega_spark::on_create() {
  static const eng::sprite_id look = art::pic("sp_zeta_balst_effect");
  static const eng::sound_id crack = art::snd("zeta_shock");
  sprite_index = look;
  depth = kSpecialShotDepth;
  duration = kLife;
  damage = thr.before_contacts(kThrottle);
  play_sfx(w(), crack, kSoundPriority);
}

void mega_spark::on_step() {
  // Counted down before the move, so a life of 45 gives 44 moves; the 45th step already fades.
  if (duration > 0) duration -= 1;
  if (duration > 0) {
    x += vel;
    damage = thr.before_contacts(kThrottle);
    return;
  }
  // Without this the last flying damage would stay on the fading spark.
  damage = 0;
  image_alpha -= kFade;
  if (image_alpha <= 0) destroy();
}

void mega_spark::on_collision(eng::instance& /*other*/, eng::kind /*as*/) { thr.on_contact(kThrottle); }

void mega_spark::own_fields(eng::field_visitor& v) {
  v.field("vel", vel);
  v.field("free", thr.free);
}

}  // namespace game::weapons
