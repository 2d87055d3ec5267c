/*
 * Builds the table that ties the keys of the save file to the game's globals. The add functions
 * append rows to one vector in file order, and each row carries all that is needed to encode,
 * check and store its value, so loading and saving can walk the same list. The list is built on
 * the first request and stays constant afterwards.
 */
#include "game/core/save_entries.hpp"

#include <array>

#include "game/core/save_file.hpp"

namespace game {
namespace {

constexpr std::string_view kOptions = "options";
constexpr std::string_view kScore = "score";
constexpr std::string_view kUnlock = "unlock";
constexpr std::array<std::string_view, kHeroCount> kWeaponFamilies = {"wepa", "wepb", "wepc", "wepd", "wepe"};

// Texts read for missing keys.
constexpr std::string_view kOptionFallback = "1";
constexpr std::string_view kMoneyFallback = "500";
constexpr std::string_view kLockedFallback = "0";
// A hero flag's fallback also gets its offset added: "char1" gives 1 + 137 = 138, which is no
// flag, so the loader ends up taking the 1 spelled here.
constexpr std::string_view kUnlockedFallback = "1";
constexpr std::string_view kScoreFallback = "0";
constexpr std::string_view kHeroOfScoreFallback = "0";
constexpr int kHeroesUnlockedByFallback = 2;  // "char1" and "char2"

struct option_key {
  std::string_view key;
  save_target target;
};
// The key texts differ from the globals they fill. Renaming one makes existing files read as if
// that key were missing.
constexpr std::array<option_key, 4> kOptionKeys = {{
    {"music", save_target::music_on},
    {"sfx", save_target::sfx_on},
    {"joy1", save_target::global_buttons},
    {"joy2", save_target::right},
}};

std::string numbered(std::string_view prefix, int n) { return std::string(prefix) + std::to_string(n); }

void add_options(std::vector<save_entry>& out) {
  for (const option_key& o : kOptionKeys)
    out.push_back({kOptions, std::string(o.key), kSaveOptions, false, 0, save_domain::flag, kOptionFallback, o.target});
}

void add_money(std::vector<save_entry>& out) {
  out.push_back({kScore, "money", kSaveMoney, true, 0, save_domain::amount, kMoneyFallback, save_target::money});
}

// Offsets grow with the index, so index 0 has offset 0, while slot 1 of "wepb" has 13 * 1 = 13.
void add_unlocks(std::vector<save_entry>& out) {
  for (int k = 0; k < kLevelFlagCount; ++k)
    out.push_back({kUnlock, numbered("level", k), kSaveUnlocks, true, kSaveEncoding.unlock_level * k,
                   save_domain::flag, kLockedFallback, save_target::global_available_level, k});
  for (int h = 0; h < kHeroCount; ++h)
    for (int s = 0; s < kWeaponSlotCount; ++s)
      out.push_back({kUnlock, numbered(kWeaponFamilies[h], s), kSaveUnlocks, true,
                     kSaveEncoding.weapons[h] * s, save_domain::flag, kLockedFallback,
                     save_target::global_unlocked_weapons, h, s});
  for (int k = 0; k < kTurretKindCount; ++k)
    out.push_back({kUnlock, numbered("turret", k), kSaveUnlocks, true, kSaveEncoding.turret * k,
                   save_domain::flag, kLockedFallback, save_target::global_turret, k});
  // Hero keys count from 1 but the array from 0: h = 2 becomes "char3" with offset 367, and is
  // locked by default.
  for (int h = 0; h < kHeroCount; ++h)
    out.push_back({kUnlock, numbered("char", h + 1), kSaveUnlocks, true, kSaveEncoding.heroes[h],
                   save_domain::flag, h < kHeroesUnlockedByFallback ? kUnlockedFallback : kLockedFallback,
                   save_target::global_characters, h});
}

void add_scores(std::vector<save_entry>& out) {
  for (int a = 0; a < kAreaCount; ++a)
    for (int r = 0; r < kRankCount; ++r)
      out.push_back({kScore, numbered("level", a) + "n" + std::to_string(r), kSaveScores, true,
                     kSaveEncoding.score * a * r, save_domain::amount, kScoreFallback, save_target::best_score,
                     a, r});
  // These keys count area and rank from 1, while the score keys above count from 0: area 4, rank 0
  // is "char51" here and "level4n0" there. The hero index is stored as plain decimal, so its
  // offset is 0.
  for (int a = 0; a < kAreaCount; ++a)
    for (int r = 0; r < kRankCount; ++r)
      out.push_back({kScore, numbered("char", a + 1) + std::to_string(r + 1), kSaveScores, false, 0,
                     save_domain::hero, kHeroOfScoreFallback, save_target::score_char, a, r});
}

std::vector<save_entry> make_entries() {
  std::vector<save_entry> out;
  add_options(out);
  add_money(out);
  add_unlocks(out);
  add_scores(out);
  return out;
}

}  // namespace

const std::vector<save_entry>& save_entries() {
  static const std::vector<save_entry> entries = make_entries();
  return entries;
}

}  // namespace game
