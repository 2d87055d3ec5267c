#pragma once
// Reads one named number field of any object, so the controls can ask the hero for its
// `single_beam` without knowing which of the five hero types it is.
#include <optional>
#include <string_view>

#include "engine/instance.hpp"

namespace game {

// The field's value, or nothing when the object has no number field of that name.
std::optional<double> read_number_field(eng::instance& i, std::string_view name);

}  // namespace game
