#pragma once
// A hero's special attack: started by KEY_SPECIAL with a full charge, then run in place of the
// hero's usual frame while `rolling` is 1. The hero's numbered steps call these in their places.
//
// Not built yet: no special ever starts, so `rolling` stays 0.
namespace game::heroes {

class hero;

class specials {
 public:
  // Starts the special (rolling = 1 and the hero's own start values) when KEY_SPECIAL meets a
  // full charge; it runs from this same frame.
  void trigger(hero& h);
  // The running special's own frame, instead of the usual steps.
  void frame(hero& h);
};

}  // namespace game::heroes
