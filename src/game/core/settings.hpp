#pragma once
// Ids, addresses and names the outside world gives the game. Safe placeholders by default: a
// release build sets the real ones here, never in game logic.
#include <array>
#include <string>

namespace game {

// The people and places the credits name, in the order the list shows them.
struct credit_names {
  std::array<std::string, 2> ceo{"Ada Pallwick", "Bram Pallwick"};
  std::string lead_designer = "Corin Vale";
  std::string content_designer = "Dara Okonkwo";
  std::string art_director = "Elio Marsh";
  std::string character_design = "Fen Aldous";
  std::string programmer = "Gita Rao";
  std::string theme_musician = "Hal Brenner";
  std::string sound_support = "Ines Kova";
  std::array<std::string, 2> additional_code{"Jon Tal", "Kira Semo"};
  std::string game_website = "https://example.com/kelvane";
  std::string beta_tester = "Lio Farre";
  std::string thanks_music = "Additional music by Mira Soll";
  std::string thanks_music_site = "https://example.com/mirasoll";
  std::string thanks_organisation = "The Open Arcade Guild";
  std::string thanks_organisation_site = "https://example.org/arcade-guild";
};

// The community screen's pages: the maker's and the game's pages on the social network, the
// forum, and the store pages of the maker's two other games.
struct web_pages {
  std::string maker_social = "https://example.com/pallwick";
  std::string game_social = "https://example.com/kelvane-social";
  std::string forum = "https://example.com/forum";
  std::string promo_a_android = "https://example.com/listing/skyforge";
  std::string promo_a_ios = "https://example.com/appstore/skyforge";
  std::string promo_b_android = "https://example.com/play/tidewright";
};

struct settings {
  std::string ad_unit_id = "ad-unit-placeholder";
  std::array<std::string, 5> board_android{"board-android-1", "board-android-2", "board-android-3",
                                           "board-android-4", "board-android-5"};
  std::array<std::string, 5> board_ios{"board-ios-1", "board-ios-2", "board-ios-3", "board-ios-4", "board-ios-5"};
  web_pages pages;
  credit_names credits;
};

}  // namespace game
