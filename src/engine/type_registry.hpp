#pragma once
// Every object type of the game, in the one global order in which the runtime steps them. The
// order of registration is that order; a type's families and collision kinds are fixed here.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/kind.hpp"

namespace eng {

class instance;

template <class T>
struct type_tag {
  static inline int id = -1;
};

template <class T>
kind of() { return type_kind(type_tag<T>::id); }

struct type_desc {
  std::string name;
  int id = -1;
  std::uint64_t families = 0;
  std::unique_ptr<instance> (*make)() = nullptr;
  bool grid = false;            // never moves: kept in a spatial grid for fast overlap tests
  std::vector<kind> collides;   // kinds whose overlaps call on_collision
};

class type_registry {
 public:
  // Families are named first, so that types can refer to them.
  int add_family(std::string name);
  int family(std::string_view name) const;  // -1 when unknown
  const std::string& family_name(int f) const { return family_names_[static_cast<std::size_t>(f)]; }
  int family_count() const { return static_cast<int>(family_names_.size()); }

  template <class T>
  int add(std::string name, std::initializer_list<int> families = {}, bool grid = false) {
    const int id = add_type(std::move(name), families, grid, [] { return std::unique_ptr<instance>(new T()); });
    type_tag<T>::id = id;
    return id;
  }
  void collides(int type, kind k);
  // Puts an already registered type into a family too (a family whose members are chosen in one
  // place, after every subsystem has registered its types).
  void join(int type, int family);

  int find(std::string_view name) const;  // -1 when unknown
  const type_desc& at(int id) const { return types_[static_cast<std::size_t>(id)]; }
  int size() const { return static_cast<int>(types_.size()); }
  // Type ids of a kind, in the global order.
  const std::vector<int>& types_of(kind k) const;
  bool is_a(int type, kind k) const;

 private:
  int add_type(std::string name, std::initializer_list<int> families, bool grid,
               std::unique_ptr<instance> (*make)());
  // Names to ids: creation by name happens in the frame (a death's effect, a drop, a shot).
  struct name_hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view n) const { return std::hash<std::string_view>{}(n); }
  };
  std::unordered_map<std::string, int, name_hash, std::equal_to<>> by_name_;
  std::vector<type_desc> types_;
  std::vector<std::string> family_names_;
  std::vector<std::vector<int>> family_types_;
  std::vector<std::vector<int>> single_;  // types_of for a type kind: itself
};

}  // namespace eng
