#pragma once
// The main menu's controls: START (press and fade), the three armed buttons to the scores,
// options and community screens, the credits button (a fade to the credits; the Back key closes
// the game while it shows), the leaderboard button and the title picture. BACK on the side
// screens is START's twin, leading home.
#include <array>
#include <string_view>

#include "engine/type_rows.hpp"
#include "game/core/screen_ids.hpp"
#include "game/menus/menu_button.hpp"

namespace game::menus {

struct screen_button_row {
  std::string_view type, picture;
  int target;  // the screen it leads to
};

inline constexpr std::array kPressFadeButtons{
    screen_button_row{.type = "gamestart_button", .picture = "sp_menu_start", .target = level_selection_r},
    screen_button_row{.type = "mainback_button", .picture = "sp_menu_back", .target = main_menu},
};

inline constexpr std::array kArmedButtons{
    screen_button_row{.type = "menu_rank", .picture = "sp_menu_scores", .target = room_score},
    screen_button_row{.type = "menu_option", .picture = "sp_menu_options", .target = room_options},
    screen_button_row{.type = "menu_community", .picture = "sp_menu_community", .target = room_community},
};

class press_fade_row : public press_fade_button {
 public:
  explicit press_fade_row(const screen_button_row& r) : row_(r) {}
  void on_create() override;

 private:
  int target() const override { return row_.target; }
  const screen_button_row& row_;
};

class armed_row : public armed_button {
 public:
  explicit armed_row(const screen_button_row& r) : row_(r) {}
  void on_create() override;

 private:
  int target() const override { return row_.target; }
  const screen_button_row& row_;
};

template <std::size_t I>
using press_fade_of = eng::row_of<press_fade_row, kPressFadeButtons, I>;
template <std::size_t I>
using armed_of = eng::row_of<armed_row, kArmedButtons, I>;

class credits : public menu_button {
 public:
  void on_create() override;
  void on_key_press(eng::key k) override;

 private:
  void tapped() override;
};

// The leaderboards: signs in first when the player is not signed in.
class gcenter : public menu_button {
 public:
  void on_create() override;

 private:
  void tapped() override;
};

class kelvane_pic : public object {
 public:
  void on_create() override;
};

}  // namespace game::menus
