#pragma once
// Which key of the save file holds which global: section, key, how it is stored, the values it
// may take and the text read when it is missing.
#include <string>
#include <string_view>
#include <vector>

#include "game/core/game_state.hpp"

namespace game {

// What a save call writes; a load reads them all.
enum save_group : unsigned {
  kSaveOptions = 1u << 0,
  kSaveMoney = 1u << 1,
  kSaveUnlocks = 1u << 2,
  kSaveScores = 1u << 3,
  kSaveEverything = kSaveOptions | kSaveMoney | kSaveUnlocks | kSaveScores,
};

enum class save_domain {
  flag,    // 0 or 1
  hero,    // hero index 0..4
  amount,  // whole number from 0 to kMaxSavedAmount
};

enum class save_target {
  music_on, sfx_on, global_buttons, right, money,
  global_available_level, global_unlocked_weapons, global_turret, global_characters,
  best_score, score_char,
};

struct save_entry {
  std::string_view section;
  std::string key;
  save_group group;
  bool encoded;  // Base64 of (value - offset); otherwise the plain decimal value
  double offset;
  save_domain domain;
  std::string_view fallback;  // read in place of a missing key, through the same decoding
  save_target target;
  int row = 0, col = 0;  // index into the target's array
};

inline constexpr std::string_view kCheckSection = "check";
inline constexpr std::string_view kInitKey = "init";

// Every key of the file except the "check" marker, in the order a new file lists them.
const std::vector<save_entry>& save_entries();

// Calls f with a reference to the global the entry stores (an int or a double).
template <class State, class F>
void with_global(State& gs, const save_entry& e, F&& f) {
  switch (e.target) {
    case save_target::music_on: f(gs.music_on); return;
    case save_target::sfx_on: f(gs.sfx_on); return;
    case save_target::global_buttons: f(gs.global_buttons); return;
    case save_target::right: f(gs.right); return;
    case save_target::money: f(gs.money); return;
    case save_target::global_available_level: f(gs.global_available_level[e.row]); return;
    case save_target::global_unlocked_weapons: f(gs.global_unlocked_weapons[e.row][e.col]); return;
    case save_target::global_turret: f(gs.global_turret[e.row]); return;
    case save_target::global_characters: f(gs.global_characters[e.row]); return;
    case save_target::best_score: f(gs.best_score[e.row][e.col]); return;
    case save_target::score_char: f(gs.score_char[e.row][e.col]); return;
  }
}

}  // namespace game
