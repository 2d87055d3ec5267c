/*
 * Builds each menu screen from constant tables: place walks a table in order and creates one
 * object per row from its type name and position. Around that call the start functions do the work
 * that belongs to the moment of entry, such as saving credits, asking for adverts, keeping the
 * music going, or creating objects that need a field set afterwards. The hero selection has a
 * short table and creates the rest of its controls in code, the weapon and turret icons on grids.
 */
#include "game/menus/menu_screens.hpp"

#include <array>
#include <span>
#include <string_view>

#include "game/core/fade.hpp"
#include "game/core/game_world.hpp"
#include "game/core/phone.hpp"
#include "game/core/save_file.hpp"
#include "game/core/screens.hpp"
#include "game/menus/hero_selection.hpp"
#include "game/menus/loadout.hpp"
#include "game/menus/menu_heading.hpp"
#include "game/menus/menu_music.hpp"
#include "game/menus/options.hpp"

namespace game::menus {
namespace {

// One control of a screen's layout, at its place in the 480 × 320 design.
struct placed {
  // Matched as text when the screen starts, so the compiler can't catch a misspelt name.
  std::string_view type;
  double x, y;
};

constexpr placed kBackdrop{.type = "bg_slide_menu", .x = 0, .y = 0};
constexpr placed kBack{.type = "mainback_button", .x = 56, .y = 296};

constexpr std::array kMainMenu{
    kBackdrop,
    placed{.type = "kelvane_pic", .x = 240, .y = 64},
    placed{.type = "gamestart_button", .x = 240, .y = 150},
    placed{.type = "menu_rank", .x = 100, .y = 214},
    placed{.type = "menu_option", .x = 240, .y = 214},
    placed{.type = "menu_community", .x = 380, .y = 214},
    placed{.type = "credits", .x = 404, .y = 286},
    placed{.type = "gcenter", .x = 52, .y = 282},
};

// The two arrows stand 188 pixels either side of the middle: 240 - 188 = 52 and 240 + 188 = 428.
constexpr std::array kScores{
    kBackdrop,
    placed{.type = "scoreboard", .x = 90, .y = 0},
    placed{.type = "butt2_left", .x = 52, .y = 40},
    placed{.type = "butt2_right", .x = 428, .y = 40},
    kBack,
};

constexpr std::array kOptions{
    kBackdrop,
    placed{.type = "music_button", .x = 90, .y = 120},
    placed{.type = "sound_on", .x = 190, .y = 120},
    placed{.type = "R_L", .x = 290, .y = 120},
    placed{.type = "joy_on", .x = 390, .y = 120},
    kBack,
};

// The lamps beside music and sound, with the setting each follows.
struct lamp {
  double x, y;
  int kind;
};
// Each lamp shares its x with a toggle in kOptions, 80 pixels lower (120 + 80 = 200), so a toggle
// and its lamp have to be moved together.
constexpr std::array kLamps{lamp{.x = 90, .y = 200, .kind = 1}, lamp{.x = 190, .y = 200, .kind = 2}};

constexpr std::array kTutorial{
    kBackdrop,
    placed{.type = "tut_bottom", .x = 20, .y = 150},
    placed{.type = "icon_tutorial", .x = 362, .y = 84},
    placed{.type = "left_tutorial", .x = 292, .y = 84},
    placed{.type = "right_tutorial", .x = 432, .y = 84},
    placed{.type = "back_tut", .x = 56, .y = 24},
};

constexpr std::array kCredits{
    kBackdrop,
    placed{.type = "draw_credit", .x = 0, .y = 0},
    kBack,
};

constexpr std::array kCommunity{
    kBackdrop,
    placed{.type = "comm", .x = 110, .y = 120},
    placed{.type = "menu_FB", .x = 240, .y = 120},
    placed{.type = "forum", .x = 370, .y = 120},
    placed{.type = "banner_promo_a", .x = 126, .y = 214},
    placed{.type = "banner_promo_b", .x = 354, .y = 214},
    kBack,
};

constexpr placed kBackOne{.type = "back_b", .x = 10, .y = 20};

constexpr std::array kAreaSelection{
    kBackdrop,
    placed{.type = "starting_game", .x = 240, .y = 44},
    placed{.type = "select_level", .x = 240, .y = 150},
    placed{.type = "butt_left", .x = 84, .y = 150},
    placed{.type = "butt_right", .x = 396, .y = 150},
    placed{.type = "level_selected", .x = 240, .y = 262},
    kBackOne,
    placed{.type = "go_tutorial", .x = 415, .y = 296},
};

// What the hero selection's layout holds; its controls are created by its start-up code, in order.
constexpr std::array kSelectionLayout{
    placed{.type = "select_back", .x = 0, .y = 0},
    placed{.type = "char_sel", .x = 380, .y = 215},
};
constexpr placed kStart{.type = "start_b", .x = 341, .y = 20};

constexpr double kHeadingY = 14;

void place(eng::world& w, std::span<const placed> layout) {
  for (const placed& p : layout) create_named(w, p.type, p.x, p.y);
}

// The text is copied into the object's string, and 240 is the middle of the 480-wide design, since
// the heading is drawn centred on its x.
void heading(eng::world& w, const char* text) { w.create<menu_heading>(240, kHeadingY)->text = text; }

// With no storage service nothing is written, and the screen still opens.
void save_credits(eng::world& w) {
  if (auto* st = w.svc().storage) save_money(G(w).gs, *st);
}

}  // namespace

void logos_start(eng::world& w) {
  if (auto* ads = phone_adverts(w)) ads->load();
  create_named(w, "menu_begin", 0, 0);
}

void main_menu_start(eng::world& w) {
  if (auto* ads = phone_adverts(w)) ads->load();  // 1
  save_credits(w);                                 // 2
  keep_menu_music(w);                              // 3
  place(w, kMainMenu);
}

// A stage may leave its loops behind (an alarm, a flame thrower): whatever `music_on` says,
// arriving without the menu music silences them, and the menu music starts only with music on.
void score_start(eng::world& w) {
  if (auto* ads = phone_adverts(w)) ads->show();
  save_credits(w);
  if (!menu_music_playing(w)) {
    // The order matters: stop_all after keep_menu_music would silence the music just started. When
    // the menu music is already playing, nothing is stopped and it carries on without a break.
    w.sound().stop_all();
    keep_menu_music(w);
  }
  place(w, kScores);
}

void options_start(eng::world& w) {
  place(w, kOptions);
  // kind is assigned once create has returned, in time for onoff's on_step, which is where it is
  // read.
  for (const lamp& l : kLamps) w.create<onoff>(l.x, l.y)->kind = l.kind;
  heading(w, "OPTIONS");
}

void tutorial_start(eng::world& w) {
  place(w, kTutorial);
  heading(w, "TUTORIAL");
  w.create<fade_in_obj>(w.view().x, w.view().y);
}

void credits_start(eng::world& w) { place(w, kCredits); }

void level_selection_start(eng::world& w) {
  place(w, kAreaSelection);
  w.create<fade_in_obj>(w.view().x, w.view().y);
}

void selection_start(eng::world& w) {
  place(w, kSelectionLayout);
  if (auto* ads = phone_adverts(w)) ads->show();   // 1
  w.create<fade_in_obj>(w.view().x, w.view().y);   // 2
  create_named(w, kStart.type, kStart.x, kStart.y);  // 3
  for (const hero_icon_row& h : kHeroChoose) create_named(w, h.type, h.x, kHeroIconY);
  create_named(w, kBackOne.type, kBackOne.x, kBackOne.y);
  for (int k = 0; k < kWeaponSlotCount; ++k) {
    // Fills the grid left to right, four to a row: k = 5 gives column 5 % 4 = 1 and row 5 / 4 = 1.
    // A larger slot count needs kWeaponRowsY to have an entry for each started group of four.
    const auto col = static_cast<std::size_t>(k % 4), row = static_cast<std::size_t>(k / 4);
    auto* i = w.create<menu_icon_weapons>(kGridX[col], kWeaponRowsY[row]);
    // kind is the slot number, and valx and valy repeat the icon's starting place.
    i->kind = k, i->valx = kGridX[col], i->valy = kWeaponRowsY[row];
  }
  for (int k = 0; k < kTurretKindCount; ++k) {
    const auto col = static_cast<std::size_t>(k % 4), row = static_cast<std::size_t>(k / 4);
    // The turrets share the weapons' four columns and differ in their rows.
    auto* i = w.create<menu_icon_turret>(kGridX[col], kTurretRowsY[row]);
    i->kind = k, i->valx = kGridX[col], i->valy = kTurretRowsY[row];
  }
  w.create<menu_over_weapon>(0, 0);
  w.create<menu_over_turret>(0, 0);
}

void community_start(eng::world& w) {
  // Coming from a screen where the music already plays, this changes nothing.
  keep_menu_music(w);
  place(w, kCommunity);
  heading(w, "COMMUNITY");
}

}  // namespace game::menus
