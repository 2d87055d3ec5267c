/*
 * Pages through the areas and enters or offers the one shown. The arrows change room_index in
 * select_level, whose step turns it into a preview, an open or locked loop and the chosen level in
 * the game state. The select button reads the same room_index when tapped.
 */
#include "game/menus/area_selection.hpp"

#include <array>

#include "art/registry.hpp"
#include "game/core/fade.hpp"
#include "game/core/screen_ids.hpp"
#include "game/menus/leaving.hpp"
#include "game/menus/menu_pictures.hpp"
#include "game/menus/unlock_dialog.hpp"
#include "game/menus/unlock_kinds.hpp"

namespace game::menus {
namespace {

constexpr double kPreviewStep = 0.5;
constexpr double kPreviewDy = -5;
constexpr double kArrowSpeed = 0.5;
constexpr double kSelectSpeed = 0.25;

// The preview loops over frames first..first+2.
struct preview_loop {
  double first, last;
};
constexpr preview_loop kOpenLoop{.first = 0, .last = 2};
constexpr preview_loop kLockedLoop{.first = 3, .last = 5};

// The second % is needed because C++ keeps the sign of a negative remainder: -1 becomes 4 with
// five areas, and 5 becomes 0.
int wrap_area(int i) { return (i % kAreaCount + kAreaCount) % kAreaCount; }

}  // namespace

void select_level::on_create() {
  sprite_index = art::pic("sp_select_level");
  image_speed = 0;
  room_index = 0;
  active = 0;
}

void select_level::on_step() {
  static const auto previews = [] {
    std::array<eng::sprite_id, kAreaCount> ids{};
    for (std::size_t a = 0; a < ids.size(); ++a) ids[a] = art::pic(kAreaPreviews[a]);
    return ids;
  }();
  room_index = wrap_area(room_index);
  room_selected = previews[static_cast<std::size_t>(room_index)];
  gs().global_choosen_level = room_index + kFirstArea;
  const bool open = gs().global_available_level[static_cast<std::size_t>(room_index)] != 0;
  const preview_loop loop = open ? kOpenLoop : kLockedLoop;
  // The open loop runs 0, 0.5 and so on to 2.5, then restarts at 0. Paging between an open and a
  // locked area leaves active outside the new range, which also restarts it.
  if (active > loop.last || active < loop.first)
    active = loop.first;
  else
    active += kPreviewStep;
}

void select_level::on_draw() {
  draw_self();
  // room_selected stays no_sprite until the first step has run.
  if (room_selected != eng::no_sprite) w().draw_sprite(room_selected, active, x, y + kPreviewDy);
}

template <int Dir>
void selector_arrow<Dir>::on_create() {
  sprite_index = art::pic(Dir < 0 ? "sp_arrow_left" : "sp_arrow_right");
  image_speed = kArrowSpeed;
}

template <int Dir>
void selector_arrow<Dir>::tapped() {
  if (leaving(w())) return;
  w().each_of<select_level>([](select_level& s) { s.room_index = wrap_area(s.room_index + Dir); });
}

// The member templates are defined in this source file, so each direction in use must be
// instantiated here.
template class selector_arrow<-1>;
template class selector_arrow<1>;

void level_selected::on_create() {
  sprite_index = art::pic("sp_level_selected");
  image_speed = kSelectSpeed;
}

void level_selected::tapped() {
  if (leaving(w())) return;
  const select_level* s = w().first_of<select_level>();
  if (!s) return;
  const int area = wrap_area(s->room_index);
  if (gs().global_available_level[static_cast<std::size_t>(area)]) {
    // The area needs no passing on: select_level's step has stored it in global_choosen_level.
    fade_to(w(), selection_screen);
  } else if (!w().exists(eng::of<unlock_dialog>())) {
    open_unlock_dialog(w(), kAreaKind, area);
  }
}

void starting_game::on_create() {
  sprite_index = art::pic("sp_starting_game");
  image_speed = 0;
  image_index = 0;
}

}  // namespace game::menus
