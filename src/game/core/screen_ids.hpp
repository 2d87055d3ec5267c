#pragma once
// The fixed screen indices: fades are told the number of the screen that follows them.

namespace game {

enum screen_index : int {
  splash_screen = 0,
  Elita_screen00 = 1,
  Elita_screen01 = 2,
  Elita_screen02 = 3,
  Elita_screen03 = 4,
  Elita_screen05 = 5,
  title_screen = 6,
  room_logos = 7,
  main_menu = 8,
  room_score = 9,
  level_selection_r = 10,
  tutorial_room = 11,
  room_credits = 12,
  room_options = 13,
  room_community = 14,
  selection_screen = 15,
  kScreenCount = 16
};

inline constexpr int kFirstArea = Elita_screen00;
inline constexpr int kLastArea = Elita_screen05;
constexpr bool is_area(int screen) { return screen >= kFirstArea && screen <= kLastArea; }
constexpr int area_index(int screen) { return screen - kFirstArea; }

}  // namespace game
