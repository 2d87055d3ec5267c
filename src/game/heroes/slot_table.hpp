#pragma once
// The weapons of the five heroes, one row per slot: the name the loadout shows, the shot, what it
// costs in weapon energy, how often it fires, how long the post-shot pose lasts, where the shot
// appears and which firing pictures show. With each hero's table go the slots that fire once per
// press and the slots that hold the hero still while firing.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "game/core/game_state.hpp"

namespace game::heroes {

// (dx, dy) in pixels from the hero's origin; dx is multiplied by the facing.
struct fire_point {
  double dx = 0, dy = 0;
};
struct fire_points {
  fire_point standing, running, airborne;
};
struct energy_cost {
  double need = 0, spend = 0;
};
// The firing pictures of a slot, by stance.
struct firing_pictures {
  std::string_view standing, running, airborne;
};

// A set of slot numbers.
struct slot_set {
  std::uint8_t bits = 0;
  constexpr bool has(int slot) const { return slot >= 0 && slot < kWeaponSlotCount && ((bits >> slot) & 1) != 0; }
};
constexpr slot_set slots(std::initializer_list<int> list) {
  slot_set s;
  for (int n : list) s.bits = static_cast<std::uint8_t>(s.bits | (1u << n));
  return s;
}

struct slot_row {
  std::string_view name;  // as the loadout screen shows it
  std::string_view shot;  // the shot type created
  bool free = false;      // fires without weapon energy
  energy_cost cost{};
  energy_cost air_cost{};  // only where `own_air_cost`
  bool own_air_cost = false;
  int ground_interval = 0, air_interval = 0;  // frames until the next attempt
  int post_shot = 0;                          // frames of post-shot pose; 0: none
  bool post_shot_standing = false;            // the post-shot pose only after a standing shot
  fire_points at{};
  bool twin = false;    // a second shot beside the first, from `second`
  fire_points second{};
  bool lone = false;    // fires only while none of its shots exists
  // The shot is one of the guided, returning and spawning shots (it does not fly straight).
  bool guided = false;
  firing_pictures pictures;
};

struct hero_arms {
  std::string_view hero;  // the hero's type name
  std::array<slot_row, kWeaponSlotCount> slot;
  slot_set single{};        // one shot per press of attack
  slot_set stop_held{};     // stand still while grounded with attack held
  slot_set stop_post_shot{};  // stand still while grounded with the post-shot pose running
  bool two_way_basic = false;  // slot 0 fires one shot each way (Oni's shuriken)
};

// The shared slots: the same shot, cost and interval for every hero, each hero its own points.
inline constexpr energy_cost kMachinegCost{.need = 1, .spend = 1};
inline constexpr energy_cost kCannonCost{.need = 6, .spend = 6};
inline constexpr energy_cost kFlankCost{.need = 6, .spend = 6};
inline constexpr energy_cost kFlameCost{.need = 0.5, .spend = 0.5};
inline constexpr int kMachinegInterval = 3, kCannonInterval = 18, kSharedPostShot = 9;

inline constexpr hero_arms kElitaArms{
    .hero = "Hero_elita",
    .slot = {{
        {.name = "PULSE GUN", .shot = "bullet_standard", .free = true, .ground_interval = 10, .air_interval = 10,
         .at = {{25, 4}, {30, 6}, {28, 5}},
         .pictures = {"sp_elita_shoot", "sp_elita_run_shoot", "sp_elita_jump_fire"}},
        {.name = "MACHINEGUN", .shot = "bullet_machineg", .cost = kMachinegCost, .ground_interval = kMachinegInterval,
         .air_interval = kMachinegInterval, .at = {{30, 5}, {35, 7}, {33, 6}},
         .pictures = {"sp_elita_shoot2", "sp_elita_run_shoot2", "sp_elita_jump_fire2"}},
        {.name = "CANNON GUN", .shot = "bullet_shell", .cost = kCannonCost, .ground_interval = kCannonInterval,
         .air_interval = kCannonInterval, .post_shot = kSharedPostShot, .at = {{27, 5}, {32, 7}, {30, 6}},
         .pictures = {"sp_elita_shoot7", "sp_elita_run_shoot7", "sp_elita_jump_fire7"}},
        {.name = "GATLING GUN", .shot = "bullet_gaitling", .cost = {.need = 2, .spend = 2}, .ground_interval = 4,
         .air_interval = 4, .at = {{33, 12}, {38, 14}, {36, 13}}, .twin = true, .second = {{33, 8}, {38, 10}, {36, 9}},
         .pictures = {"sp_elita_shoot4", "sp_elita_run_shoot4", "sp_elita_jump_fire4"}},
        {.name = "ROCKET PUNCH", .shot = "bullet_rocket", .cost = {.need = 10, .spend = 10},
         .at = {{35, 3}, {40, 5}, {38, 4}},
         .lone = true, .guided = true, .pictures = {"sp_elita_stand2", "sp_elita_run2", "sp_elita_jump2"}},
        {.name = "FLANK GUN", .shot = "flank_generator", .cost = kFlankCost, .ground_interval = 15, .air_interval = 15,
         .post_shot = kSharedPostShot, .at = {{30, 2}, {35, 4}, {33, 3}},
         .pictures = {"sp_elita_shoot8", "sp_elita_run_shoot8", "sp_elita_jump_fire8"}},
        {.name = "FLAME THROWER", .shot = "flame_spray", .cost = kFlameCost, .at = {{32, 7}, {37, 9}, {35, 8}},
         .pictures = {"sp_elita_shoot9", "sp_elita_run_shoot9", "sp_elita_jump_fire9"}},
        {.name = "RAIL GUN", .shot = "bullet_rail", .cost = {.need = 10, .spend = 10}, .ground_interval = 26,
         .air_interval = 26, .post_shot = kSharedPostShot, .at = {{34, 9}, {39, 11}, {37, 9}},
         .pictures = {"sp_elita_shoot10", "sp_elita_run_shoot10", "sp_elita_jump_fire10"}},
    }},
    .single = slots({2, 5, 7}),
    .stop_held = slots({3, 6}),
};

inline constexpr hero_arms kZetaArms{
    .hero = "Hero_zeta",
    .slot = {{
        {.name = "SPITTER PISTOL", .shot = "z_generator", .free = true, .ground_interval = 9, .air_interval = 9,
         .at = {{25, 3}, {39, 7}, {28, 4}}, .pictures = {"sp_zeta_fire5", "sp_zeta_runfire5", "sp_zeta_jumpfire5"}},
        {.name = "MACHINEGUN", .shot = "bullet_machineg", .cost = kMachinegCost, .ground_interval = kMachinegInterval,
         .air_interval = kMachinegInterval, .at = {{31, 5}, {40, 7}, {33, 5}},
         .pictures = {"sp_zeta_fire2", "sp_zeta_runfire2", "sp_zeta_jumpfire2"}},
        {.name = "CANNON GUN", .shot = "bullet_shell", .cost = kCannonCost, .ground_interval = kCannonInterval,
         .air_interval = kCannonInterval, .post_shot = kSharedPostShot, .at = {{31, 5}, {37, 8}, {33, 5}},
         .pictures = {"sp_zeta_fire7", "sp_zeta_runfire7", "sp_zeta_jumpfire7"}},
        {.name = "SPREAD GUN", .shot = "bullet_boomerang", .cost = {.need = 6, .spend = 6}, .ground_interval = 23,
         .air_interval = 23, .post_shot = kSharedPostShot, .at = {{31, 4}, {36, 7}, {33, 4}}, .guided = true,
         .pictures = {"sp_zeta_fire3", "sp_zeta_runfire3", "sp_zeta_jumpfire3"}},
        {.name = "THUNDER GUN", .shot = "bullet_shock", .cost = {.need = 8, .spend = 8}, .ground_interval = 10,
         .air_interval = 10, .at = {{25, 5}, {30, 7}, {27, 5}},
         .pictures = {"sp_zeta_fire8", "sp_zeta_runfire8", "sp_zeta_jumpfire8"}},
        {.name = "FLANK GUN", .shot = "flank_generator", .cost = kFlankCost, .ground_interval = 18, .air_interval = 15,
         .post_shot = kSharedPostShot, .at = {{25, 2}, {30, 4}, {27, 2}},
         .pictures = {"sp_zeta_fire9", "sp_zeta_runfire9", "sp_zeta_jumpfire9"}},
        {.name = "FLAME THROWER", .shot = "flame_spray", .cost = kFlameCost, .at = {{31, 8}, {35, 10}, {33, 8}},
         .pictures = {"sp_zeta_fire10", "sp_zeta_runfire10", "sp_zeta_jumpfire10"}},
        {.name = "CLUSTER LAUNCHER", .shot = "bullet_cluster", .cost = {.need = 5, .spend = 5}, .ground_interval = 18,
         .air_interval = 15, .post_shot = kSharedPostShot, .at = {{31, 8}, {35, 10}, {33, 8}}, .guided = true,
         .pictures = {"sp_zeta_fire11", "sp_zeta_runfire11", "sp_zeta_jumpfire11"}},
    }},
    .single = slots({2, 3, 5, 7}),
    .stop_held = slots({4, 6}),
};

inline constexpr hero_arms kNevaArms{
    .hero = "Hero_Neva",
    .slot = {{
        {.name = "QUENCH PISTOL", .shot = "bullet_n", .free = true, .ground_interval = 8, .air_interval = 8,
         .at = {{25, 3}, {25, 3}, {25, 3}}, .pictures = {"sp_neva_fire6", "sp_neva_runfire6", "sp_neva_jumpfire6"}},
        {.name = "MACHINEGUN", .shot = "bullet_machineg", .cost = kMachinegCost, .ground_interval = kMachinegInterval,
         .air_interval = kMachinegInterval, .at = {{25, 5}, {30, 8}, {27, 5}},
         .pictures = {"sp_neva_fire2", "sp_neva_runfire2", "sp_neva_jumpfire2"}},
        {.name = "CANNON GUN", .shot = "bullet_shell", .cost = kCannonCost, .ground_interval = kCannonInterval,
         .air_interval = kCannonInterval, .post_shot = kSharedPostShot, .at = {{25, 5}, {30, 8}, {27, 5}},
         .pictures = {"sp_neva_fire7", "sp_neva_runfire7", "sp_neva_jumpfire7"}},
        {.name = "RIPPER GUN", .shot = "bullet_ripper", .cost = {.need = 5, .spend = 5}, .ground_interval = 11,
         .air_interval = 10, .at = {{33, 5}, {38, 8}, {35, 5}}, .guided = true,
         .pictures = {"sp_neva_fire8", "sp_neva_runfire8", "sp_neva_jumpfire8"}},
        {.name = "NAPALM LAUNCHER", .shot = "bullet_napalm", .cost = {.need = 6, .spend = 6}, .ground_interval = 16,
         .air_interval = 16, .post_shot = kSharedPostShot, .at = {{28, 5}, {33, 8}, {30, 5}}, .guided = true,
         .pictures = {"sp_neva_fire9", "sp_neva_runfire9", "sp_neva_jumpfire9"}},
        {.name = "FLANK GUN", .shot = "flank_generator", .cost = kFlankCost, .ground_interval = 16, .air_interval = 16,
         .post_shot = kSharedPostShot, .at = {{29, 2}, {34, 5}, {31, 2}},
         .pictures = {"sp_neva_fire10", "sp_neva_runfire10", "sp_neva_jumpfire10"}},
        {.name = "FLAME THROWER", .shot = "flame_spray", .cost = kFlameCost, .at = {{31, 6}, {36, 9}, {33, 6}},
         .pictures = {"sp_neva_fire11", "sp_neva_runfire11", "sp_neva_jumpfire11"}},
        {.name = "ICE CANNON", .shot = "bullet_ice", .cost = {.need = 1, .spend = 1}, .ground_interval = 4,
         .air_interval = 4, .at = {{31, 6}, {36, 9}, {33, 6}},
         .pictures = {"sp_neva_fire12", "sp_neva_runfire12", "sp_neva_jumpfire12"}},
    }},
    .single = slots({2, 4, 5}),
    .stop_held = slots({6, 7}),
};

// Oni's slot 0 points are his shuriken's (kShuriken below); the row keeps them for the right one.
inline constexpr hero_arms kOniArms{
    .hero = "Hero_Oni",
    .slot = {{
        {.name = "SHURIKEN", .shot = "bullet_shuri", .free = true, .ground_interval = 8, .air_interval = 8,
         .at = {{25, 7}, {30, 7}, {27, 7}},
         .pictures = {"sp_oni_fire12b", "sp_oni_runfire12", "sp_oni_jumpfire12b"}},
        {.name = "MACHINEGUN", .shot = "bullet_machineg", .cost = kMachinegCost, .ground_interval = kMachinegInterval,
         .air_interval = kMachinegInterval, .at = {{31, 5}, {40, 7}, {33, 5}},
         .pictures = {"sp_oni_fire1", "sp_oni_runfire1", "sp_oni_jumpfire1"}},
        {.name = "CANNON GUN", .shot = "bullet_shell", .cost = kCannonCost, .ground_interval = kCannonInterval,
         .air_interval = kCannonInterval, .post_shot = kSharedPostShot, .at = {{31, 5}, {37, 8}, {33, 5}},
         .pictures = {"sp_oni_fire6", "sp_oni_runfire6", "sp_oni_jumpfire6"}},
        {.name = "HEAT SABER", .shot = "slash_blade", .free = true, .ground_interval = 10, .air_interval = 10,
         .post_shot = 8, .at = {{36, 5}, {36, 5}, {40, 5}},
         .pictures = {"sp_oni_slash", "sp_oni_slash", "sp_oni_jump_slash"}},
        {.name = "KUSARIGAMA", .shot = "bullet_chain", .cost = {.need = 8, .spend = 8}, .ground_interval = 20,
         .air_interval = 20, .post_shot = kSharedPostShot, .post_shot_standing = true,
         .at = {{25, 5}, {30, 7}, {27, 5}},
         .guided = true, .pictures = {"sp_oni_fire13", "sp_oni_runfire13", "sp_oni_jumpfire13"}},
        {.name = "FLANK GUN", .shot = "flank_generator", .cost = kFlankCost, .ground_interval = 15, .air_interval = 15,
         .post_shot = kSharedPostShot, .at = {{25, 2}, {30, 4}, {27, 2}},
         .pictures = {"sp_oni_fire9", "sp_oni_runfire9", "sp_oni_jumpfire9"}},
        {.name = "FLAME THROWER", .shot = "flame_spray", .cost = kFlameCost, .at = {{31, 8}, {35, 10}, {33, 8}},
         .pictures = {"sp_oni_fire10", "sp_oni_runfire10", "sp_oni_jumpfire10"}},
        // Fires on 5 and spends 10: the bar takes what is left down to 0.
        {.name = "MISSILE LAUNCHER", .shot = "missile_oni", .cost = {.need = 5, .spend = 10}, .ground_interval = 20,
         .air_interval = 20, .post_shot = kSharedPostShot, .at = {{31, 12}, {31, 12}, {33, 12}}, .guided = true,
         .pictures = {"sp_oni_fire14", "sp_oni_fire14", "sp_oni_jumpfire14"}},
    }},
    .single = slots({2, 3, 5, 7}),
    .stop_held = slots({6}),
    .two_way_basic = true,
};

inline constexpr hero_arms kNickArms{
    .hero = "Hero_Nick",
    .slot = {{
        {.name = "BURSTER", .shot = "bullet_ni", .free = true, .ground_interval = 8, .air_interval = 8,
         .at = {{25, 3}, {25, 3}, {25, 3}}, .pictures = {"sp_nic_fire0", "sp_nic_runfire0", "sp_nic_jumpfire0"}},
        {.name = "MACHINEGUN", .shot = "bullet_machineg", .cost = kMachinegCost, .ground_interval = kMachinegInterval,
         .air_interval = kMachinegInterval, .at = {{35, 5}, {35, 8}, {37, 5}},
         .pictures = {"sp_nic_fire1", "sp_nic_runfire1", "sp_nic_jumpfire1"}},
        {.name = "CANNON GUN", .shot = "bullet_shell", .cost = kCannonCost, .ground_interval = kCannonInterval,
         .air_interval = kCannonInterval, .post_shot = kSharedPostShot, .at = {{25, 5}, {30, 8}, {27, 5}},
         .pictures = {"sp_nic_fire3", "sp_nic_runfire3", "sp_nic_jumpfire3"}},
        {.name = "DRILL MISSILE", .shot = "nic_drill", .cost = {.need = 8, .spend = 8}, .ground_interval = 19,
         .air_interval = 19, .post_shot = 13, .at = {{11, 8}, {13, 8}, {11, 8}}, .guided = true,
         .pictures = {"sp_nic_fire5", "sp_nic_fire3", "sp_nic_jumpfire5"}},
        {.name = "MINE LAUNCHER", .shot = "mine_generator", .cost = {.need = 7, .spend = 7}, .ground_interval = 18,
         .air_interval = 18, .post_shot = kSharedPostShot, .at = {{28, 5}, {33, 8}, {30, 5}}, .guided = true,
         .pictures = {"sp_nic_fire6", "sp_nic_fire4", "sp_nic_jumpfire6"}},
        {.name = "FLANK GUN", .shot = "flank_generator", .cost = kFlankCost, .ground_interval = 16, .air_interval = 16,
         .post_shot = kSharedPostShot, .at = {{29, 2}, {34, 5}, {31, 2}},
         .pictures = {"sp_nic_fire2", "sp_nic_runfire2", "sp_nic_jumpfire2"}},
        {.name = "FLAME THROWER", .shot = "flame_spray", .cost = kFlameCost, .at = {{31, 6}, {36, 9}, {33, 6}},
         .pictures = {"sp_nic_fire4", "sp_nic_fire6", "sp_nic_jumpfire4"}},
        // Costs half in the air.
        {.name = "IRON STORM", .shot = "nail_storm", .cost = {.need = 2, .spend = 2},
         .air_cost = {.need = 1, .spend = 1},
         .own_air_cost = true, .ground_interval = 2, .air_interval = 2, .at = {{31, 6}, {36, 9}, {33, 6}},
         .pictures = {"sp_nic_fire7", "sp_nic_fire7", "sp_nic_jumpfire7"}},
    }},
    .single = slots({2, 3, 4, 5}),
    .stop_held = slots({6, 7}),
    .stop_post_shot = slots({3, 4}),
};

// In hero index order (`tipo2`).
inline constexpr std::array<const hero_arms*, kHeroCount> kArms{&kElitaArms, &kZetaArms, &kNevaArms, &kOniArms,
                                                                &kNickArms};

// Oni's shuriken: one to the right at +13 and one to the left at -13 whatever his facing, each
// with his muzzle flash one pixel nearer to him; x offsets by stance are not mirrored.
struct two_way_points {
  double right, left, flash_right, flash_left;
};
struct two_way_row {
  two_way_points standing, running, airborne;
  double dy;
  double vel;
};
inline constexpr two_way_row kShuriken{
    .standing = {.right = 25, .left = -25, .flash_right = 24, .flash_left = -24},
    .running = {.right = 30, .left = -20, .flash_right = 29, .flash_left = -19},
    .airborne = {.right = 27, .left = -22, .flash_right = 26, .flash_left = -21},
    .dy = 7,
    .vel = 13,
};

// Every post-shot pose is shorter than its slot's interval, so a post-shot pose never fires a
// second shot by itself; a free slot needs nothing, a paid one needs what it can spend at least
// in part.
static_assert(std::ranges::all_of(kArms, [](const hero_arms* a) {
  return std::ranges::all_of(a->slot, [](const slot_row& s) {
    return s.post_shot < std::max(s.ground_interval, 1) && !s.name.empty() && !s.shot.empty() &&
           (s.free ? s.cost.need == 0 && s.cost.spend == 0 : s.cost.need > 0 && s.cost.spend > 0) &&
           !s.pictures.standing.empty() && !s.pictures.running.empty() && !s.pictures.airborne.empty();
  });
}));
// The basic weapon is free for every hero.
static_assert(std::ranges::all_of(kArms, [](const hero_arms* a) { return a->slot[0].free; }));

}  // namespace game::heroes
