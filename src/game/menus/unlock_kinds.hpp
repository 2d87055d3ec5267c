#pragma once
// What the shop sells: each unlock kind names the flag that YES sets, the picture the dialog
// shows and the price of every item. Kinds 6 and 7 are Oni's and Nick's weapons (heroes 3 and 4),
// and Nick himself is kind 8 with item 0, the only item 0 that is not free.
#include <array>
#include <cstddef>
#include <string_view>

#include "game/core/game_state.hpp"

namespace game::menus {

enum class unlock_flag { weapon, turret, hero, area };

inline constexpr int kNoFrame = -1;  // the picture's frame is the item

struct unlock_kind_row {
  unlock_flag sets;
  int hero = 0;  // weapons: whose; kind 8: the hero it unlocks
  std::string_view picture;  // empty: none
  int frame = kNoFrame;
  int items = 0;  // the items it offers, from 0
  std::array<double, kWeaponSlotCount> price{};
};

inline constexpr int kUnlockKindCount = 9;
inline constexpr int kHeroKind = 4;
inline constexpr int kAreaKind = 5;
inline constexpr int kTurretKind = 3;
inline constexpr int kNickKind = 8;

inline constexpr std::array<unlock_kind_row, kUnlockKindCount> kUnlockKinds{{
    {.sets = unlock_flag::weapon, .hero = 0, .picture = "sp_unlock_Elika", .items = kWeaponSlotCount,
     .price = {0, 900, 1200, 4500, 3000, 2000, 2000, 6500}},
    {.sets = unlock_flag::weapon, .hero = 1, .picture = "sp_unlock_Zeta", .items = kWeaponSlotCount,
     .price = {0, 900, 1200, 2500, 7000, 2000, 2000, 3500}},
    {.sets = unlock_flag::weapon, .hero = 2, .picture = "sp_unlock_Neva", .items = kWeaponSlotCount,
     .price = {0, 900, 1200, 4000, 3500, 2000, 2000, 6000}},
    {.sets = unlock_flag::turret, .picture = "sp_unlock_turret", .items = kTurretKindCount,
     .price = {0, 600, 1600, 2200, 2000, 7000, 3000, 900}},
    // Nick is offered as kind 8; his entry here only keeps the row whole, at his price.
    {.sets = unlock_flag::hero, .picture = "sp_unlock_char", .items = kHeroCount,
     .price = {0, 10000, 10000, 10000, 10000}},
    {.sets = unlock_flag::area, .picture = "", .items = kAreaCount, .price = {0, 1000, 2000, 4000, 5000}},
    {.sets = unlock_flag::weapon, .hero = 3, .picture = "sp_unlock_oni", .items = kWeaponSlotCount,
     .price = {0, 900, 1200, 7000, 4000, 2000, 2000, 8500}},
    {.sets = unlock_flag::weapon, .hero = 4, .picture = "sp_unlock_nick", .items = kWeaponSlotCount,
     .price = {0, 900, 1200, 3000, 4500, 2000, 2000, 6500}},
    {.sets = unlock_flag::hero, .hero = 4, .picture = "sp_unlock_char", .frame = 4, .items = 1, .price = {10000}},
}};

// The unlock kind of a hero's weapons.
inline constexpr std::array<int, kHeroCount> kWeaponKindOfHero{0, 1, 2, 6, 7};

static_assert([] {
  for (std::size_t h = 0; h < kWeaponKindOfHero.size(); ++h) {
    const unlock_kind_row& k = kUnlockKinds[static_cast<std::size_t>(kWeaponKindOfHero[h])];
    if (k.sets != unlock_flag::weapon || k.hero != static_cast<int>(h) || k.price[0] != 0) return false;
  }
  return kUnlockKinds[kNickKind].price[0] > 0;
}());

bool valid_unlock(int kind, int item);
// 0 for anything the shop does not sell.
double unlock_price(int kind, int item);
bool unlocked(const GameState& gs, int kind, int item);
void unlock(GameState& gs, int kind, int item);
// The dialog's text; empty for anything without one.
std::string_view unlock_text(int kind, int item);

}  // namespace game::menus
