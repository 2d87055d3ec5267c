/*
 * Looks up each HUD name by type id, skips negative ids, then destroys itself.
 */
#include "game/core/interface_generator.hpp"

namespace game {

void interface_generator::on_create() {
  for (const char* name : kHudObjects) {
    const int t = w().types().find(name);
    if (t >= 0) w().create(t, 0, 0);
  }
  destroy();
}

}  // namespace game
