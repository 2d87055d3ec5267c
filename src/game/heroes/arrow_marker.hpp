#pragma once
// Arrow markers: code-less pieces of a layout whose picture tells a lift which way to go. Only
// a lift's probe looks at them; they are not seen in play.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "engine/kind.hpp"
#include "engine/type_rows.hpp"
#include "game/core/object.hpp"

namespace game::heroes {

struct arrow_row {
  std::string_view type;
  std::string_view picture;
  int movx, movy;  // the steering it gives
};

inline constexpr std::array kArrows{
    arrow_row{.type = "arw_up", .picture = "sp_arw_up", .movx = 0, .movy = -1},
    arrow_row{.type = "arw_down", .picture = "sp_arw_down", .movx = 0, .movy = 1},
    arrow_row{.type = "arw_left", .picture = "sp_arw_left", .movx = -1, .movy = 0},
    arrow_row{.type = "arw_right", .picture = "sp_arw_right", .movx = 1, .movy = 0},
    arrow_row{.type = "arw_lf_up", .picture = "sp_arw_lf_up", .movx = -1, .movy = -1},
    arrow_row{.type = "arw_lf_dwn", .picture = "sp_arw_lf_dwn", .movx = -1, .movy = 1},
    arrow_row{.type = "arw_rg_up", .picture = "sp_arw_rg_up", .movx = 1, .movy = -1},
    arrow_row{.type = "arw_rg_dwn", .picture = "sp_arw_rg_dwn", .movx = 1, .movy = 1},
};
// A lift moves at most one step each way per marker, and every marker moves it.
static_assert(std::ranges::all_of(kArrows, [](const arrow_row& a) {
  return a.movx >= -1 && a.movx <= 1 && a.movy >= -1 && a.movy <= 1 && (a.movx != 0 || a.movy != 0);
}));

class arrow_marker : public object {
 public:
  explicit arrow_marker(const arrow_row& row) : row_(row) {}
  void on_create() override;

 private:
  const arrow_row& row_;
};

template <std::size_t I>
using arrow_of = eng::row_of<arrow_marker, kArrows, I>;

// The object kind of arrow n (a row of kArrows), once the types are registered.
eng::kind arrow_kind(std::size_t n);

}  // namespace game::heroes
