/*
 * Keeps one number, the area shown, which the arrows change and both drawing and touch read
 * through wrap_area, so each lookup in the score, picture and leaderboard tables uses a wrapped
 * index. Drawing lays the preview under the board's picture, then puts the scores and hero icons
 * on top.
 */
#include "game/menus/scoreboard.hpp"

#include <array>
#include <charconv>
#include <string_view>

#include "art/registry.hpp"
#include "game/core/phone.hpp"
#include "game/menus/menu_pictures.hpp"

namespace game::menus {
namespace {

constexpr double kPreviewScale = 0.3;
constexpr double kPreviewY = 38;
constexpr double kPreviewShift = -2;   // from the board's middle
constexpr double kScoreShift = 105;    // right edge of the scores, from the board's middle
constexpr double kScoreTop = 79;       // first score, below the board's top
constexpr double kIconShift = 110;     // hero icons, from the board's left
constexpr double kIconTop = 65;
constexpr double kRowStep = 40;
constexpr eng::rgb kCyan{0, 255, 255};
constexpr double kArrowSpeed = 0.5;

// The second remainder brings negatives into range: with five areas, -1 % 5 is -1, plus 5 is 4,
// and 5 wraps to 0.
int wrap_area(int i) { return (i % kAreaCount + kAreaCount) % kAreaCount; }

template <std::size_t N>
std::array<eng::sprite_id, N> pictures(const std::array<std::string_view, N>& names) {
  std::array<eng::sprite_id, N> ids{};
  for (std::size_t i = 0; i < N; ++i) ids[i] = art::pic(names[i]);
  return ids;
}

}  // namespace

void scoreboard::on_create() {
  sprite_index = art::pic("sp_score_board");
  image_speed = 0;
  image_index = 0;
  room_index = wrap_area(gs().last_room);
}

void scoreboard::on_draw() {
  static const auto previews = pictures(kAreaPreviews);
  static const auto icons = pictures(kHeroIcons);
  static const int big = art::font_id("font_big");
  const auto& m = w().sprites()[static_cast<std::size_t>(sprite_index)];
  // x0 and y0 are the board's top left corner, its position less the sprite's origin.
  const double x0 = x - m.ox, y0 = y - m.oy, mid = x0 + m.w / 2.0;
  const auto area = static_cast<std::size_t>(wrap_area(room_index));
  // Drawn before draw_self so that the board's picture lies over it.
  w().draw_sprite(previews[area], 0, mid + kPreviewShift, kPreviewY, kPreviewScale, kPreviewScale);
  draw_self();
  for (std::size_t i = 0; i < static_cast<std::size_t>(kRankCount); ++i) {
    const double row = kRowStep * static_cast<double>(i);
    std::array<char, 24> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(),
                                   static_cast<long long>(gs().best_score[area][i])).ptr;
    // to_chars writes no terminating zero, so the length comes from the end it returns; 24
    // characters are enough for the longest 64-bit number with its sign, 20.
    const std::string_view score(digits.data(), static_cast<std::size_t>(end - digits.data()));
    w().draw_text(big, mid + kScoreShift, y0 + kScoreTop + row, score, eng::halign::right, eng::valign::top, 1, kCyan);
    const int hero = gs().score_char[area][i];
    // A hero number out of range leaves the row without an icon.
    if (hero >= 0 && hero < kHeroCount)
      w().draw_sprite(icons[static_cast<std::size_t>(hero)], 0, x0 + kIconShift, kIconTop + row);
  }
}

void scoreboard::tapped() {
  eng::leaderboard_service* board = phone_leaderboard(w());
  if (!board || !board->available()) return;
  const auto area = static_cast<std::size_t>(wrap_area(room_index));
  // Every platform other than iOS uses the Android list.
  const auto& ids = w().svc().kind == eng::platform_kind::ios ? g().cfg.board_ios : g().cfg.board_android;
  board->show(ids[area]);
}

template <int Dir>
void area_arrow<Dir>::on_create() {
  sprite_index = art::pic(Dir < 0 ? "sp_arrow_left" : "sp_arrow_right");
  image_speed = kArrowSpeed;
}

template <int Dir>
void area_arrow<Dir>::tapped() {
  w().each_of<scoreboard>([](scoreboard& b) { b.room_index = wrap_area(b.room_index + Dir); });
}

// The member bodies are in this file, so each direction used elsewhere has to be instantiated
// here.
template class area_arrow<-1>;
template class area_arrow<1>;

}  // namespace game::menus
