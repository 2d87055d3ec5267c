#pragma once
// The decorations of the area layouts that only animate: a swaying tuft, a working machine, a
// warning light, a rain splash strip and a turning gear. One table row each.
#include <array>
#include <cstddef>

#include "game/core/depths.hpp"
#include "game/core/object.hpp"

namespace game {

struct decoration_row {
  const char* picture;
  double speed;       // animation frames per step
  bool random_start;  // starts on a random frame
  double alpha;
};

enum class decoration_kind : std::size_t { brush, eng_anim, lv2_light, rain, wheel };

inline constexpr std::array<decoration_row, 5> kDecorations{{
    {"sp_brush", 0.25, false, 1},
    {"sp_eng_anim", 0.5, false, 1},
    {"sp_lv2_light", 0.5, true, 1},
    {"sp_rain", 1, false, 0.8},
    {"sp_wheel", 1, false, 1},
}};

class decoration : public object {
 public:
  explicit decoration(const decoration_row& row) : row_(row) {}
  void on_create() override;

 private:
  const decoration_row& row_;
};

template <decoration_kind K>
class decoration_of : public decoration {
 public:
  decoration_of() : decoration(kDecorations[static_cast<std::size_t>(K)]) {}
};

using brush = decoration_of<decoration_kind::brush>;
using eng_anim = decoration_of<decoration_kind::eng_anim>;
using lv2_light = decoration_of<decoration_kind::lv2_light>;
using rain = decoration_of<decoration_kind::rain>;
using wheel = decoration_of<decoration_kind::wheel>;

}  // namespace game
