/*
 * Holds the spawn plans as compile-time data, so a malformed choice stops the build and not a
 * running wave. Each choice_row says what one draw makes, a wave's rows form a table, and kAreas
 * joins an area's tables, flying groups and timings in one row. Odds follow from the row count: in
 * a table of seven each row has 1/7, and adding a row lowers the share of the others. The closing
 * assertions reach the choice tables through kAreas.
 */
#pragma once
// What each area's wave director spawns: per wave a table of equally likely choices, each a
// short list of enemies at the area's points L and R, and the two flying groups that join some
// waves. One table per area; the director reads its own by area index.
#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "game/core/game_state.hpp"

namespace game {

// Sizes the per-wave arrays here and the badge table in overlay.cpp. Raising it to 6 leaves a zero
// in the new place of arrays with five values, without an error; the empty choice table is what
// would fail the assertions.
inline constexpr int kWaveCount = 5;

// The using declaration below brings L and R into the namespace, so the tables can write them
// bare.
enum class side { L, R };
using enum side;

struct spawn {
  std::string_view type;  // empty: no spawn
  side at = L;
};

// At most two enemies, made in this order.
struct spawns {
  // One inner list fills first and leaves second with an empty type, so a lone enemy belongs in
  // first.
  spawn first{}, second{};
};

// How a choice picks between its two lists.
enum class pick {
  always,  // `then` only
  chance,  // a chance of n in m, drawn when the choice runs: `then`, else `otherwise`
  absent,  // `then` (one enemy) if none of its type exists, else `otherwise`
};

// well_formed enforces what each kind needs: chance needs odds and both lists, absent a single
// enemy and a substitute, always an empty otherwise.
struct choice_row {
  pick when = pick::always;
  int n = 0, m = 0;
  spawns then{};
  spawns otherwise{};
};

// A member of a flying group: from above (y −70..−10) or, with a lower bound, from below
// (y 400..bound); x is always 0..528.
struct flyer {
  std::string_view type;
  // Belongs above 400, the upper edge of the range: 480 gives y 400..480, a band 80 pixels deep.
  int below = 0;  // 0: from above
};

struct flyer_group {
  std::array<flyer, 3> members{};  // empty types are unused places
  int interval = 0;                // 0: the group does not run in this wave
};

// Each group has its own interval. A wave that names only A leaves B at interval 0, which keeps B
// out.
struct wave_groups {
  flyer_group A{}, B{};
};

// ---- area 1 ----------------------------------------------------------------------------------

inline constexpr std::array kArea1Wave1{
    choice_row{.then = {{"foe_gunner1", L}}},
    choice_row{.then = {{"foe_gunner1", R}}},
    choice_row{.then = {{"foe_gdrone", L}}},
    choice_row{.then = {{"foe_gdrone", R}}},
    choice_row{.then = {{"foe_gdrone", L}, {"foe_gdrone", R}}},
};
// Six rows at 1/6 each. The chance row gives the foe_buster pair 1/6 × 1/4 = 1/24 of draws and the
// foe_gdrone pair the other 3/24.
inline constexpr std::array kArea1Wave2{
    choice_row{.then = {{"foe_gunner1", L}}},
    choice_row{.then = {{"foe_gunner1", R}}},
    choice_row{.then = {{"foe_gdrone", L}}},
    choice_row{.then = {{"foe_gdrone", R}}},
    choice_row{.when = pick::chance, .n = 1, .m = 4, .then = {{"foe_buster", L}, {"foe_buster", R}},
               .otherwise = {{"foe_gdrone", L}, {"foe_gdrone", R}}},
    choice_row{.then = {{"foe_gunner1", R}, {"foe_gunner1", L}}},
};
// foe_balldrone holds three of the seven rows. One row makes a pair, so a draw makes 8/7 enemies
// on average.
inline constexpr std::array kArea1Wave3{
    choice_row{.then = {{"foe_gunner1", L}}},
    choice_row{.then = {{"foe_gunner1", R}}},
    choice_row{.then = {{"foe_gdrone", L}}},
    choice_row{.then = {{"foe_gdrone", R}}},
    choice_row{.then = {{"foe_balldrone", L}}},
    choice_row{.then = {{"foe_balldrone", R}}},
    choice_row{.then = {{"foe_balldrone", L}, {"foe_balldrone", R}}},
};
// Splitting a row keeps its side's share: foe_gunner1 and foe_buster each get 1/7 × 1/2 = 1/14 at
// L and the same at R.
inline constexpr std::array kArea1Wave4{
    choice_row{.when = pick::chance, .n = 1, .m = 2, .then = {{"foe_gunner1", L}}, .otherwise = {{"foe_buster", L}}},
    choice_row{.when = pick::chance, .n = 1, .m = 2, .then = {{"foe_gunner1", R}}, .otherwise = {{"foe_buster", R}}},
    choice_row{.then = {{"foe_gdrone", L}}},
    choice_row{.then = {{"foe_gdrone", R}}},
    choice_row{.when = pick::chance, .n = 1, .m = 2, .then = {{"foe_balldrone", L}}, .otherwise = {{"foe_sgunner", L}}},
    choice_row{.when = pick::chance, .n = 1, .m = 2, .then = {{"foe_balldrone", R}}, .otherwise = {{"foe_sgunner", R}}},
    choice_row{.then = {{"foe_balldrone", L}, {"foe_balldrone", R}}},
};
// While no heavy_gunner exists, two of seven rows make one at R. Once one exists, they give
// foe_gunner1 at R or foe_tank at L, so this table yields foe_tank only beside a heavy_gunner.
inline constexpr std::array kArea1Wave5{
    choice_row{.then = {{"foe_gunner1", L}}},
    choice_row{.when = pick::absent, .then = {{"heavy_gunner", R}}, .otherwise = {{"foe_gunner1", R}}},
    choice_row{.when = pick::absent, .then = {{"heavy_gunner", R}}, .otherwise = {{"foe_tank", L}}},
    choice_row{.then = {{"foe_gdrone", R}}},
    choice_row{.then = {{"foe_balldrone", L}}},
    choice_row{.then = {{"foe_balldrone", R}}},
    choice_row{.then = {{"foe_gdrone", L}}},
};

// ---- area 2 ----------------------------------------------------------------------------------

inline constexpr std::array kArea2Wave1{
    choice_row{.then = {{"foe_gunner1", L}}},
    choice_row{.then = {{"foe_gunner1", R}}},
    choice_row{.then = {{"foe_drone", L}}},
    choice_row{.then = {{"foe_drone", R}}},
};
inline constexpr std::array kArea2Wave2{
    choice_row{.then = {{"foe_gunner1", L}}},
    choice_row{.then = {{"foe_gunner1", R}}},
    choice_row{.then = {{"foe_drone", L}}},
    choice_row{.then = {{"foe_drone", R}}},
    choice_row{.then = {{"foe_bike", L}}},
    choice_row{.then = {{"foe_bike", R}}},
};
// Per side, foe_bike gets 1/6 × 3/4 = 1/8 and foe_sgunner the remaining 1/24, while foe_gunner1
// and foe_tank get 1/12 each.
inline constexpr std::array kArea2Wave3{
    choice_row{.when = pick::chance, .n = 1, .m = 2, .then = {{"foe_gunner1", L}}, .otherwise = {{"foe_tank", L}}},
    choice_row{.when = pick::chance, .n = 1, .m = 2, .then = {{"foe_gunner1", R}}, .otherwise = {{"foe_tank", R}}},
    choice_row{.then = {{"foe_acid", L}}},
    choice_row{.then = {{"foe_acid", R}}},
    choice_row{.when = pick::chance, .n = 3, .m = 4, .then = {{"foe_bike", L}}, .otherwise = {{"foe_sgunner", L}}},
    choice_row{.when = pick::chance, .n = 3, .m = 4, .then = {{"foe_bike", R}}, .otherwise = {{"foe_sgunner", R}}},
};
// foe_sgunner rises from 1/24 per side in wave 3 to a full 1/6, and foe_tank falls from 1/12 to
// 1/6 × 1/3 = 1/18.
inline constexpr std::array kArea2Wave4{
    choice_row{.when = pick::chance, .n = 2, .m = 3, .then = {{"foe_gunner1", L}}, .otherwise = {{"foe_tank", L}}},
    choice_row{.when = pick::chance, .n = 2, .m = 3, .then = {{"foe_gunner1", R}}, .otherwise = {{"foe_tank", R}}},
    choice_row{.then = {{"foe_acid", L}}},
    choice_row{.then = {{"foe_acid", R}}},
    choice_row{.then = {{"foe_sgunner", L}}},
    choice_row{.then = {{"foe_sgunner", R}}},
};
// A substitute may repeat another row: foe_acid at L has 1/7 from its own row and 2/7 while a
// big_drone exists.
inline constexpr std::array kArea2Wave5{
    choice_row{.then = {{"foe_gunner1", L}}},
    choice_row{.when = pick::absent, .then = {{"big_drone", R}}, .otherwise = {{"foe_gunner1", R}}},
    choice_row{.when = pick::absent, .then = {{"big_drone", R}}, .otherwise = {{"foe_acid", L}}},
    choice_row{.then = {{"foe_acid", R}}},
    choice_row{.then = {{"foe_bike", L}}},
    choice_row{.then = {{"foe_bike", R}}},
    choice_row{.then = {{"foe_acid", L}}},
};

// ---- area 3 ----------------------------------------------------------------------------------

inline constexpr std::array kArea3Wave1{
    choice_row{.then = {{"foe_gunner1", L}}},
    choice_row{.then = {{"foe_gunner1", R}}},
    choice_row{.then = {{"foe_drone", L}}},
    choice_row{.then = {{"foe_drone", R}}},
    choice_row{.then = {{"foe_drone", L}, {"foe_drone", R}}},
    choice_row{.then = {{"foe_gunner1", R}, {"foe_gunner1", L}}},
    choice_row{.then = {{"foe_balldrone", R}, {"foe_balldrone", L}}},
};
inline constexpr std::array kArea3Wave2{
    choice_row{.then = {{"foe_gunner1", L}}},
    choice_row{.then = {{"foe_gunner1", R}}},
    choice_row{.then = {{"foe_drone", L}}},
    choice_row{.then = {{"foe_drone", R}}},
    choice_row{.then = {{"foe_drone", L}, {"foe_drone", R}}},
    choice_row{.then = {{"foe_bike", R}, {"foe_bike", L}}},
};
// foe_bike comes only as a pair, in 1/7 of draws, with L made first; wave 2 makes its pair from R.
inline constexpr std::array kArea3Wave3{
    choice_row{.then = {{"foe_sgunner", L}}},
    choice_row{.then = {{"foe_sgunner", R}}},
    choice_row{.then = {{"foe_drone", L}}},
    choice_row{.then = {{"foe_drone", R}}},
    choice_row{.then = {{"foe_balldrone", L}}},
    choice_row{.then = {{"foe_balldrone", R}}},
    choice_row{.then = {{"foe_bike", L}, {"foe_bike", R}}},
};
// foe_sgunner draws on two kinds of row: 1/7 × 2/3 plus 1/7 × 1/2 makes 1/6 per side. mlrs gets
// 1/7 × 1/3 = 1/21 per side.
inline constexpr std::array kArea3Wave4{
    choice_row{.when = pick::chance, .n = 2, .m = 3, .then = {{"foe_sgunner", L}}, .otherwise = {{"mlrs", L}}},
    choice_row{.when = pick::chance, .n = 2, .m = 3, .then = {{"foe_sgunner", R}}, .otherwise = {{"mlrs", R}}},
    choice_row{.then = {{"foe_acid", L}}},
    choice_row{.then = {{"foe_acid", R}}},
    choice_row{.when = pick::chance, .n = 1, .m = 2, .then = {{"foe_bike", L}}, .otherwise = {{"foe_sgunner", L}}},
    choice_row{.when = pick::chance, .n = 1, .m = 2, .then = {{"foe_bike", R}}, .otherwise = {{"foe_sgunner", R}}},
    choice_row{.then = {{"foe_acid", L}, {"foe_acid", R}}},
};
// mlrs stands here only as the substitute, so this table yields none until a btank exists; then it
// has 1/7 at each side.
inline constexpr std::array kArea3Wave5{
    choice_row{.then = {{"foe_bike", L}}},
    choice_row{.when = pick::absent, .then = {{"btank", R}}, .otherwise = {{"mlrs", R}}},
    choice_row{.when = pick::absent, .then = {{"btank", R}}, .otherwise = {{"mlrs", L}}},
    choice_row{.then = {{"foe_acid", R}}},
    choice_row{.then = {{"foe_balldrone", L}}},
    choice_row{.then = {{"foe_balldrone", R}}},
    choice_row{.then = {{"foe_acid", L}}},
};

// ---- area 4 ----------------------------------------------------------------------------------

inline constexpr std::array kArea4Wave1{
    choice_row{.then = {{"foe_gunner1", L}}},
    choice_row{.then = {{"foe_gunner1", R}}},
    choice_row{.then = {{"foe_drone", L}}},
    choice_row{.then = {{"foe_drone", R}}},
    choice_row{.then = {{"foe_gunner1", L}, {"foe_gunner1", R}}},
    choice_row{.then = {{"foe_balldrone", R}, {"foe_balldrone", L}}},
    choice_row{.then = {{"foe_drone", L}}},
    choice_row{.then = {{"foe_drone", R}}},
};
// Eight rows at 1/8 each. foe_drone has two single rows and a pair row, which puts it in 3/8 of
// draws.
inline constexpr std::array kArea4Wave2{
    choice_row{.then = {{"foe_gunner1", L}}},
    choice_row{.then = {{"foe_gunner1", R}}},
    choice_row{.then = {{"foe_drone", L}}},
    choice_row{.then = {{"foe_drone", R}}},
    choice_row{.then = {{"foe_bike", L}}},
    choice_row{.then = {{"foe_bike", R}}},
    choice_row{.then = {{"foe_drone", L}, {"foe_drone", R}}},
    choice_row{.then = {{"foe_balldrone", R}, {"foe_balldrone", L}}},
};
// shell_seeker is the rare result, 1/7 × 1/4 = 1/28 per side. foe_tank has a pair row besides its
// two halves, so 1/7 + 2 × 1/14 = 2/7 of draws include it.
inline constexpr std::array kArea4Wave3{
    choice_row{.when = pick::chance, .n = 1, .m = 2, .then = {{"foe_gunner1", L}}, .otherwise = {{"foe_tank", L}}},
    choice_row{.when = pick::chance, .n = 1, .m = 2, .then = {{"foe_gunner1", R}}, .otherwise = {{"foe_tank", R}}},
    choice_row{.then = {{"foe_acid", L}}},
    choice_row{.then = {{"foe_acid", R}}},
    choice_row{.when = pick::chance, .n = 3, .m = 4, .then = {{"foe_bike", L}}, .otherwise = {{"shell_seeker", L}}},
    choice_row{.when = pick::chance, .n = 3, .m = 4, .then = {{"foe_bike", R}}, .otherwise = {{"shell_seeker", R}}},
    choice_row{.then = {{"foe_tank", L}, {"foe_tank", R}}},
};
// foe_acid and foe_drone hold three of eight rows each; the first two rows split the remaining 2/8
// evenly between shell_seeker and foe_tank.
inline constexpr std::array kArea4Wave4{
    choice_row{.when = pick::chance, .n = 1, .m = 2, .then = {{"shell_seeker", L}}, .otherwise = {{"foe_tank", L}}},
    choice_row{.when = pick::chance, .n = 1, .m = 2, .then = {{"shell_seeker", R}}, .otherwise = {{"foe_tank", R}}},
    choice_row{.then = {{"foe_acid", L}}},
    choice_row{.then = {{"foe_acid", R}}},
    choice_row{.then = {{"foe_drone", L}}},
    choice_row{.then = {{"foe_drone", R}}},
    choice_row{.then = {{"foe_acid", L}, {"foe_acid", R}}},
    choice_row{.then = {{"foe_drone", L}, {"foe_drone", R}}},
};
// The existence test goes by type, not side: a crawler made at L also turns the R row to its
// substitute. foe_gunner1 then has 2/6 on each side, against 1/6 while no crawler exists.
inline constexpr std::array kArea4Wave5{
    choice_row{.then = {{"foe_gunner1", L}}},
    choice_row{.when = pick::absent, .then = {{"crawler", R}}, .otherwise = {{"foe_gunner1", R}}},
    choice_row{.when = pick::absent, .then = {{"crawler", L}}, .otherwise = {{"foe_gunner1", L}}},
    choice_row{.then = {{"foe_acid", L}, {"foe_acid", R}}},
    choice_row{.then = {{"foe_bike", L}, {"foe_bike", R}}},
    choice_row{.then = {{"foe_gunner1", R}}},
};

// ---- area 5 ----------------------------------------------------------------------------------

inline constexpr std::array kArea5Wave1{
    choice_row{.then = {{"lab_gunner", L}}},
    choice_row{.when = pick::absent, .then = {{"heavy_gunner", R}}, .otherwise = {{"lab_gunner", R}}},
    choice_row{.when = pick::absent, .then = {{"heavy_gunner", L}}, .otherwise = {{"lab_gunner", L}}},
    choice_row{.then = {{"foe_bike", R}}},
    choice_row{.then = {{"foe_bike", L}}},
    choice_row{.then = {{"foe_drone", L}, {"foe_drone", R}}},
    choice_row{.then = {{"foe_balldrone", L}, {"foe_balldrone", R}}},
};
// While no big_drone exists, 2/7 of draws make one, on either side. Otherwise both rows fall to
// lab_gunner, which then has 2/7 at L and 1/7 at R.
inline constexpr std::array kArea5Wave2{
    choice_row{.then = {{"lab_gunner", L}}},
    choice_row{.when = pick::absent, .then = {{"big_drone", R}}, .otherwise = {{"lab_gunner", R}}},
    choice_row{.when = pick::absent, .then = {{"big_drone", L}}, .otherwise = {{"lab_gunner", L}}},
    choice_row{.then = {{"foe_acid", R}}},
    choice_row{.then = {{"foe_acid", L}}},
    choice_row{.then = {{"foe_tank", L}, {"foe_tank", R}}},
    choice_row{.then = {{"foe_bike", L}, {"foe_bike", R}}},
};
// The one wave of this area without a pair row, so a draw makes a single enemy.
inline constexpr std::array kArea5Wave3{
    choice_row{.then = {{"lab_gunner", L}}},
    choice_row{.when = pick::absent, .then = {{"btank", R}}, .otherwise = {{"lab_gunner", R}}},
    choice_row{.when = pick::absent, .then = {{"btank", L}}, .otherwise = {{"lab_gunner", L}}},
    choice_row{.then = {{"mlrs", R}}},
    choice_row{.then = {{"mlrs", L}}},
    choice_row{.then = {{"foe_sgunner", R}}},
    choice_row{.then = {{"foe_sgunner", L}}},
};
inline constexpr std::array kArea5Wave4{
    choice_row{.then = {{"lab_gunner", L}}},
    choice_row{.when = pick::absent, .then = {{"crawler", R}}, .otherwise = {{"lab_gunner", R}}},
    choice_row{.when = pick::absent, .then = {{"crawler", L}}, .otherwise = {{"lab_gunner", L}}},
    choice_row{.then = {{"foe_tank", R}}},
    choice_row{.then = {{"foe_tank", L}}},
    choice_row{.then = {{"foe_drone", L}, {"foe_drone", R}}},
    choice_row{.then = {{"foe_balldrone", L}, {"foe_balldrone", R}}},
};
// titan is in no other table. While one exists its two rows turn to lab_gunner and do not drop
// out, so the remaining rows keep their 1/7.
inline constexpr std::array kArea5Wave5{
    choice_row{.then = {{"lab_gunner", L}}},
    choice_row{.when = pick::absent, .then = {{"titan", R}}, .otherwise = {{"lab_gunner", R}}},
    choice_row{.when = pick::absent, .then = {{"titan", L}}, .otherwise = {{"lab_gunner", L}}},
    choice_row{.then = {{"mlrs", R}}},
    choice_row{.then = {{"mlrs", L}}},
    choice_row{.then = {{"foe_acid", L}, {"foe_acid", R}}},
    choice_row{.then = {{"foe_bike", L}, {"foe_bike", R}}},
};

// ---- flying groups ---------------------------------------------------------------------------

inline constexpr flyer kSeekerBAbove{"foe_seekerB"};
inline constexpr flyer kSeekerAbove{"foe_seeker"};
// A bound of 0 would mean from above, so pass a real one; the tables use 440 to 480.
constexpr flyer seekerB_below(int bound) { return {"foe_seekerB", bound}; }
constexpr flyer seeker_below(int bound) { return {"foe_seeker", bound}; }

// Indexed by wave from 0. Wave 3 has two flyers from above at interval 700 and one from below at
// 800; wave 4 drops B, and wave 5 turns both groups to foe_seeker.
inline constexpr std::array<wave_groups, kWaveCount> kArea1Groups{{
    {.A = {.members = {{kSeekerBAbove}}, .interval = 550}},
    {.A = {.members = {{kSeekerBAbove}}, .interval = 400}},
    {.A = {.members = {{kSeekerBAbove, kSeekerBAbove}}, .interval = 700},
     .B = {.members = {{seekerB_below(480)}}, .interval = 800}},
    {.A = {.members = {{kSeekerBAbove, kSeekerBAbove}}, .interval = 700}},
    {.A = {.members = {{kSeekerAbove, kSeekerAbove}}, .interval = 600},
     .B = {.members = {{seeker_below(480), seeker_below(480)}}, .interval = 800}},
}};

// Height belongs to the member, not the group, so A in wave 3 can mix one flyer from below with
// one from above.
inline constexpr std::array<wave_groups, kWaveCount> kArea2Groups{{
    {.A = {.members = {{kSeekerBAbove}}, .interval = 500}},
    {.A = {.members = {{kSeekerBAbove}}, .interval = 380}, .B = {.members = {{seekerB_below(450)}}, .interval = 900}},
    {.A = {.members = {{seekerB_below(460), kSeekerBAbove}}, .interval = 600}},
    {.A = {.members = {{kSeekerBAbove, kSeekerAbove}}, .interval = 500},
     .B = {.members = {{seeker_below(460)}}, .interval = 400}},
    {.A = {.members = {{kSeekerAbove, kSeekerBAbove, seeker_below(460)}}, .interval = 700},
     .B = {.members = {{seeker_below(460)}}, .interval = 400}},
}};

// B runs from wave 2 on. In wave 5 A fills its three places, the most a group can hold.
inline constexpr std::array<wave_groups, kWaveCount> kArea3Groups{{
    {.A = {.members = {{kSeekerBAbove}}, .interval = 450}},
    {.A = {.members = {{kSeekerBAbove, kSeekerBAbove}}, .interval = 550},
     .B = {.members = {{seekerB_below(440)}}, .interval = 400}},
    {.A = {.members = {{kSeekerBAbove, kSeekerAbove}}, .interval = 500},
     .B = {.members = {{seekerB_below(440)}}, .interval = 400}},
    {.A = {.members = {{kSeekerAbove, kSeekerAbove}}, .interval = 400},
     .B = {.members = {{seeker_below(440)}}, .interval = 700}},
    {.A = {.members = {{kSeekerAbove, kSeekerAbove, kSeekerAbove}}, .interval = 500},
     .B = {.members = {{seeker_below(440), seeker_below(440)}}, .interval = 800}},
}};

// Areas 4 and 5 share their groups.
inline constexpr std::array<wave_groups, kWaveCount> kArea45Groups{{
    {.A = {.members = {{kSeekerBAbove}}, .interval = 500}},
    {.A = {.members = {{kSeekerBAbove}}, .interval = 380}, .B = {.members = {{seekerB_below(450)}}, .interval = 900}},
    {.A = {.members = {{seekerB_below(460), kSeekerBAbove}}, .interval = 600}},
    {.A = {.members = {{kSeekerAbove, kSeekerAbove}}, .interval = 500},
     .B = {.members = {{seekerB_below(460)}}, .interval = 400}},
    {.A = {.members = {{kSeekerAbove, kSeekerAbove, seeker_below(460)}}, .interval = 700},
     .B = {.members = {{seeker_below(460)}}, .interval = 400}},
}};

// ---- per-area settings -----------------------------------------------------------------------

using wave_choices = std::span<const choice_row>;

// A new area needs a row here, in kSpawnPoints and in the overlay table, as kAreaCount sizes all
// three.
struct area_row {
  std::string_view type;   // the director's type
  // Must equal the row's place in kAreas; overlay.cpp also picks its layout by this number.
  int area;                // area index
  std::string_view music;  // the area's track, which the area screen starts
  std::array<int, kWaveCount> wave;          // planned spawns
  std::array<int, kWaveCount> wave_seconds;  // timed part
  std::array<int, kWaveCount> last_seconds;  // last chance
  int seeker0, seeker1;                      // group timers at the start, frames
  // Spans, because the tables differ in length, from 4 to 8 rows. They own nothing, so they must
  // refer to the constant arrays above and not to temporaries.
  std::array<wave_choices, kWaveCount> choices;
  // A pointer lets areas 4 and 5 use one table; an edit there changes both.
  const std::array<wave_groups, kWaveCount>* groups;
  // Wave 1 strict: its spawn test runs only on frames that lowered the timer, and its time-out
  // only when the cleared test did not pass on the same frame.
  bool strict_first_wave = false;
  // Waves whose time-out pauses every sound instead of only the music.
  std::array<bool, kWaveCount> timeout_pauses_all{};
};

// Areas 1 to 4 use these. Wave 1 of area 1 plans 25 spawns in 60 seconds, one per 2.4 seconds if
// spread evenly.
inline constexpr std::array<int, kWaveCount> kWaveSeconds{60, 90, 120, 180, 240};
inline constexpr std::array<int, kWaveCount> kLastSeconds{10, 10, 15, 15, 20};

// Area 5 has flat timings of its own: 55 spawns in 90 seconds, about one per 1.6 seconds if spread
// evenly. Omitted flags are false, so only area 1 has a strict first wave, and only area 3 pauses
// every sound on a time-out, except in its wave 3.
inline constexpr std::array kAreas{
    area_row{.type = "wave_generator_st1", .area = 0, .music = "stage_1", .wave = {25, 35, 55, 80, 108},
             .wave_seconds = kWaveSeconds, .last_seconds = kLastSeconds, .seeker0 = 600, .seeker1 = 800,
             .choices = {kArea1Wave1, kArea1Wave2, kArea1Wave3, kArea1Wave4, kArea1Wave5},
             .groups = &kArea1Groups, .strict_first_wave = true},
    area_row{.type = "wave_generator_st2", .area = 1, .music = "stage_2", .wave = {30, 40, 60, 88, 115},
             .wave_seconds = kWaveSeconds, .last_seconds = kLastSeconds, .seeker0 = 500, .seeker1 = 600,
             .choices = {kArea2Wave1, kArea2Wave2, kArea2Wave3, kArea2Wave4, kArea2Wave5},
             .groups = &kArea2Groups},
    area_row{.type = "wave_generator_st3", .area = 2, .music = "stage_3", .wave = {30, 45, 60, 95, 120},
             .wave_seconds = kWaveSeconds, .last_seconds = kLastSeconds, .seeker0 = 400, .seeker1 = 600,
             .choices = {kArea3Wave1, kArea3Wave2, kArea3Wave3, kArea3Wave4, kArea3Wave5},
             .groups = &kArea3Groups, .timeout_pauses_all = {true, true, false, true, true}},
    area_row{.type = "wave_generator_st4", .area = 3, .music = "stage_4", .wave = {40, 50, 80, 100, 136},
             .wave_seconds = kWaveSeconds, .last_seconds = kLastSeconds, .seeker0 = 500, .seeker1 = 600,
             .choices = {kArea4Wave1, kArea4Wave2, kArea4Wave3, kArea4Wave4, kArea4Wave5},
             .groups = &kArea45Groups},
    area_row{.type = "wave_generator_st5", .area = 4, .music = "stage_5", .wave = {55, 55, 55, 55, 55},
             .wave_seconds = {90, 90, 90, 90, 90}, .last_seconds = {15, 15, 15, 15, 15}, .seeker0 = 500,
             .seeker1 = 600, .choices = {kArea5Wave1, kArea5Wave2, kArea5Wave3, kArea5Wave4, kArea5Wave5},
             .groups = &kArea45Groups},
};
// The array takes its size from the rows written, so this is what catches a missing or extra area.
static_assert(kAreas.size() == static_cast<std::size_t>(kAreaCount));
static_assert([] {
  // Swapping the rows of areas 2 and 3 would put area index 2 at i = 1 and fail the build.
  for (std::size_t i = 0; i < kAreas.size(); ++i)
    if (kAreas[i].area != static_cast<int>(i)) return false;
  return true;
}(), "one director per area, in area order");

// Every choice names something to spawn; a chance is a real one; a uniqueness test names one
// enemy and has a substitute.
constexpr bool well_formed(const choice_row& c) {
  if (c.then.first.type.empty()) return false;
  switch (c.when) {
    // A filled otherwise here points to a forgotten when: the titan row without it would default
    // to always and be rejected for its lab_gunner.
    case pick::always: return c.otherwise.first.type.empty();
    // Both ends are strict, as 0 in 4 or 4 in 4 would leave one list unused; 1 in 4 passes.
    case pick::chance: return c.n > 0 && c.n < c.m && !c.otherwise.first.type.empty();
    case pick::absent: return c.then.second.type.empty() && !c.otherwise.first.type.empty();
  }
  // Reached only by a value outside the enumeration, which is rejected.
  return false;
}
// Walks 25 tables, five per area. It tests that names are present, not how they are spelt, and
// leaves the flying groups out.
static_assert(std::ranges::all_of(kAreas, [](const area_row& a) {
  return std::ranges::all_of(a.choices, [](wave_choices w) {
    // all_of is true for an empty range, so a wave without rows needs its own test.
    return !w.empty() && std::ranges::all_of(w, [](const choice_row& c) { return well_formed(c); });
  });
}));

}  // namespace game
