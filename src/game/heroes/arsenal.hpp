#pragma once
// A hero's weapons: the current slot's mode, what holds the hero still while it fires, the
// switch through the loadout, and firing with its poses on the ground and in the air. The
// hero's numbered steps call these in their places; the slots themselves are rows of
// slot_table.hpp. Shots are created by their type name, so a slot whose shot type is not
// registered spends, times and poses but creates nothing.
// A lone slot (Elita's rocket punch) fires only while none of its shots is out, turns the one
// out to the hero's facing on every attempt and holds the switch while it flies.
namespace game::heroes {

class hero;
struct slot_row;

class arsenal {
 public:
  // Sets single_beam from the current slot.
  void weapon_mode(hero& h);
  // True while the current weapon forbids walking.
  bool stops_hero(const hero& h) const;
  // KEY_SWT moves to the next loadout entry; an empty entry returns to the first.
  void weapon_switch(hero& h);
  // Firing and its poses while grounded.
  void ground_firing(hero& h);
  // Firing in the air; true while a firing pose shows, so the jump pose does not replace it.
  bool airborne_firing(hero& h);

 private:
  enum class stance { standing, running, airborne };
  // One firing attempt of the current slot; without the energy (or with no slot at all) the
  // current slot falls back to the basic weapon and nothing is created.
  void attempt(hero& h, stance s);
  void create_shots(hero& h, int slot, const slot_row& row, stance s);
  void two_way(hero& h, stance s);
  // The slot's firing picture for the stance.
  void show_firing(hero& h, stance s);
};

}  // namespace game::heroes
