/*
 * Fills the global state from two constant tables and walks it field by field for a visitor.
 * set_startup_defaults writes progress, options and loadout, while set_title_values writes the key
 * flags, hero values and start position; the two touch no common field, so neither undoes the
 * other. visit passes the members of the same GameState under fixed string names, in four groups
 * followed by three single values, so a new global needs its own line there before a visitor sees
 * it.
 */
#include "game/core/game_state.hpp"
#include "game/core/rules.hpp"

#include <span>

namespace game {
namespace {

struct startup_table {
  double g_shake;
  int last_room;
  int global_buttons;
  int right;
  int choosen_turret;
  int tipo;
  double money;
  int music_on;
  int sfx_on;
  std::array<double, kRankCount> best_score_by_rank;  // the same for every area
  grid<int, kAreaCount, kRankCount> score_char;
  std::array<int, kLevelFlagCount> global_available_level;
  int basic_weapon_slot;  // the one slot every hero owns from the start
  std::array<int, kTurretKindCount> global_turret;
  std::array<int, kHeroCount> global_characters;
};

// The designators must keep the member order of startup_table, or the table does not compile. In
// score_char a row is an area and a column a rank, so score_char[2][0] starts at 3; the doubled
// outer braces are for std::array and the plain array inside it.
constexpr startup_table kStartup{
    .g_shake = 0,
    .last_room = 0,
    .global_buttons = 1,
    .right = 1,
    .choosen_turret = 0,
    .tipo = 0,
    .money = 1000,
    .music_on = 1,
    .sfx_on = 1,
    .best_score_by_rank = {1000, 500, 300, 250, 100},
    .score_char = {{
        {0, 1, 2, 3, 1},
        {1, 2, 0, 0, 1},
        {3, 0, 1, 2, 0},
        {2, 0, 1, 0, 1},
        {3, 1, 0, 0, 2},
    }},
    .global_available_level = {1, 0, 0, 0, 0, 0},
    .basic_weapon_slot = 0,
    .global_turret = {1, 0, 0, 0, 0, 0, 0, 0},
    .global_characters = {1, 1, 0, 0, 0},
};

struct title_table {
  double health;
  int direzione;
  double interface_alpha;
  double screen_zoom;
  double startX, startY, startVX, startVY;
  int tipo2;
};

constexpr title_table kTitle{
    .health = kFullHealth,
    .direzione = 1,
    .interface_alpha = 0.6,
    .screen_zoom = 1,
    .startX = 96,
    .startY = 216,
    .startVX = 0,
    .startVY = 0,
    .tipo2 = 0,
};

template <class T, std::size_t Rows, std::size_t Cols>
void visit_grid(eng::field_visitor& v, const char* name, grid<T, Rows, Cols>& g) {
  // Rows of std::array are laid out back to back; the visitor wants one row-major block.
  static_assert(sizeof(g) == sizeof(T) * Rows * Cols);
  // Element [r][c] lands at r × Cols + c, so score_char[1][2] is entry 7 of 25. The pointer comes
  // from the first row but stands for all the rows, which is why the size check above has to hold.
  v.field(name, g.front().data(), static_cast<int>(Rows), static_cast<int>(Cols));
}

void visit_controls(GameState& gs, eng::field_visitor& v) {
  v.field("KEY_LEFT", gs.KEY_LEFT);
  v.field("KEY_RIGHT", gs.KEY_RIGHT);
  v.field("KEY_DOWN", gs.KEY_DOWN);
  v.field("KEY_DDOWN", gs.KEY_DDOWN);
  v.field("KEY_JUMP", gs.KEY_JUMP);
  v.field("KEY_ATK", gs.KEY_ATK);
  v.field("KEY_SWT", gs.KEY_SWT);
  v.field("KEY_SPECIAL", gs.KEY_SPECIAL);
  v.field("interface_alpha", gs.interface_alpha);
  v.field("global_buttons", gs.global_buttons);
  v.field("right", gs.right);
}

void visit_stage(GameState& gs, eng::field_visitor& v) {
  v.field("Hero", gs.Hero);
  v.field("tipo2", gs.tipo2);
  v.field("direzione", gs.direzione);
  v.field("startX", gs.startX);
  v.field("startY", gs.startY);
  v.field("startVX", gs.startVX);
  v.field("startVY", gs.startVY);
  v.field("weapon", gs.weapon);
  v.field("global_available_weapons", std::span<int>(gs.global_available_weapons));
  v.field("choosen_turret", gs.choosen_turret);
  v.field("global_choosen_level", gs.global_choosen_level);
  v.field("last_room", gs.last_room);
  v.field("g_shake", gs.g_shake);
}

void visit_progress(GameState& gs, eng::field_visitor& v) {
  v.field("money", gs.money);
  v.field("global_available_level", std::span<int>(gs.global_available_level));
  visit_grid(v, "global_unlocked_weapons", gs.global_unlocked_weapons);
  v.field("global_turret", std::span<int>(gs.global_turret));
  v.field("global_characters", std::span<int>(gs.global_characters));
  visit_grid(v, "best_score", gs.best_score);
  visit_grid(v, "score_char", gs.score_char);
  v.field("music_on", gs.music_on);
  v.field("sfx_on", gs.sfx_on);
}

void visit_fitting(GameState& gs, eng::field_visitor& v) {
  // The derived values go out beside the sizes they come from, and nothing here recomputes them;
  // set_resolution is what brings scale and the offsets back in line with screen_X and standardx.
  v.field("scale", gs.scale);
  v.field("offset_x", gs.offset_x);
  v.field("offset_y", gs.offset_y);
  v.field("interfacex", gs.interfacex);
  v.field("interfacey", gs.interfacey);
  v.field("wd", gs.wd);
  v.field("ht", gs.ht);
  v.field("disx", gs.disx);
  v.field("disy", gs.disy);
  v.field("standardx", gs.standardx);
  v.field("standardy", gs.standardy);
  v.field("screen_X", gs.screen_X);
  v.field("screen_Y", gs.screen_Y);
  v.field("screen_zoom", gs.screen_zoom);
  v.field("tipo", gs.tipo);
}

}  // namespace

void set_startup_defaults(GameState& gs) {
  gs.g_shake = kStartup.g_shake;
  gs.last_room = kStartup.last_room;
  gs.global_available_weapons.fill(kEmptyLoadoutEntry);
  gs.global_buttons = kStartup.global_buttons;
  gs.right = kStartup.right;
  gs.choosen_turret = kStartup.choosen_turret;
  gs.tipo = kStartup.tipo;
  // Each area gets its own copy of the five scores, so best_score[0][1] and best_score[3][1] both
  // start at 500 and can then change separately.
  for (auto& area : gs.best_score) area = kStartup.best_score_by_rank;
  gs.score_char = kStartup.score_char;
  gs.global_available_level = kStartup.global_available_level;
  // Clearing the row first drops any unlocks already in it, so each hero ends with 1, 0, 0, 0, 0,
  // 0, 0, 0 even on a used state.
  for (auto& hero : gs.global_unlocked_weapons) {
    hero.fill(0);
    hero[kStartup.basic_weapon_slot] = 1;
  }
  gs.global_turret = kStartup.global_turret;
  gs.global_characters = kStartup.global_characters;
  gs.money = kStartup.money;
  gs.music_on = kStartup.music_on;
  gs.sfx_on = kStartup.sfx_on;
}

// Clearing the eight key flags and the Hero handle keeps a held key or an old hero from carrying
// over. Score, money, unlocks and the loadout stay as they are.
void set_title_values(GameState& gs) {
  gs.KEY_LEFT = gs.KEY_RIGHT = gs.KEY_DOWN = gs.KEY_DDOWN = 0;
  gs.KEY_JUMP = gs.KEY_ATK = gs.KEY_SWT = gs.KEY_SPECIAL = 0;
  gs.Hero = eng::no_handle;
  gs.health = kTitle.health;
  gs.direzione = kTitle.direzione;
  gs.interface_alpha = kTitle.interface_alpha;
  gs.screen_zoom = kTitle.screen_zoom;
  gs.startX = kTitle.startX;
  gs.startY = kTitle.startY;
  gs.startVX = kTitle.startVX;
  gs.startVY = kTitle.startVY;
  gs.tipo2 = kTitle.tipo2;
}

void visit(GameState& gs, eng::field_visitor& v) {
  visit_controls(gs, v);
  visit_stage(gs, v);
  visit_progress(gs, v);
  visit_fitting(gs, v);
  v.field("SAVE_NAME", gs.SAVE_NAME);
  v.field("health", gs.health);
  v.field("score", gs.score);
}

}  // namespace game
