#pragma once
// Tables become types one way. A table is a `constexpr std::array` of rows, each naming its
// object type in a `type` field; a class template Of<I> is the type of row I (it reads its own
// row, kTable[I]). add_rows registers Of<0> ... Of<N-1> under their rows' names, in table order,
// so the table's order is their place in the global step order; row_type finds the registered
// type of a row chosen at run time. Most tables need no class template of their own: row_of
// makes row I's type from a base that takes its row in its constructor.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/type_registry.hpp"

namespace eng {

template <class Base, const auto& Rows, std::size_t I>
class row_of : public Base {
 public:
  row_of() : Base(Rows[I]) {}
};

template <template <std::size_t> class Of, class Row, std::size_t N>
void add_rows(type_registry& r, const std::array<Row, N>& rows, std::initializer_list<int> families = {}) {
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (r.add<Of<I>>(std::string(rows[I].type), families), ...);
  }(std::make_index_sequence<N>{});
}

// The same, naming each type by another member of its row (a row that makes two types, say a
// burst and its bolt): add_rows<bolt_of>(r, kBursts, &burst_row::bolt).
template <template <std::size_t> class Of, class Row, std::size_t N, class Name>
void add_rows(type_registry& r, const std::array<Row, N>& rows, Name Row::*name,
              std::initializer_list<int> families = {}) {
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (r.add<Of<I>>(std::string(rows[I].*name), families), ...);
  }(std::make_index_sequence<N>{});
}

// f(type id, row) for every type Of<I> registered from the rows, for collision kinds that
// depend on a row's numbers.
template <template <std::size_t> class Of, class Row, std::size_t N, class F>
void each_row_type(const std::array<Row, N>& rows, F&& f) {
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (f(type_tag<Of<I>>::id, rows[I]), ...);
  }(std::make_index_sequence<N>{});
}

// The type id of row n's type (-1 until add_rows has registered it).
template <template <std::size_t> class Of, class Row, std::size_t N>
int row_type(const std::array<Row, N>&, std::size_t n) {
  static const std::array<const int*, N> ids = []<std::size_t... I>(std::index_sequence<I...>) {
    return std::array<const int*, N>{&type_tag<Of<I>>::id...};
  }(std::make_index_sequence<N>{});
  return *ids.at(n);
}

}  // namespace eng
