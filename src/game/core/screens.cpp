/*
 * Registers the game's screens and holds the start code of the splash, title and area screens. The
 * splash sets defaults, loads the save and goes to the title, which fits the screens to the device
 * and fades to the logos. An area screen places its level as its layout, then area_start builds
 * the hero, HUD, backdrop and music around it. Fitting works through the shared game state, and
 * refit repeats it when the window changes.
 */
#include "game/core/screens.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "art/registry.hpp"
#include "game/controls/draw_buttons.hpp"
#include "game/core/fade.hpp"
#include "game/core/families.hpp"
#include "game/core/fitting.hpp"
#include "game/core/game_world.hpp"
#include "game/core/phone.hpp"
#include "game/core/save_file.hpp"
#include "game/core/screen_ids.hpp"
#include "game/core/sfx.hpp"
#include "game/menus/menu_screens.hpp"
#include "game/stage/backdrop.hpp"
#include "game/stage/level.hpp"

namespace game {
namespace {

// Indexed by screen_index, so the order must match that enum. The array's size is fixed, so a name
// left out would compile and leave a null pointer at the end.
constexpr std::array<const char*, kScreenCount> kScreenNames{
    "splash_screen",  "Elita_screen00",    "Elita_screen01", "Elita_screen02", "Elita_screen03", "Elita_screen05",
    "title_screen",   "room_logos",        "main_menu",      "room_score",     "level_selection_r",
    "tutorial_room",  "room_credits",      "room_options",   "room_community", "selection_screen",
};

constexpr double kMenuW = 480, kMenuH = 320;
constexpr double kAreaWideW = 576, kAreaNarrowW = 480;
// A device 500 wide gets the 480 design, one 501 wide gets 576.
constexpr double kNarrowDevice = 500;  // devices at most this wide get the narrow area design
constexpr double kViewSpeed = 12;

eng::storage_service* storage(eng::world& w) { return w.svc().storage; }

// ---- start-up and title ----------------------------------------------------------------------

void splash_start(eng::world& w) {
  auto& gs = G(w).gs;
  release_textures(w);
  // Defaults come before save_init, which replaces the saved globals with the file's values.
  // Without a storage service the defaults simply stay.
  set_startup_defaults(gs);
  if (auto* ads = phone_adverts(w); ads && w.svc().kind == eng::platform_kind::android) ads->init(G(w).cfg.ad_unit_id);
  // Later saves take the file name from here, so it must be set before any of them runs.
  gs.SAVE_NAME = std::string(kSaveName);
  if (auto* st = storage(w)) save_init(gs, *st, gs.SAVE_NAME);
  w.goto_screen(title_screen);
}

void title_start(eng::world& w) {
  auto& gs = G(w).gs;
  if (auto* board = phone_leaderboard(w); board && !board->signed_in()) board->sign_in();
  w.sound().stop_all();
  set_title_values(gs);
  fit_screens(w);
  fade_to(w, room_logos);
  release_textures(w);
}

}  // namespace

// Menus are fitted first and areas last, so the game state is left holding the area design's
// values. The splash and title screens are in neither loop and keep the size add_screens gave
// them.
void fit_screens(eng::world& w) {
  auto& gs = G(w).gs;
  gs.screen_X = w.svc().device_w;
  gs.screen_Y = w.svc().device_h;
  const double area_w = gs.screen_X > kNarrowDevice ? kAreaWideW : kAreaNarrowW;
  set_resolution(gs, kMenuW, kMenuH, kViewSpeed);
  for (int s = room_logos; s <= selection_screen; ++s) setting_room_a(w, gs, s, eng::kind{});
  set_resolution(gs, area_w, kMenuH, kViewSpeed);
  for (int s = kFirstArea; s <= kLastArea; ++s) setting_room_a(w, gs, s, family(fam::player));
}

void refit(eng::world& w) {
  fit_screens(w);
  // The screen being shown keeps its scroll position but takes the new size and device rectangle.
  if (const eng::screen_def* s = w.screen_at(w.room())) {
    eng::camera& v = w.view();
    // The scroll position is saved first because the next assignment replaces the whole camera.
    const double x = v.x, y = v.y;
    v = s->view;
    // The inner max keeps the upper bound at 0 or more, as std::clamp needs. A 576 wide view in a
    // 1000 wide room can scroll to 424; in a room narrower than the view it stays at 0.
    v.x = std::clamp(x, 0.0, std::max(0.0, w.room_width() - v.w));
    v.y = std::clamp(y, 0.0, std::max(0.0, w.room_height() - v.h));
  }
  replace_touch_regions(w);
}

namespace {

// The area screens show the advert loaded before them.
void show_advert(eng::world& w) {
  if (auto* ads = phone_adverts(w)) ads->show();
}

}  // namespace

// An index outside 0 to 15 gives an empty string, not null.
const char* screen_name(int index) {
  return index >= 0 && index < kScreenCount ? kScreenNames[static_cast<std::size_t>(index)] : "";
}

// Finding the type by name spares this code the other subsystem's header. Unlike the HUD
// generator, which skips an unknown name, this treats a negative id as an error.
eng::instance* create_named(eng::world& w, std::string_view type, double x, double y) {
  const int t = w.types().find(type);
  if (t < 0) throw std::logic_error("type not registered: " + std::string(type));
  return w.create(t, x, y);
}

void add_screens(eng::world& w) {
  auto add = [&](int index, std::function<void(eng::world&)> start, std::function<void(eng::world&)> layout = {}) {
    eng::screen_def s;
    s.index = index;
    s.name = kScreenNames[static_cast<std::size_t>(index)];
    s.width = kMenuW;
    s.height = kMenuH;
    s.start = std::move(start);
    s.layout = std::move(layout);
    w.add_screen(std::move(s));
  };
  add(splash_screen, splash_start);
  add(title_screen, title_start);
  // The area number is captured by value because the layout runs after this loop has ended. The
  // map is asked for inside the layout, so a broken one throws there and not during registration.
  for (int a = kFirstArea; a <= kLastArea; ++a)
    add(a, area_start, [a](eng::world& ww) { place_level(ww, G(ww).level_for(a)); });
  add(room_logos, menus::logos_start);
  add(main_menu, menus::main_menu_start);
  add(room_score, menus::score_start);
  add(level_selection_r, menus::level_selection_start);
  add(tutorial_room, menus::tutorial_start);
  add(room_credits, menus::credits_start);
  add(room_options, menus::options_start);
  add(room_community, menus::community_start);
  add(selection_screen, menus::selection_start);
}

// ---- area screens ------------------------------------------------------------------------------

namespace {
constexpr std::array<const char*, kAreaCount> kStageMusic{"stage_1", "stage_2", "stage_3", "stage_4", "stage_5"};
constexpr int kStageMusicPriority = 8;
}  // namespace

// Must run while an area screen is current: its index, 0 to 4, picks both the backdrop and the
// music, so Elita_screen05 uses entry 4, "stage_5".
void area_start(eng::world& w) {
  auto& gs = G(w).gs;
  const int area = area_index(w.room());
  gs.g_shake = 0;  // a shell that was exploding when the last stage ended left its shake behind
  release_textures(w);                                                  // 1
  show_advert(w);                                                       // 2
  // The distance between disx / scale and the middle of the room: 240 in a room 1000 wide gives
  // |240 - 500| = 260.
  gs.startVX = std::abs(gs.disx / gs.scale - w.room_width() / 2);       // 3
  w.view().x = gs.startVX;
  w.view().y = gs.startVY;
  w.view().visible = true;
  create_named(w, "generator_hero", gs.startX, gs.startY);              // 4
  create_named(w, "interface_generator", 0, 0);                         // 5
  create_named(w, kBackdrops[static_cast<std::size_t>(area)].type, 0, 0);  // 6
  create_named(w, "Draw_buttons", 0, 0);                                // 7
  // Silence comes before the stage music, or the new track would be stopped as well.
  w.sound().stop_all();                                                 // 8
  play_music(w, art::snd(kStageMusic[static_cast<std::size_t>(area)]), kStageMusicPriority);
  // Created after the view is placed, since the fade starts at the view's corner.
  w.create<fade_in_obj>(w.view().x, w.view().y);                        // 9
}

}  // namespace game
