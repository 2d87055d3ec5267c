/*
 * Moves one y value, base, between two ends and draws the credit lines from it. on_step runs a
 * four-state cycle, with switcher counting down the pauses and base itself ending the moves.
 * on_draw places each line at base plus its own offset, so the whole list moves together and no
 * position is kept per line.
 */
#include "game/menus/credits_scroller.hpp"

#include <array>

#include "art/registry.hpp"
#include "game/menus/credits_list.hpp"

namespace game::menus {
namespace {

constexpr int kFirstPause = 70, kPause = 40;
constexpr double kScroll = 2;
constexpr double kCentre = 240;
constexpr double kLineH = 24;  // a line further than this outside the screen is not drawn

int look_font(credit_look l) {
  static const std::array<int, 3> fonts{art::font_id("fnt_credit_title"), art::font_id("fnt_credit_heading"),
                                        art::font_id("fnt_credit_name")};
  return fonts[static_cast<std::size_t>(l)];
}

}  // namespace

void draw_credit::on_create() {
  base = kTop;
  stato = 0;
  switcher = kFirstPause;
}

void draw_credit::on_step() {
  switch (static_cast<state>(stato)) {
    case state::pause_top:
      if (switcher == 0) {
        // The next pause's count is loaded while leaving this one, since the moving states never
        // touch switcher.
        stato = static_cast<int>(state::up), switcher = kPause;
      } else {
        --switcher;
      }
      break;
    case state::up:
      base -= kScroll;
      // From 10 to -940 is 950 px, so at 2 px a step the move takes 475 steps and lands exactly on
      // the end.
      if (base <= kBottom) stato = static_cast<int>(state::pause_bottom);
      break;
    case state::pause_bottom:
      if (switcher == 0) {
        stato = static_cast<int>(state::down), switcher = kPause;
      } else {
        --switcher;
      }
      break;
    case state::down:
      base += kScroll;
      if (base >= kTop) stato = static_cast<int>(state::pause_top);
      break;
  }
}

void draw_credit::on_draw() {
  const credit_names& names = g().cfg.credits;
  const double height = w().view().h;
  for (const credit_line& l : kCreditLines) {
    const double ly = base + l.offset;
    if (ly < -kLineH || ly > height + kLineH) continue;  // off screen: nothing to send
    const std::string_view text = l.name ? std::string_view(l.name(names)) : l.text;
    w().draw_text(look_font(l.look), kCentre, ly, text, eng::halign::center);
  }
}

}  // namespace game::menus
