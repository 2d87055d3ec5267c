/*
 * Every question the shop asks about a kind and item goes through valid_unlock first and then to
 * the row of kUnlockKinds. The row's flag type decides which array of GameState holds the answer
 * and where the text is found. A pair outside the table costs 0, reads as locked, has no text and
 * unlocks nothing.
 */
#include "game/menus/unlock_kinds.hpp"

#include "game/menus/unlock_texts.hpp"

namespace game::menus {
namespace {

const unlock_kind_row& row(int kind) { return kUnlockKinds[static_cast<std::size_t>(kind)]; }

// The flag a kind and item stand for (an int or a const int); valid_unlock first.
template <class State>
auto& flag(State& gs, int kind, int item) {
  // Nick's single item is 0, so his index comes from the row: kind 8, item 0 is character 4, while
  // kind 4, item 3 is character 3.
  const unlock_kind_row& k = row(kind);
  const auto i = static_cast<std::size_t>(item);
  switch (k.sets) {
    case unlock_flag::weapon: return gs.global_unlocked_weapons[static_cast<std::size_t>(k.hero)][i];
    case unlock_flag::turret: return gs.global_turret[i];
    case unlock_flag::hero: return gs.global_characters[kind == kNickKind ? static_cast<std::size_t>(k.hero) : i];
    case unlock_flag::area: break;
  }
  return gs.global_available_level[i];
}

std::string_view weapon_line(int hero, int slot) {
  for (const weapon_text& t : kDialogWeaponTexts)
    if (t.slot == slot && (t.hero == hero || t.hero == kAnyHero)) return t.text;
  return {};
}

}  // namespace

bool valid_unlock(int kind, int item) {
  // The kind is tested first because row() indexes without a check.
  return kind >= 0 && kind < kUnlockKindCount && item >= 0 && item < row(kind).items;
}

double unlock_price(int kind, int item) {
  return valid_unlock(kind, item) ? row(kind).price[static_cast<std::size_t>(item)] : 0;
}

bool unlocked(const GameState& gs, int kind, int item) {
  return valid_unlock(kind, item) && flag(gs, kind, item) != 0;
}

void unlock(GameState& gs, int kind, int item) {
  // Only sets the flag; no price is taken here.
  if (valid_unlock(kind, item)) flag(gs, kind, item) = 1;
}

std::string_view unlock_text(int kind, int item) {
  if (!valid_unlock(kind, item)) return {};
  const unlock_kind_row& k = row(kind);
  switch (k.sets) {
    case unlock_flag::weapon: return weapon_line(k.hero, item);
    case unlock_flag::turret: return kDialogTurretTexts[static_cast<std::size_t>(item)];
    case unlock_flag::hero:
    case unlock_flag::area: break;
  }
  // Free items, and hero 4 under kind 4, match no row and get an empty text.
  for (const item_text& t : kDialogItemTexts)
    if (t.kind == kind && t.item == item) return t.text;
  return {};
}

}  // namespace game::menus
