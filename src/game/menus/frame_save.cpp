/*
 * Collects a frame's save requests in one object that writes once and destroys itself.
 */
#include "game/menus/frame_save.hpp"

#include "engine/type_registry.hpp"
#include "game/core/save_file.hpp"

namespace game::menus {

void save_at_frame_end(eng::world& w, bool everything) {
  frame_save* s = w.first_of<frame_save>();
  if (!s) s = w.create<frame_save>(0, 0);
  // Never lowered, so a later credits-only request keeps the full save.
  if (everything) s->everything = 1;
}

void frame_save::on_end_step() {
  if (auto* st = w().svc().storage) {
    if (everything)
      save_process(gs(), *st);
    else
      save_money(gs(), *st);
  }
  destroy();
}

}  // namespace game::menus
