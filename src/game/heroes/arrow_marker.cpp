#include "game/heroes/arrow_marker.hpp"

#include <utility>

#include "art/registry.hpp"
#include "engine/type_registry.hpp"

namespace game::heroes {
namespace {

template <std::size_t... I>
const int& arrow_type_id(std::size_t n, std::index_sequence<I...>) {
  static const std::array<const int*, sizeof...(I)> ids{&eng::type_tag<arrow_marker<I>>::id...};
  return *ids[n];
}

template <std::size_t... I>
void add_arrows(eng::type_registry& r, std::index_sequence<I...>) {
  (r.add<arrow_marker<I>>(kArrows[I].name), ...);
}

}  // namespace

template <std::size_t N>
void arrow_marker<N>::on_create() {
  static const eng::sprite_id look = art::pic(kArrows[N].picture);
  sprite_index = look;
  image_speed = 0;
  visible = false;
}

eng::kind arrow_kind(std::size_t n) {
  return eng::type_kind(arrow_type_id(n, std::make_index_sequence<kArrows.size()>{}));
}

void register_arrows(eng::type_registry& r) { add_arrows(r, std::make_index_sequence<kArrows.size()>{}); }

}  // namespace game::heroes
