/*
 * Each getter returns the service pointer on a phone and null elsewhere, so callers check it
 * first.
 */
#include "game/core/phone.hpp"

namespace game {

eng::advert_service* phone_adverts(eng::world& w) { return w.svc().is_phone() ? w.svc().adverts : nullptr; }

eng::leaderboard_service* phone_leaderboard(eng::world& w) {
  return w.svc().is_phone() ? w.svc().leaderboard : nullptr;
}

}  // namespace game
