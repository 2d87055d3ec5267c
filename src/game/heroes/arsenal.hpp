#pragma once
// A hero's weapons: the current slot's mode, what holds the hero still while it fires, the
// switch through the loadout, and firing with its poses on the ground and in the air. The
// hero's numbered steps call these in their places.
//
// Not built yet: every step below does nothing, no weapon fires and none holds the hero.
namespace game::heroes {

class hero;

class arsenal {
 public:
  // Sets single_beam from the current slot; Elita's arm rocket is on only for her rocket slot.
  void weapon_mode(hero& h);
  // True while the current weapon forbids walking.
  bool stops_hero(const hero& h) const;
  // KEY_SWT moves to the next loadout entry.
  void weapon_switch(hero& h);
  // Firing and its poses while grounded.
  void ground_firing(hero& h);
  // Firing in the air; true while a firing pose shows, so the jump pose does not replace it.
  bool airborne_firing(hero& h);
};

}  // namespace game::heroes
