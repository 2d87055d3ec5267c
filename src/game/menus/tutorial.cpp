/*
 * The panel's stato is the page number the tutorial's objects share: the arrows change it, the
 * panel draws that page and the icon copies it as its frame. The wrapped text is kept between
 * draws. BACK and the button that opens the tutorial change screens through fade_to.
 */
#include "game/menus/tutorial.hpp"

#include "art/registry.hpp"
#include "game/core/fade.hpp"
#include "game/core/save_file.hpp"
#include "game/core/screen_ids.hpp"
#include "game/menus/text_wrap.hpp"
#include "game/menus/tutorial_pages.hpp"

namespace game::menus {
namespace {

constexpr double kIdleSpeed = 0.25;
constexpr double kHeadingX = 8, kHeadingY = 5;
constexpr double kTextX = 8, kTextY = 45;
constexpr double kPictureX = 28, kPictureY = 50;
constexpr eng::rgb kCyan{0, 255, 255};
constexpr int kPages = static_cast<int>(kTutorialPages.size());

// With eleven pages, turning back from 0 gives (-1 + 11) % 11 = 10, and forward from 10 gives 0.
int wrap_page(int p) { return (p % kPages + kPages) % kPages; }

}  // namespace

void tut_bottom::on_create() {
  sprite_index = art::pic("sp_tut_bottom");
  image_speed = 0;
  stato = 0;
}

void tut_bottom::on_draw() {
  static const int font = art::font_id("font_tutorial");
  draw_self();
  const int page = wrap_page(stato);
  const tutorial_page& p = kTutorialPages[static_cast<std::size_t>(page)];
  // text_page_ starts at -1, which is no page, so the first draw wraps too; later draws wrap again
  // after a page change.
  if (page != text_page_) text_ = wrap_text(font, p.text, p.wrap), text_page_ = page;
  w().draw_text(font, x + kHeadingX, y + kHeadingY, p.heading, eng::halign::left, eng::valign::top, big, kCyan);
  w().draw_text(font, x + kTextX, y + kTextY, text_, eng::halign::left, eng::valign::top, small);
  if (!p.picture.empty()) w().draw_sprite(art::pic(p.picture), 0, kPictureX, kPictureY);
}

void icon_tutorial::on_create() {
  sprite_index = art::pic("sp_tut_icons");
  image_speed = 0;
}

void icon_tutorial::on_step() {
  // Frame n has to be the icon of page n; without a panel the last frame stays.
  if (const tut_bottom* page = w().first_of<tut_bottom>()) image_index = page->stato;
}

template <int Dir>
void turn_page<Dir>::on_create() {
  sprite_index = art::pic(Dir < 0 ? "sp_tut_left" : "sp_tut_right");
  image_speed = kIdleSpeed;
}

template <int Dir>
void turn_page<Dir>::tapped() {
  w().each_of<tut_bottom>([](tut_bottom& p) { p.stato = wrap_page(p.stato + Dir); });
}

template class turn_page<-1>;
template class turn_page<1>;

void back_tut::on_create() {
  sprite_index = art::pic("sp_tut_back");
  image_speed = 0;
}

void back_tut::released() {
  fade_to(w(), level_selection_r);
  // Without storage the screen is left with nothing written.
  if (auto* st = w().svc().storage) save_process(gs(), *st);
}

void go_tutorial::on_create() {
  sprite_index = art::pic("sp_go_tutorial");
  image_speed = kIdleSpeed;
}

void go_tutorial::tapped() { fade_to(w(), tutorial_room); }

}  // namespace game::menus
