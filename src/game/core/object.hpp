#pragma once
// The base of every object of the game: the runtime's instance plus a way to the game's state.
#include "engine/instance.hpp"
#include "engine/world.hpp"
#include "game/core/families.hpp"
#include "game/core/game_world.hpp"

namespace game {

class object : public eng::instance {
 public:
  game_world& g() const { return G(w()); }
  GameState& gs() const { return G(w()).gs; }
  template <class T>
  T* create(double px, double py) const {
    return w().create<T>(px, py);
  }
};

}  // namespace game
