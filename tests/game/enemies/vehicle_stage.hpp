#pragma once
// Helpers for the vehicle and flyer tests on the enemy floor: an enemy of a named type standing
// with its box on a ground top, the instances of a type made so far (projectiles live briefly, so
// tests collect them frame by frame) and reading a field by name.
#include <set>
#include <string_view>
#include <vector>

#include "engine/field_lookup.hpp"
#include "fixture.hpp"
#include "game/enemies/enemy.hpp"

namespace game::testing {

// The enemy of the named type with its box's bottom on `top` (hover: that many px above it).
template <class E = enemies::enemy>
E& stand(enemy_stage& s, std::string_view type, double x, double top = kFloorY, double hover = 0) {
  auto& e = static_cast<E&>(s.spawn(type, x, 0));
  e.y = top - hover - e.bbox().b;
  return e;
}

inline std::vector<eng::instance*> all_of(enemy_stage& s, std::string_view type) {
  std::vector<eng::instance*> v;
  const int t = s.w().types().find(type);
  if (t >= 0) s.w().each(eng::type_kind(t), [&](eng::instance& i) { v.push_back(&i); });
  return v;
}

// Ids of every instance of a type seen at the end of any frame watched so far.
struct seen_ids {
  std::set<std::uint32_t> ids;
  std::vector<eng::instance*> fresh;  // those first seen at the last look
  void look(enemy_stage& s, std::string_view type) {
    fresh.clear();
    for (eng::instance* i : all_of(s, type))
      if (ids.insert(i->id()).second) fresh.push_back(i);
  }
};

inline double number(eng::instance& i, std::string_view field) { return eng::number_field(i, field).value_or(-9999); }

}  // namespace game::testing

namespace game::testing {

// The named handle field of an instance, or none.
inline eng::handle handle_of(eng::instance& i, std::string_view field) {
  struct finder final : eng::field_visitor {
    std::string_view name;
    eng::handle found{};
    void field(const char*, double&) override {}
    void field(const char*, eng::real&) override {}
    void field(const char*, int&) override {}
    void field(const char*, bool&) override {}
    void field(const char*, std::string&) override {}
    void field(const char* n, eng::handle& v) override {
      if (name == n) found = v;
    }
    void field(const char*, std::span<int>) override {}
    void field(const char*, std::span<double>) override {}
    void field(const char*, int*, int, int) override {}
    void field(const char*, double*, int, int) override {}
  } f;
  f.name = field;
  i.fields(f);
  return f.found;
}

}  // namespace game::testing
