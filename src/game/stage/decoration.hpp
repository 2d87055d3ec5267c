#pragma once
// The decorations of the area layouts that only animate: a swaying tuft, a working machine, a
// warning light, a rain splash strip and a turning gear. One table row each.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "game/core/depths.hpp"
#include "engine/type_rows.hpp"
#include "game/core/object.hpp"

namespace game {

struct decoration_row {
  std::string_view type;
  std::string_view picture;
  double speed;       // animation frames per step
  bool random_start;  // starts on a random frame
  double alpha;
};

inline constexpr std::array kDecorations{
    decoration_row{.type = "brush", .picture = "sp_brush", .speed = 0.25, .random_start = false, .alpha = 1},
    decoration_row{.type = "eng_anim", .picture = "sp_eng_anim", .speed = 0.5, .random_start = false, .alpha = 1},
    decoration_row{.type = "lv2_light", .picture = "sp_lv2_light", .speed = 0.5, .random_start = true, .alpha = 1},
    decoration_row{.type = "rain", .picture = "sp_rain", .speed = 1, .random_start = false, .alpha = 0.8},
    decoration_row{.type = "wheel", .picture = "sp_wheel", .speed = 1, .random_start = false, .alpha = 1},
};
static_assert(std::ranges::all_of(kDecorations, [](const decoration_row& d) {
  return d.speed > 0 && d.alpha > 0 && d.alpha <= 1;
}));

class decoration : public object {
 public:
  explicit decoration(const decoration_row& row) : row_(row) {}
  void on_create() override;

 private:
  const decoration_row& row_;
};

template <std::size_t I>
using decoration_of = eng::row_of<decoration, kDecorations, I>;

}  // namespace game
