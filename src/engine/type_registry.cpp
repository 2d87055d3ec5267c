/*
 * Hands out dense integer ids for object types and families, and answers which types belong to a
 * kind. Families must be named first, since registering a type rejects a family id not yet given
 * out. Membership is held twice, as a bit in the type's mask for is_a and as an ascending id list
 * for types_of, so both must change together.
 */
#include "engine/type_registry.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/instance.hpp"

namespace eng {

int type_registry::add_family(std::string name) {
  // Naming a family again returns its first id, even when the table is full.
  if (family(name) >= 0) return family(name);
  if (family_count() >= kMaxFamilies) throw std::length_error("too many families");
  family_names_.push_back(std::move(name));
  family_types_.emplace_back();
  return family_count() - 1;
}

int type_registry::family(std::string_view name) const {
  for (int i = 0; i < family_count(); ++i)
    if (family_names_[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

int type_registry::add_type(std::string name, std::initializer_list<int> families, bool grid,
                            std::unique_ptr<instance> (*make)()) {
  if (find(name) >= 0) throw std::logic_error("type registered twice: " + name);
  type_desc d;
  d.name = std::move(name);
  d.id = size();
  d.make = make;
  d.grid = grid;
  for (int f : families) {
    if (f < 0 || f >= family_count()) throw std::logic_error("unknown family for " + d.name);
    d.families |= std::uint64_t{1} << f;
    // Ids only grow, so appending keeps the list ascending.
    family_types_[static_cast<std::size_t>(f)].push_back(d.id);
  }
  // Must come before the move below, which empties d.name.
  by_name_.emplace(d.name, d.id);
  types_.push_back(std::move(d));
  single_.push_back({size() - 1});
  return size() - 1;
}

void type_registry::join(int type, int family) {
  if (family < 0 || family >= family_count()) throw std::logic_error("unknown family");
  type_desc& d = types_.at(static_cast<std::size_t>(type));
  const std::uint64_t bit = std::uint64_t{1} << family;
  // A second join would otherwise list the type twice.
  if (d.families & bit) return;
  d.families |= bit;
  auto& members = family_types_[static_cast<std::size_t>(family)];
  // With members {2, 7}, joining type 5 gives {2, 5, 7}.
  members.insert(std::lower_bound(members.begin(), members.end(), type), type);  // kept in the global order
}

void type_registry::collides(int type, kind k) { types_.at(static_cast<std::size_t>(type)).collides.push_back(k); }

int type_registry::find(std::string_view name) const {
  const auto it = by_name_.find(name);
  return it == by_name_.end() ? -1 : it->second;
}

// The reference points into the registry's tables, so later registrations can invalidate it.
const std::vector<int>& type_registry::types_of(kind k) const {
  static const std::vector<int> none;
  if (!k.valid()) return none;
  if (k.family) return k.id < family_count() ? family_types_[static_cast<std::size_t>(k.id)] : none;
  return k.id < size() ? single_[static_cast<std::size_t>(k.id)] : none;
}

bool type_registry::is_a(int type, kind k) const {
  if (!k.valid()) return false;
  // A mask of binary 1010 holds families 1 and 3.
  if (k.family) return (types_[static_cast<std::size_t>(type)].families >> k.id) & 1u;
  return type == k.id;
}

}  // namespace eng
