/*
 * Gives the menu's buttons their pictures and targets; the press, delay and screen change of the
 * two row classes come from their base classes. The credits and leaderboard buttons act at once on
 * a tap.
 */
#include "game/menus/main_menu.hpp"

#include "art/registry.hpp"
#include "game/core/fade.hpp"
#include "game/core/phone.hpp"

namespace game::menus {
namespace {
constexpr double kIdleSpeed = 0.25;
}  // namespace

void press_fade_row::on_create() {
  press_fade_button::on_create();
  sprite_index = art::pic(row_.picture);
}

void armed_row::on_create() {
  armed_button::on_create();
  sprite_index = art::pic(row_.picture);
}

void credits::on_create() {
  sprite_index = art::pic("sp_menu_credits");
  image_speed = kIdleSpeed;
}

void credits::tapped() { fade_to(w(), room_credits); }

void credits::on_key_press(eng::key k) {
  if (k == eng::key::backspace) g().end_game();
}

void gcenter::on_create() {
  const bool android = w().svc().kind == eng::platform_kind::android;
  sprite_index = art::pic(android ? "sp_gcenter_android" : "sp_gcenter");
  image_speed = kIdleSpeed;
}

void gcenter::tapped() {
  eng::leaderboard_service* board = phone_leaderboard(w());
  if (!board) return;
  // A tap while signed out asks only for the sign-in, so show() waits for a later tap.
  if (!board->signed_in())
    board->sign_in();
  else
    board->show("");
}

void kelvane_pic::on_create() {
  sprite_index = art::pic("sp_kelvane");
  image_speed = 0;
}

}  // namespace game::menus
