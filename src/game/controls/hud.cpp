/*
 * Draws the stage's icons and credits counter straight from the game state each frame, so nothing
 * here needs updating when a weapon or the money changes. Stage pictures get their place from
 * gui_point and their size from gui_scale, while the menu counter is placed relative to the
 * camera.
 */
#include "game/controls/hud.hpp"

#include <array>
#include <cmath>
#include <string>

#include "art/registry.hpp"
#include "game/core/fitting.hpp"
#include "game/core/icon_sheets.hpp"

namespace game {
namespace {

// Percent of the design width and height.
constexpr double kWeaponP = 93, kWeaponQ = 6;
// The weapon and turret points match the q and w touch regions in draw_buttons.cpp, so move both
// together.
constexpr double kTurretP = 93, kTurretQ = 20;
constexpr double kCreditP = 50, kCreditPicQ = 96.5, kCreditTextQ = 94;
// The menu counter, in play-area pixels from the view's top left.
constexpr double kMenuCreditX = 281, kMenuCreditY = 15;
constexpr eng::rgb kCreditTint{0, 255, 255};


int font_small() {
  static const int f = art::font_id("fnt_small");
  return f;
}

}  // namespace

// Rounds down before the cast, so 12.9 shows as 12 and -0.5 as -1, where the cast alone would give
// 0.
std::string credits_text(double money) { return std::to_string(static_cast<long long>(std::floor(money))); }

void wep_cont::on_draw_screen() {
  static const eng::sprite_id weapon = art::pic("sp_container_weapon"), turret = art::pic("sp_container_turret");
  const GameState& s = gs();
  const double sc = gui_scale(s);
  const gui_pos a = gui_point(s, kWeaponP, kWeaponQ), b = gui_point(s, kTurretP, kTurretQ);
  w().draw_sprite(weapon, 0, a.x, a.y, sc, sc);
  w().draw_sprite(turret, 0, b.x, b.y, sc, sc);
}

void weapon_sel::on_draw_screen() {
  // Filled once, on the first draw, in the order of kWeaponSheets, which tipo2 then indexes.
  static const std::array<eng::sprite_id, kHeroCount> strips = [] {
    std::array<eng::sprite_id, kHeroCount> a{};
    for (std::size_t i = 0; i < a.size(); ++i) a[i] = art::pic(kWeaponSheets[i]);
    return a;
  }();
  const GameState& s = gs();
  // A tipo2 outside 0 to kHeroCount - 1 falls back to the first strip, which keeps the array index
  // in range.
  const std::size_t hero = static_cast<std::size_t>(s.tipo2 >= 0 && s.tipo2 < kHeroCount ? s.tipo2 : 0);
  const gui_pos p = gui_point(s, kWeaponP, kWeaponQ);
  const double sc = gui_scale(s);
  w().draw_sprite(strips[hero], s.weapon, p.x, p.y, sc, sc);
}

// Drawn every frame from `money` itself, after the steps, so a change shows in its own frame.
void score_credit::on_draw_screen() {
  static const eng::sprite_id pic = art::pic("sp_credit");
  const GameState& s = gs();
  const double sc = gui_scale(s);
  const gui_pos p = gui_point(s, kCreditP, kCreditPicQ), t = gui_point(s, kCreditP, kCreditTextQ);
  w().draw_sprite(pic, 0, p.x, p.y, sc, sc);
  w().draw_text(font_small(), t.x, t.y, credits_text(s.money), eng::halign::center, eng::valign::top, sc,
                kCreditTint);
}

void score_credit_menu::on_draw() {
  const eng::camera& v = w().view();
  // Adding the view's corner keeps the counter still on screen when the camera moves. Right
  // alignment makes longer numbers grow to the left.
  w().draw_text(font_small(), v.x + kMenuCreditX, v.y + kMenuCreditY, credits_text(gs().money), eng::halign::right,
                eng::valign::top, 1, kCreditTint);
}

}  // namespace game
