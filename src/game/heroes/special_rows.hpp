#pragma once
// Each hero's special attack in one row, in hero-index order (`tipo2`): how fast the special
// button refills for that hero and what it plays when the special starts, how long the special
// runs and what it sets at its start, how invincible the hero is and what it shows meanwhile.
#include <algorithm>
#include <array>
#include <string_view>

namespace game::heroes {

struct special_row {
  std::string_view hero;           // the hero's type
  double charge;                   // added to the button's charge per frame
  std::string_view trigger_sound = {};  // played by the button at the start; empty for none
  int timing = 0;                  // start value of `rl_timing`: the special runs timing + 1 frames
  double start_hsp = 0;            // times the facing
  bool sets_vsp = false;
  double start_vsp = 0;
  int invincible = 0;              // set on every frame of the special
  std::string_view picture;        // shown while `rl_timing` is above `second_after`...
  std::string_view second = {};    // ...then this one (when there is one)
  int second_after = 0;
  double anim = 1;                 // picture frames per game frame
  double first_anim = 0;           // of the first picture when it differs; it holds its last frame
};

inline constexpr int kSpecialSoundPriority = 9;
inline constexpr double kFullCharge = 25;

inline constexpr std::array kSpecials{
    special_row{.hero = "Hero_elita", .charge = 0.1, .trigger_sound = "sound_rolling_flame", .timing = 74,
                .start_hsp = 6, .sets_vsp = true, .start_vsp = -8, .invincible = 20, .picture = "sp_elita_roll",
                .anim = 1.8},
    special_row{.hero = "Hero_zeta", .charge = 0.08, .timing = 20, .invincible = 10, .picture = "sp_zeta_blast"},
    special_row{.hero = "Hero_Neva", .charge = 0.1, .trigger_sound = "sound_mega_cannon", .timing = 47,
                .sets_vsp = true, .start_vsp = -8, .invincible = 10, .picture = "sp_neva_call_cannon",
                .second = "sp_neva_cannon_shoot", .second_after = 39, .first_anim = 0.5},
    special_row{.hero = "Hero_Oni", .charge = 0.1, .timing = 20, .invincible = 10, .picture = "sp_oni_dash",
                .second = "sp_oni_brake", .second_after = 10},
    special_row{.hero = "Hero_Nick", .charge = 0.08, .trigger_sound = "sound_mega_cannon", .timing = 47,
                .sets_vsp = true, .start_vsp = -8, .invincible = 10, .picture = "sp_nic_call",
                .second = "sp_nic_cannon_shoot", .second_after = 39, .first_anim = 0.5},
};
static_assert(std::ranges::all_of(kSpecials, [](const special_row& r) {
  return r.charge > 0 && r.timing > 0 && r.invincible > 0 && (r.second.empty() == (r.second_after == 0));
}));

// The row of a hero index (`tipo2`), Elita's for an index out of range.
constexpr const special_row& special_of(int tipo2) {
  const bool known = tipo2 >= 0 && static_cast<std::size_t>(tipo2) < kSpecials.size();
  return kSpecials[known ? static_cast<std::size_t>(tipo2) : 0];
}

}  // namespace game::heroes
