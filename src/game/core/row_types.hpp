#pragma once
// Rows become types one way: a constexpr table of rows, and one type T<I> per row I, registered
// under the name the row gives. The same walk visits the registered types with their rows, for
// collision kinds that depend on a row's numbers.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>

#include "engine/type_registry.hpp"

namespace game {

template <template <std::size_t> class T, class Rows, class Name, std::size_t... I>
void add_rows(eng::type_registry& r, const Rows& rows, Name name, std::initializer_list<int> families,
              std::index_sequence<I...>) {
  (r.add<T<I>>(std::string(rows[I].*name), families), ...);
}

// name: the row's member holding the type name, e.g. &shot_row::type.
template <template <std::size_t> class T, class Rows, class Name>
void add_rows(eng::type_registry& r, const Rows& rows, Name name, std::initializer_list<int> families = {}) {
  add_rows<T>(r, rows, name, families, std::make_index_sequence<std::tuple_size_v<Rows>>{});
}

// f(type id, row) for every type T<I> registered from the rows.
template <template <std::size_t> class T, class Rows, class F, std::size_t... I>
void each_row_type(const Rows& rows, F&& f, std::index_sequence<I...>) {
  (f(eng::type_tag<T<I>>::id, rows[I]), ...);
}
template <template <std::size_t> class T, class Rows, class F>
void each_row_type(const Rows& rows, F&& f) {
  each_row_type<T>(rows, f, std::make_index_sequence<std::tuple_size_v<Rows>>{});
}

}  // namespace game
