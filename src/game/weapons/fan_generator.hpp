#pragma once
// Weapons that throw several guided shots at once: the generator takes one base speed (the
// hero's facing times a number, or a random whole number the shots turn by themselves), plays
// the weapon's sound, creates each spoke's shot at its point with its share of the speed and its
// vertical speed, and is gone in the same moment.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "game/core/object.hpp"
#include "game/weapons/shot_row.hpp"

namespace game::weapons {

struct spoke {
  double dy = 0;        // below its point
  double share = 1;     // of the base speed
  double y_spread = 0;  // vertical speed
};

struct fan_row {
  std::string_view type;
  std::string_view shot;
  double speed = 0;         // base speed...
  bool by_facing = true;    // ...times the hero's facing; otherwise the shot turns itself
  roll speed_roll{};        // a whole-number base speed drawn instead
  std::string_view sound;
  int priority = 7;
  std::array<spoke, 4> spokes{};
  int count = 0;
};

inline constexpr std::array kFans{
    fan_row{.type = "bullet_boomerang", .shot = "bullet_boom_true", .speed = 12, .sound = "sound_spread_gun",
            .spokes = {{{.y_spread = -7}, {.y_spread = 7}, {.share = 1.2, .y_spread = -3.5},
                        {.share = 1.2, .y_spread = 3.5}}},
            .count = 4},
    // The two blades cross: the lower one climbs, the upper one falls.
    fan_row{.type = "bullet_ripper", .shot = "bullet_ripper_true", .by_facing = false,
            .speed_roll = {.lo = 6, .hi = 10, .whole = true}, .sound = "sound_ripper_gun",
            .spokes = {{{.dy = 8, .y_spread = -8}, {.dy = -8, .y_spread = 8}}}, .count = 2},
    fan_row{.type = "bullet_chain", .shot = "true_chain", .speed = 13, .sound = "snd_chain",
            .spokes = {{{.y_spread = -7}, {.y_spread = 7}, {.share = 1.2}}}, .count = 3},
    fan_row{.type = "mine_generator", .shot = "mine_nic", .speed = 1, .sound = "snd_Minelayer", .priority = 8,
            .spokes = {{{.share = 8}, {.share = 5}, {.share = 2}}}, .count = 3},
};
static_assert(std::ranges::all_of(kFans, [](const fan_row& r) {
  return r.count > 0 && r.count <= static_cast<int>(r.spokes.size()) && (r.speed > 0) != r.speed_roll.drawn();
}));

class fan_generator : public object {
 public:
  void on_create() override;

 protected:
  virtual const fan_row& row() const = 0;
};

template <std::size_t I>
class fan_of final : public fan_generator {
  static_assert(I < kFans.size());
  const fan_row& row() const override { return kFans[I]; }
};

}  // namespace game::weapons
