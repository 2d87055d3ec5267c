#pragma once
// Ids and addresses of the outside services. Safe placeholders by default: a release build sets
// the real ones here, never in game logic.
#include <array>
#include <string>

namespace game {

struct settings {
  std::string ad_unit_id = "ad-unit-placeholder";
  std::array<std::string, 5> board_android{"board-android-1", "board-android-2", "board-android-3",
                                           "board-android-4", "board-android-5"};
  std::array<std::string, 5> board_ios{"board-ios-1", "board-ios-2", "board-ios-3", "board-ios-4", "board-ios-5"};
};

}  // namespace game
