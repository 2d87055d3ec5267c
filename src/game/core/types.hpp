#pragma once
// The game's object types in their one global step order.
#include "engine/type_registry.hpp"

namespace game {

const eng::type_registry& types();

// Each subsystem registers its types in its own file; the order of these calls is the global
// order (one-way platforms before the hero; the hero before the energy bar, the special button,
// the joystick and the input sampler; enemies and the wave director after the sampler).
// connect_* adds collision kinds once every type is known.
namespace core { void register_types(eng::type_registry& r); void connect_types(eng::type_registry& r); }
namespace heroes {
void register_platform_types(eng::type_registry& r);
void register_hero_types(eng::type_registry& r);
void connect_types(eng::type_registry& r);
}
namespace reactor {
void register_bar_type(eng::type_registry& r);
void register_reactor_types(eng::type_registry& r);
void connect_types(eng::type_registry& r);
}
namespace controls { void register_types(eng::type_registry& r); void connect_types(eng::type_registry& r); }
namespace weapons { void register_types(eng::type_registry& r); void connect_types(eng::type_registry& r); }
namespace enemies { void register_types(eng::type_registry& r); void connect_types(eng::type_registry& r); }
namespace stage { void register_types(eng::type_registry& r); void connect_types(eng::type_registry& r); }
namespace menus { void register_types(eng::type_registry& r); }

}  // namespace game
