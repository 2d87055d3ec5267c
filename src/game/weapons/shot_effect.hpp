#pragma once
// Muzzle flashes, hit sparks, trails and particles of the hero's shots: looks that move, fade or
// shrink by the numbers of their row and remove themselves. None of them hurts anything.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "game/core/object.hpp"

namespace game::weapons {

struct effect_row {
  std::string_view type;
  std::string_view picture;
  bool hero_looks = false;   // a look per hero where the art has one
  bool hero_facing = false;  // takes the hero's facing; otherwise its creator sets `image_xscale`
  double anim = 1;           // picture frames per game frame
  double rise = 0;           // pixels up per frame (negative: it sinks)
  double alpha = 1;
  double alpha_loss = 0;     // opacity lost per frame
  double scale = 1;
  double yscale = 0;         // a vertical scale of its own; 0: `scale`
  double shrink_x = 0, shrink_y = 0;  // scale lost per frame, never below 0
  bool until_clear = false;  // removed once transparent, else after its last picture frame
};

inline constexpr std::array kEffects{
    effect_row{.type = "flash", .picture = "flash", .hero_looks = true, .hero_facing = true, .anim = 0.5,
               .yscale = 1.5},
    effect_row{.type = "flash_oni", .picture = "flash_oni", .anim = 0.5, .yscale = 1.5},
    // The turret's flashes: flash_t turns with the turret (its creator sets the facing), flash_t2 never turns.
    effect_row{.type = "flash_t", .picture = "flash_t", .hero_looks = true, .anim = 0.5},
    effect_row{.type = "flash_t2", .picture = "flash_t2", .hero_looks = true, .anim = 0.5},
    effect_row{.type = "slash_fx", .picture = "slash_fx"},
    effect_row{.type = "ice_particle", .picture = "ice_particle", .anim = 0, .alpha_loss = 0.1, .until_clear = true},
    effect_row{.type = "smoke", .picture = "smoke", .anim = 0.5, .rise = -1},
    effect_row{.type = "part_fire", .picture = "part_fire", .rise = 1, .alpha = 0.8, .alpha_loss = 0.05,
               .scale = 0.6, .shrink_x = 0.05, .shrink_y = 0.06, .until_clear = true},
    effect_row{.type = "part_fire2", .picture = "part_fire2", .anim = 0.5, .rise = 0.5, .alpha = 0.8, .scale = 0.5},
    effect_row{.type = "mini_explosion", .picture = "mini_explosion"},
};

constexpr std::size_t effect_index(std::string_view type) {
  for (std::size_t i = 0; i < kEffects.size(); ++i)
    if (kEffects[i].type == type) return i;
  return kEffects.size();
}
// One that waits for its opacity must lose some, and one that waits for its last frame must play.
static_assert(std::ranges::all_of(kEffects, [](const effect_row& r) {
  return r.until_clear ? r.alpha_loss > 0 : r.anim > 0;
}));

class shot_effect : public object {
 public:
  void on_create() override;
  void on_step() override;
  void on_animation_end() override;

 protected:
  virtual const effect_row& row() const = 0;
};

// Name a row as effect_of<effect_index("smoke")>: a name not in the table does not compile.
template <std::size_t I>
class effect_of final : public shot_effect {
  static_assert(I < kEffects.size());
  const effect_row& row() const override { return kEffects[I]; }
};

}  // namespace game::weapons
