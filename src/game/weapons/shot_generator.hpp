#pragma once
// Weapons that fire several shots at once through a generator: it plays the weapon's sound,
// makes its muzzle flashes, creates its shots at its own point and is gone in the same moment.
#include <array>
#include <string_view>

#include "game/core/object.hpp"

namespace game::weapons {

struct generator_row {
  std::string_view type;
  std::string_view shot;
  int count;          // shots made
  double shot_dy;     // shots alternate this far above and below its point; 0: all at it
  int flashes;        // muzzle flashes made...
  double flash_dy;    // ...alternating this far above and below (the first above)
  std::string_view sound;
  int priority;
};

inline constexpr std::array kGenerators{
    generator_row{.type = "flank_generator", .shot = "bullet_flank", .count = 15, .shot_dy = 0, .flashes = 1,
                  .flash_dy = 0, .sound = "gun0_sound", .priority = 7},
    generator_row{.type = "z_generator", .shot = "bullet_z", .count = 2, .shot_dy = 1, .flashes = 2, .flash_dy = 5,
                  .sound = "snd_Zetanewgun", .priority = 8},
};

class shot_generator : public object {
 public:
  void on_create() override;

 protected:
  virtual const generator_row& row() const = 0;
};

template <std::size_t I>
class generator_of final : public shot_generator {
  static_assert(I < kGenerators.size());
  const generator_row& row() const override { return kGenerators[I]; }
};

}  // namespace game::weapons
