#include "game/heroes/reactor_link.hpp"

namespace game::heroes {

void destroy_reactor(eng::world& w) {
  // The registry is built once per process, so the id never changes.
  static const int engine_type = w.types().find("engine");
  if (engine_type >= 0) w.destroy_all(eng::type_kind(engine_type));
}

}  // namespace game::heroes
