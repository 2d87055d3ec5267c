/*
 * Keeps the shots' numbers in one compile-time table that the shot code reads while it runs. A
 * row's position is its identity: rowed<Base, I> hands out kShots[I] as row(), and shot.cpp finds
 * the row's pictures and sound by the same position. shot_index() turns a type name into that
 * position during compilation, so code can name a shot's class by its text. The assertions at the
 * end stop the build when a row breaks a rule that the flying and ending code relies on.
 */
#pragma once
// The hero's shots that fly straight or nearly straight, one row each. A row becomes a type of
// its own (register_shots.cpp); the few behaviours a row cannot say have a file of their own,
// named by the row's `kind`.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "game/weapons/shot_row.hpp"

namespace game::weapons {

// Drawn once when the bullet is made and then added on every move, so a bullet keeps to one
// slanted line and does not jitter: at the limit of 1.5 it is 30 pixels off after 20 moves.
inline constexpr roll kMgDrift{.lo = -1.5, .hi = 1.5};
// Shared by the gatling and the ice shot, so a change here widens or narrows both; the limit of
// 1.8 gives 36 pixels after 20 moves.
inline constexpr roll kGatlingDrift{.lo = -1.8, .hi = 1.8};

// Fields left out take the defaults of shot_row: a duration of 1, `vanish`, stopped by blocks,
// removed outside the room. Without `counted`, shot::on_step() never lowers the duration, so a 45
// there is no flight time; it just stays above 0 until something such as a block sets it to 0.
// With `counted` it is one: bullet_ni_up moves 8 times, 120 pixels ahead at 15 and 56 up at 7, or
// 80 ahead when the hero was moving. Designated fields must keep the order in which shot_row
// declares them.
inline constexpr std::array kShots{
    shot_row{.type = "bullet_standard", .picture = "bullet_standard", .damage = 2, .speed = 10, .moving_speed = 13,
             .duration = 45, .end = end_phase::puff, .sound = "gun0_sound", .flash = true},
    shot_row{.type = "bullet_machineg", .picture = "bullet_machineg", .hero_looks = true, .damage = 1, .speed = 16,
             .moving_speed = 19, .drift = kMgDrift, .duration = 35, .end = end_phase::hit, .explosion = 7,
             .sound = "gun4_sound", .flash = true, .flash_dx = -10},
    shot_row{.type = "bullet_gaitling", .picture = "bullet_gaitling", .damage = 1, .speed = 16, .moving_speed = 19,
             .drift = kGatlingDrift, .duration = 35, .end = end_phase::hit, .explosion = 7, .sound = "gun4_sound",
             .flash = true, .flash_dx = -10},
    shot_row{.type = "bullet_shell", .picture = "bullet_shell", .kind = shot_kind::shell, .hero_looks = true,
             .damage = 4, .speed = 7, .adds_hsp = true, .duration = 45, .end = end_phase::own, .explosion = 10,
             .sound = "gun0_sound", .flash = true, .scale = 1.2},
    shot_row{.type = "bullet_n", .picture = "bullet_n", .cls = fam::piercing_bullet, .damage = 1.5, .reduced = 0,
             .rearm = 3, .step = 0.5, .speed = 12, .faces_speed = true, .duration = 40, .end = end_phase::vanish,
             .sound = "sound_neva_gun", .priority = 8, .flash = true},
    shot_row{.type = "bullet_rail", .picture = "bullet_rail", .cls = fam::piercing_bullet, .kind = shot_kind::rail,
             .damage = 5, .reduced = 0.5, .rearm = 4, .speed = 25, .adds_hsp = true, .duration = 14, .counted = true,
             .lowered_first = true, .end = end_phase::vanish, .blocks = at_block::ignore, .sound = "rail_shoot",
             .priority = 8, .flash = true},
    shot_row{.type = "bullet_shock", .picture = "bullet_shock", .cls = fam::piercing_bullet, .kind = shot_kind::shock,
             .damage = 4, .reduced = 2, .rearm = 2, .speed = 18, .duration = 6, .counted = true, .end = end_phase::fade,
             .blocks = at_block::ignore, .sound = "zeta_shock", .priority = 9, .yscale = 0.35},
    shot_row{.type = "bullet_ice", .picture = "bullet_ice", .cls = fam::ice_bullet, .kind = shot_kind::ice,
             .damage = 0.5, .speed = 16, .adds_hsp = true, .drift = kGatlingDrift, .duration = 25,
             .end = end_phase::vanish, .sound = "sound_ice_gun", .flash = true, .flash_dx = -10},
    shot_row{.type = "bullet_flank", .picture = "bullet_flank", .cls = fam::piercing_bullet, .hero_looks = true,
             .damage = 0.3, .reduced = 0, .rearm = 6, .speed_roll = {.lo = 7.5, .hi = 11.5}, .adds_hsp = true,
             .drift = {.lo = -3, .hi = 3}, .life = {.lo = 9, .hi = 12, .whole = true}, .counted = true,
             .end = end_phase::vanish, .sound = "sound_flak_gun"},
    shot_row{.type = "flame_spray", .picture = "flame_spray", .cls = fam::piercing_bullet, .kind = shot_kind::flame,
             .damage = 0.2, .speed_roll = {.lo = 20, .hi = 22, .whole = true}, .drift = {.lo = -0.1, .hi = -0.1},
             .end = end_phase::animation},
    shot_row{.type = "bullet_ni", .picture = "bullet_ni", .kind = shot_kind::nick, .damage = 1, .speed = 16,
             .moving_speed = 12, .duration = 8, .counted = true, .end = end_phase::puff,
             .sound = "snd_Nicolas_maingun", .priority = 8, .flash = true},
    shot_row{.type = "bullet_ni_up", .picture = "bullet_ni_side", .damage = 1, .speed = 15, .moving_speed = 10,
             .drift = {.lo = -7, .hi = -7}, .duration = 8, .counted = true, .end = end_phase::puff},
    shot_row{.type = "bullet_ni_down", .picture = "bullet_ni_side", .damage = 1, .speed = 15, .moving_speed = 10,
             .drift = {.lo = 7, .hi = 7}, .duration = 8, .counted = true, .end = end_phase::puff},
    shot_row{.type = "bullet_z", .picture = "bullet_z", .damage = 1, .speed = 11, .adds_hsp = true,
             .drift = {.lo = -1, .hi = 1}, .spin = 50, .duration = 45, .end = end_phase::puff},
    shot_row{.type = "bullet_shuri", .picture = "bullet_shuri", .damage = 1, .speed = 13,
             .drift = {.lo = -0.5, .hi = 0.5}, .duration = 45, .counted = true, .end = end_phase::vanish,
             .sound = "gun0_sound"},
    shot_row{.type = "nail_storm", .picture = "nail_storm", .kind = shot_kind::nail, .damage = 2,
             .speed_roll = {.lo = 10, .hi = 12, .whole = true}, .drift = {.lo = -2.5, .hi = 2.5},
             .life = {.lo = 40, .hi = 60, .whole = true}, .counted = true, .end = end_phase::vanish,
             .blocks = at_block::remove, .sound = "gun0_sound", .flash = true},
    shot_row{.type = "slash_blade", .picture = "slash_blade", .cls = fam::piercing_bullet, .kind = shot_kind::blade,
             .damage = 5, .reduced = 0, .rearm = 8, .speed = 5, .end = end_phase::animation,
             .blocks = at_block::ignore, .sound = "snd_blade"},
    shot_row{.type = "slasher", .picture = "sp_elita_roll", .cls = fam::slasher, .kind = shot_kind::slasher,
             .damage = 5, .reduced = 0, .rearm = 3, .every_contact = true, .end = end_phase::own, .blocks = at_block::ignore,
             .leaves_room = false},
    shot_row{.type = "flame_tail", .picture = "flame_tail", .cls = fam::piercing_bullet, .damage = 2, .reduced = 0,
             .rearm = 3, .end = end_phase::animation, .blocks = at_block::ignore, .anim = 0.25},
};

// The name must match exactly. Being constexpr, the result can serve as a template argument, as in
// rowed<flame_spray, shot_index("flame_spray")>; "bullet_shell", the fourth row, gives 3.
constexpr std::size_t shot_index(std::string_view type) {
  for (std::size_t i = 0; i < kShots.size(); ++i)
    if (kShots[i].type == type) return i;
  // An unknown name gives one past the last row, which must not be used as an index.
  return kShots.size();
}

// A throttled shot passes through: a shot that ends on its first hit never needs one.
static_assert(std::ranges::all_of(kShots, [](const shot_row& r) {
  // `cls` defaults to hero_bullet, so a row that sets `rearm` must also name another class, as
  // bullet_n does with piercing_bullet. The reverse is free: bullet_ice has its own class and no
  // throttle.
  return !r.type.empty() && !r.picture.empty() && r.step > 0 && (r.rearm == 0 || r.cls != fam::hero_bullet);
}));
// Ties together fields that mean nothing alone. hit_phase() lowers `explosion` before testing it,
// so a 0 would remove the shot on the first hit frame. A drawn life has to be whole, and
// `lowered_first` has no effect in on_step() without `counted`. A plain shot may not end by `own`,
// because the base own_end() returns true whatever the duration is, and the shot would fly on
// after a block stopped it.
static_assert(std::ranges::all_of(kShots, [](const shot_row& r) {
  return (r.end != end_phase::hit || r.explosion > 0) && (!r.life.drawn() || r.life.whole) &&
         (r.counted || !r.lowered_first) && (r.kind != shot_kind::plain || r.end != end_phase::own);
}));
// Each row finds itself once, so a count of 2 means a repeated name, whose later row shot_index()
// could never return.
static_assert(std::ranges::all_of(kShots, [](const shot_row& r) {
  return std::ranges::count(kShots, r.type, &shot_row::type) == 1;
}));

}  // namespace game::weapons
