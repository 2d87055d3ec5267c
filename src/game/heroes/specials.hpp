#pragma once
// A hero's special attack: started by KEY_SPECIAL with a full charge, then run in place of the
// hero's usual frame while `rolling` is 1, for `rl_timing` + 1 frames. Elita rolls through
// enemies in flames, Zeta hangs in the air and throws four sparks, Oni dashes back throwing
// stars, Neva hovers behind her beam cannon and Nick drops four bombs. The hero's numbered steps
// call these in their places.
#include <cstddef>

#include "game/heroes/special_rows.hpp"

namespace game::heroes {

class hero;

class specials {
 public:
  // Starts the special (rolling = 1 and the hero's own start values) when KEY_SPECIAL meets a
  // full charge; it runs from this same frame.
  void trigger(hero& h);
  // The running special's own frame, instead of the usual steps.
  void frame(hero& h);

 private:
  const special_row& row() const { return kSpecials[who_]; }
  void show(hero& h) const;
  bool count_down(hero& h) const;  // false on the frame the special ends
  void elita(hero& h) const;
  void zeta(hero& h) const;
  void oni(hero& h) const;
  void hover(hero& h) const;  // Neva's and Nick's: their shots come from the row's frames

  std::size_t who_ = 0;  // the hero's row
};

}  // namespace game::heroes
