/*
 * The member pointer in its row lets one toggle class read, flip, show and save whichever setting
 * it stands for, while the lamps read the same settings each step.
 */
#include "game/menus/options.hpp"

#include "art/registry.hpp"
#include "game/core/save_file.hpp"
#include "game/menus/menu_music.hpp"

namespace game::menus {
namespace {
constexpr double kLabelBelow = 30;  // the label's top, below the toggle's centre
}  // namespace

void toggle::on_create() {
  sprite_index = art::pic(row_.picture);
  image_speed = 0;
  image_index = gs().*row_.setting;
}

void toggle::on_step() { image_index = gs().*row_.setting; }

void toggle::on_draw() {
  static const int font = art::font_id("font_menu");
  draw_self();
  w().draw_text(font, x, y + kLabelBelow, row_.label, eng::halign::center);
}

void toggle::tapped() {
  int& s = gs().*row_.setting;
  // Any nonzero value counts as on, so a flip leaves 0 or 1.
  s = s ? 0 : 1;
  image_index = s;
  if (row_.music) {
    // The setting is already written here, because keep_menu_music starts nothing while music is
    // off.
    if (s)
      keep_menu_music(w());
    else
      stop_menu_music(w());
  }
  if (auto* st = w().svc().storage) save_process(gs(), *st);
}

void onoff::on_create() {
  sprite_index = art::pic("sp_onoff");
  image_speed = 0;
}

void onoff::on_step() {
  const int on = kind == 2 ? gs().sfx_on : gs().music_on;
  image_index = on ? 0 : 1;
}

}  // namespace game::menus
