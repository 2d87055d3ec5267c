#include "game/heroes/specials.hpp"

namespace game::heroes {

// Not built yet: the special button's charge and the five heroes' specials come later.

void specials::trigger(hero& /*h*/) {}

void specials::frame(hero& /*h*/) {}

}  // namespace game::heroes
