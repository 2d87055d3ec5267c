#include "game/weapons/shot_flame.hpp"

#include "art/registry.hpp"
#include "game/core/sfx.hpp"

namespace game::weapons {
namespace {
constexpr int kLoopPriority = 8;
constexpr long long kBelowLo = 2, kBelowHi = 4;  // px below the firing point
// The enemy flame burst, once its type exists; until then only the hero's flames count.
constexpr std::string_view kEnemyFlame = "flame_enm";

eng::sound_id loop_sound() {
  static const eng::sound_id s = art::snd("sound_FT_Loop");
  return s;
}
}  // namespace

void flame_spray::start(heroes::hero* /*h*/) {
  y += static_cast<double>(w().random().irandom(kBelowLo, kBelowHi));
  start_flame_loop(w());
}

void start_flame_loop(eng::world& w) {
  if (!G(w).gs.sfx_on || w.sound().is_playing(loop_sound())) return;
  w.create<stop_fire>(0, 0);
  play_sfx(w, loop_sound(), kLoopPriority, /*loop=*/true);
}

void stop_fire::on_step() {
  static const int enemy_flame = w().types().find(kEnemyFlame);
  const bool burning = w().exists(eng::of<rowed<flame_spray, shot_index("flame_spray")>>()) ||
                       (enemy_flame >= 0 && w().exists(eng::type_kind(enemy_flame)));
  if (burning) return;
  w().sound().stop(loop_sound());
  destroy();
}

}  // namespace game::weapons
