#pragma once
// The save file: options, credits, unlocks and the best scores of every area, in one sectioned
// text file. Every call reads the file, changes only its own keys and writes it back whole, so
// keys this game does not know survive. A damaged file never stops the game: each value that does
// not read back sane gets its fallback and one line on stderr says so; a folder that cannot be
// written, or a file the storage refuses to use, leaves the game running on its in-memory values
// (the functions return false) and the file as it was.
#include <array>
#include <string>

#include "engine/services.hpp"
#include "game/core/game_state.hpp"

namespace game {

// Offsets hiding the stored numbers: an encoded value is stored as Base64 of the decimal text of
// (value - offset). A family's offset is its multiplier times the entry's index (area index times
// rank for the score table); each hero flag has a constant of its own; credits have none.
// Every save file ever written depends on these numbers: they must never change.
struct save_encoding {
  double score;                             // "level<i>n<j>", times area * rank
  double unlock_level;                      // "level<k>" of "unlock", times k
  std::array<double, kHeroCount> weapons;   // "wepa" .. "wepe", times the slot
  double turret;                            // "turret<k>", times k
  std::array<double, kHeroCount> heroes;    // "char1" .. "char5" of "unlock"
};

inline constexpr save_encoding kSaveEncoding{
    .score = 31,
    .unlock_level = 7,
    .weapons = {11, 13, 17, 19, 23},
    .turret = 29,
    .heroes = {137, 251, 367, 479, 593},
};

// Largest credits or score value kept; a larger stored number is damage and is cut to this.
inline constexpr double kMaxSavedAmount = 999999999;

// At start-up, over the start-up defaults: creates the file on the first launch (no file, or a
// file holding none of the game's keys), otherwise loads every saved global from it. A file that
// lost only its "check"/"init" marker still holds the player's progress: it is loaded and the
// marker written back. Returns false when the file had to be written and could not be, or was
// refused.
bool save_init(GameState& gs, eng::storage_service& storage, const std::string& name);

// Options, credits and every unlock, into the file `gs.SAVE_NAME`.
bool save_process(const GameState& gs, eng::storage_service& storage);

// Every area's best scores and the hero of each.
bool save_score(const GameState& gs, eng::storage_service& storage);

// Credits only.
bool save_money(const GameState& gs, eng::storage_service& storage);

}  // namespace game
