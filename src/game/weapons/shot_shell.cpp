#include "game/weapons/shot_shell.hpp"

#include "art/registry.hpp"
#include "game/core/sfx.hpp"

namespace game::weapons {
namespace {
constexpr double kAcceleration = 1;     // px per frame, every frame, the way it faces
constexpr double kBlastScale = 1.5;
constexpr int kBoomPriority = 9;
constexpr double kShake = 5;
}  // namespace

void bullet_shell::fly() {
  shot::fly();
  vel += kAcceleration * facing();
}

// The hero's shell goes on the first frame that finds its counter at 0, the turret's on the frame
// the counter gets there.
bool bullet_shell::own_end() {
  if (duration > 0) return true;
  const shell_blast b = blast();
  if (explosion <= 0) {
    gs().g_shake = 0;
    destroy();
    return false;
  }
  if (!exploding_) {
    static const eng::sprite_id look = art::pic("sp_missile_exp");
    exploding_ = true;
    sprite_index = look;
    image_index = 0;
    image_speed = 1;
    image_xscale = image_yscale = kBlastScale;
    vel = 0;
  }
  damage = b.damage;
  if (--explosion == row().explosion - 2) {  // the second explosion frame
    static const eng::sound_id boom = art::snd("sound_cannon");
    play_sfx(w(), boom, kBoomPriority);
  }
  if (b.gone_at_zero && explosion <= 0) {
    gs().g_shake = 0;
    destroy();
    return false;
  }
  gs().g_shake = eng::feq(gs().g_shake, 0) ? kShake : 0;
  return false;
}

// Any enemy stops it, also one that does not answer shots of its class.
void bullet_shell::touched_enemy(eng::instance& /*e*/) { duration = 0; }

}  // namespace game::weapons
