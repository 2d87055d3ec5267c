#include "game/weapons/attack.hpp"

#include <typeinfo>
#include <unordered_map>

namespace game::weapons {

// Enemies ask this on every frame of contact with every shot, and a dynamic_cast that misses
// compares type names; whether a class derives from attack never changes, so it is asked once
// per class.
attack* as_attack(eng::instance& i) {
  thread_local std::unordered_map<const std::type_info*, bool> derives;
  const std::type_info* t = &typeid(i);
  auto it = derives.find(t);
  if (it == derives.end()) it = derives.emplace(t, dynamic_cast<attack*>(&i) != nullptr).first;
  return it->second ? static_cast<attack*>(&i) : nullptr;
}

}  // namespace game::weapons
