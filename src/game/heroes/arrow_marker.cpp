/*
 * Sets up a marker as a hidden, still picture and turns a row number into its registered kind.
 */
#include "game/heroes/arrow_marker.hpp"

#include "art/registry.hpp"
#include "engine/type_rows.hpp"

namespace game::heroes {

void arrow_marker::on_create() {
  sprite_index = art::pic(row_.picture);
  image_speed = 0;
  visible = false;
}

eng::kind arrow_kind(std::size_t n) { return eng::type_kind(eng::row_type<arrow_of>(kArrows, n)); }

}  // namespace game::heroes
