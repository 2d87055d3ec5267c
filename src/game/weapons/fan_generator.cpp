/*
 * Turns one fan row into a volley: settles a base speed, creates the shots, aims each one and
 * destroys itself, all during its own creation. A drawn speed is rolled once and shared by the
 * volley.
 */
#include "game/weapons/fan_generator.hpp"

#include "art/registry.hpp"
#include "game/core/sfx.hpp"
#include "game/heroes/hero.hpp"
#include "game/weapons/guided_shot.hpp"
#include "game/weapons/shot.hpp"

namespace game::weapons {

void fan_generator::on_create() {
  const fan_row& r = row();
  double base = r.speed;
  if (r.speed_roll.drawn())
    base = static_cast<double>(w().random().irandom(static_cast<long long>(r.speed_roll.lo),
                                                    static_cast<long long>(r.speed_roll.hi)));
  if (r.by_facing) {
    const heroes::hero* h = current_hero(w());
    base *= h ? h->facing() : 1;
  }
  play_sfx(w(), art::snd(r.sound), r.priority);
  const int shot_type = w().types().find(r.shot);
  for (int i = 0; i < r.count; ++i) {
    const spoke& s = r.spokes[static_cast<std::size_t>(i)];
    auto* g = dynamic_cast<guided_shot*>(w().create(shot_type, x, y + s.dy));
    // Facing left, a base of 12 becomes -12, and a share of 1.2 gives -14.4.
    if (g) g->aim(base * s.share, s.y_spread);
  }
  destroy();
}

}  // namespace game::weapons
