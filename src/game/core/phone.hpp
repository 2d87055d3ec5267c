#pragma once
// The services only a phone build offers (adverts, the leaderboard). Callers ask here and never
// test the platform themselves: on the desktop, or where the platform gives none, the answer is
// "none" and the call is skipped.
#include "engine/services.hpp"
#include "engine/world.hpp"

namespace game {

eng::advert_service* phone_adverts(eng::world& w);
eng::leaderboard_service* phone_leaderboard(eng::world& w);

}  // namespace game
