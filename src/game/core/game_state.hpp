#pragma once
// The game's flat global state: every value that outlives a screen or that several object types
// share. One value per game, reached through the world, so tests and side-by-side games never
// share globals.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/fields.hpp"
#include "engine/handle.hpp"
#include "engine/real.hpp"

namespace game {

inline constexpr int kAreaCount = 5;
inline constexpr int kRankCount = 5;          // best scores kept per area
inline constexpr int kHeroCount = 5;
inline constexpr int kWeaponSlotCount = 8;
inline constexpr int kTurretKindCount = 8;
inline constexpr int kLoadoutSize = 3;
inline constexpr int kLevelFlagCount = 6;     // one per area plus a stored spare
inline constexpr int kEmptyLoadoutEntry = -1;
inline constexpr std::string_view kSaveName = "kelvanecw.ini";

// The fitting globals start as the menu design drawn 1:1, so anything read before the screen
// fitting runs is a usable layout rather than a division by zero.
inline constexpr double kMenuDesignW = 480;
inline constexpr double kMenuDesignH = 320;
inline constexpr double kPercent = 100;

template <class T, std::size_t Rows, std::size_t Cols>
using grid = std::array<std::array<T, Cols>, Rows>;

struct GameState {
  // Input and controls.
  int KEY_LEFT = 0;
  int KEY_RIGHT = 0;
  int KEY_DOWN = 0;
  int KEY_DDOWN = 0;
  int KEY_JUMP = 0;
  int KEY_ATK = 0;
  int KEY_SWT = 0;
  int KEY_SPECIAL = 0;
  eng::real interface_alpha = 0;
  int global_buttons = 0;
  int right = 0;

  // Hero, loadout and stage.
  eng::handle Hero{};
  int tipo2 = 0;
  int direzione = 1;
  double startX = 0;
  double startY = 0;
  double startVX = 0;
  double startVY = 0;
  int weapon = 0;
  std::array<int, kLoadoutSize> global_available_weapons{};
  int choosen_turret = 0;
  int global_choosen_level = 1;
  int last_room = 0;
  double g_shake = 0;

  // Progress (saved).
  double money = 0;
  std::array<int, kLevelFlagCount> global_available_level{};
  grid<int, kHeroCount, kWeaponSlotCount> global_unlocked_weapons{};
  std::array<int, kTurretKindCount> global_turret{};
  std::array<int, kHeroCount> global_characters{};
  grid<double, kAreaCount, kRankCount> best_score{};
  grid<int, kAreaCount, kRankCount> score_char{};
  int music_on = 0;
  int sfx_on = 0;

  // Screen fitting.
  double scale = 1;
  double offset_x = 0;
  double offset_y = 0;
  double interfacex = kMenuDesignW / kPercent;
  double interfacey = kMenuDesignH / kPercent;
  double wd = 1;
  double ht = 1;
  double disx = kMenuDesignW / 2;
  double disy = kMenuDesignH / 2;
  double standardx = kMenuDesignW;
  double standardy = kMenuDesignH;
  double screen_X = kMenuDesignW;
  double screen_Y = kMenuDesignH;
  double screen_zoom = 1;
  double view_speed = 12;  // kept by set_resolution for the next setting_room_a calls
  int tipo = 0;  // the view screen-anchored objects follow

  std::string SAVE_NAME{kSaveName};

  // The runtime's two shared values: the health of hero and reactor, and the stage score.
  eng::real health = 0;
  double score = 0;
};

// The start-up defaults, set once per launch before the save file is read over them.
void set_startup_defaults(GameState& gs);

// The per-launch values the title sequence resets.
void set_title_values(GameState& gs);

// Every global under its own name, then `health` and `score`.
void visit(GameState& gs, eng::field_visitor& v);

}  // namespace game
