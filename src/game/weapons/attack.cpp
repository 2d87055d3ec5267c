#include "game/weapons/attack.hpp"

namespace game::weapons {

attack* as_attack(eng::instance& i) { return dynamic_cast<attack*>(&i); }

}  // namespace game::weapons
