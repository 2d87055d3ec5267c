/*
 * Turns touches into taps on a button's box and provides two kinds of delayed screen change. A
 * touch arrives in device coordinates and is converted to room coordinates before the test; in the
 * two delayed kinds tapped() only starts a countdown, which on_step finishes by going to target().
 * Web pages are opened here too, after a check of the address.
 */
#include "game/menus/menu_button.hpp"

#include <cstdio>

#include "engine/printable.hpp"

namespace game::menus {
namespace {
constexpr double kIdleSpeed = 0.25;  // the buttons' own animation
constexpr double kPressedSpeed = 1;  // once pressed
constexpr int kPressedFrame = 1;
constexpr double kFadePerFrame = 0.1;
}  // namespace

bool menu_button::over(float device_x, float device_y) const {
  if (!has_box()) return false;
  const eng::camera& v = w().view();
  return bbox().contains(v.to_room_x(device_x), v.to_room_y(device_y));
}

void menu_button::on_touch_press(int, float x, float y) {
  if (over(x, y)) tapped();
}

void release_button::on_touch_release(int, float x, float y) {
  const eng::camera& v = w().view();
  if (has_box() && bbox().contains(v.to_room_x(x), v.to_room_y(y))) released();
}

void press_fade_button::on_create() {
  image_index = 0;
  image_speed = kIdleSpeed;
}

void press_fade_button::tapped() {
  transfer = kTransfer;
  image_index = kPressedFrame;
  image_speed = kPressedSpeed;
}

void press_fade_button::on_step() {
  if (transfer <= 0) return;
  --transfer;
  image_alpha -= kFadePerFrame;
  if (transfer == 1) w().goto_screen(target());
}

void armed_button::on_create() {
  image_speed = kIdleSpeed;
  time = kTime;
  stato = 0;
}

void armed_button::tapped() {
  // time serves twice: from creation it counts down a spell in which taps are ignored, and after
  // the accepted tap the delay before the screen changes.
  if (stato != 0 || time != 0) return;
  stato = 1;
  time = kTime;
  image_speed = kPressedSpeed;
}

void armed_button::on_step() {
  if (stato == 0) {
    if (time > 0) --time;
    return;
  }
  if (time == 0) {
    w().goto_screen(target());
    return;
  }
  --time;
}

bool is_web_address(const std::string& url) { return url.starts_with("https://") || url.starts_with("http://"); }

void open_page(eng::world& w, const std::string& url) {
  if (!is_web_address(url)) {
    std::fprintf(stderr, "kelvane: not a web address, not opened: %s\n", eng::printable(url).c_str());
    return;
  }
  if (w.svc().web) w.svc().web->open(url);
}

}  // namespace game::menus
