#pragma once
// Arrow markers: code-less pieces of a layout whose picture tells a lift which way to go. Only
// a lift's probe looks at them; they are not seen in play.
#include <array>
#include <cstddef>

#include "engine/kind.hpp"
#include "game/core/object.hpp"

namespace game::heroes {

struct arrow_row {
  const char* name;     // the object type
  const char* picture;
  int movx, movy;       // the steering it gives
};

inline constexpr std::array<arrow_row, 8> kArrows{{
    {"arw_up", "sp_arw_up", 0, -1},
    {"arw_down", "sp_arw_down", 0, 1},
    {"arw_left", "sp_arw_left", -1, 0},
    {"arw_right", "sp_arw_right", 1, 0},
    {"arw_lf_up", "sp_arw_lf_up", -1, -1},
    {"arw_lf_dwn", "sp_arw_lf_dwn", -1, 1},
    {"arw_rg_up", "sp_arw_rg_up", 1, -1},
    {"arw_rg_dwn", "sp_arw_rg_dwn", 1, 1},
}};

template <std::size_t N>
class arrow_marker : public object {
 public:
  void on_create() override;
};

// The object kind of arrow n (a row of kArrows), once the types are registered.
eng::kind arrow_kind(std::size_t n);

void register_arrows(eng::type_registry& r);

}  // namespace game::heroes
