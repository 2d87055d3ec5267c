#pragma once
// The options screen's toggles: each shows the frame of its setting and flips it on a touch;
// the change is saved at once, so quitting straight after keeps it. The on/off lamps beside
// music and sound show frame 0 while their setting is on.
#include <array>
#include <string_view>

#include "engine/type_rows.hpp"
#include "game/core/game_state.hpp"
#include "game/menus/menu_button.hpp"

namespace game::menus {

struct toggle_row {
  std::string_view type, picture, label;
  int GameState::*setting;
  bool music;  // turning it off stops the menu music, on starts it
};

inline constexpr std::array kToggles{
    toggle_row{.type = "music_button", .picture = "sp_opt_music", .label = "MUSIC", .setting = &GameState::music_on,
               .music = true},
    toggle_row{.type = "sound_on", .picture = "sp_opt_sound", .label = "SOUND", .setting = &GameState::sfx_on,
               .music = false},
    toggle_row{.type = "R_L", .picture = "sp_opt_hand", .label = "LAYOUT", .setting = &GameState::right, .music = false},
    toggle_row{.type = "joy_on", .picture = "sp_opt_joy", .label = "CONTROLS", .setting = &GameState::global_buttons,
               .music = false},
};

class toggle : public menu_button {
 public:
  explicit toggle(const toggle_row& r) : row_(r) {}
  void on_create() override;
  void on_step() override;
  void on_draw() override;

 private:
  void tapped() override;
  const toggle_row& row_;
};

template <std::size_t I>
using toggle_of = eng::row_of<toggle, kToggles, I>;

class onoff : public object {
 public:
  void on_create() override;
  void on_step() override;
  void fields(eng::field_visitor& v) override { v.field("kind", kind); }
  int kind = 1;  // 1 follows music_on, 2 sfx_on
};

}  // namespace game::menus
