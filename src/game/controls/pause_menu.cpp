#include "game/controls/pause_menu.hpp"

#include "art/registry.hpp"
#include "game/controls/pause_families.hpp"
#include "game/core/depths.hpp"
#include "game/core/fitting.hpp"
#include "game/core/save_file.hpp"
#include "game/core/screen_ids.hpp"

namespace game {
namespace {

constexpr double kIconP = 4, kIconQ = 12;  // percent of the design width and height
constexpr double kButtonGap = 20;          // px above and below the view's centre

bool over(const eng::instance& i, float x, float y) {
  const eng::camera& v = i.w().view();
  return i.has_box() && i.bbox().contains(v.to_room_x(x), v.to_room_y(y));
}

}  // namespace

bool paused(const eng::world& w) { return w.exists(eng::of<ButtonPauseResume>()); }

void freeze_play(eng::world& w) {
  for (fam f : controls::kPauseFamilies) w.deactivate(family(f));
}

void wake_play(eng::world& w) {
  for (fam f : controls::kPauseFamilies) w.activate(family(f));
}

void pause_b::on_key_press(eng::key k) {
  if (k == eng::key::e) pause();
}

void pause_b::on_app(bool resumed) {
  if (resumed) pause();
}

// One pair of buttons: a second request while paused does nothing.
void pause_b::pause() {
  if (paused(w())) return;
  freeze_play(w());
  w().sound().pause_all();
  const GameState& s = gs();
  const double cx = w().view().x + s.standardx / 2, cy = w().view().y + s.standardy / 2;
  create<ButtonPauseResume>(cx, cy - kButtonGap);
  create<ButtonPauseExit>(cx, cy + kButtonGap);
}

void pause_b::on_draw_screen() {
  static const eng::sprite_id pic = art::pic("pause_s");
  const GameState& s = gs();
  const gui_pos p = gui_point(s, kIconP, kIconQ);
  w().draw_sprite(pic, 0, p.x, p.y, gui_scale(s), gui_scale(s));
}

void ButtonPauseResume::on_create() {
  sprite_index = art::pic("sp_button_resume");
  image_speed = 0;
  depth = kPauseMenuDepth;
}

void ButtonPauseResume::on_touch_press(int, float x, float y) {
  if (!over(*this, x, y)) return;
  if (eng::instance* exit = w().first(eng::of<ButtonPauseExit>())) exit->destroy();
  destroy();
}

void ButtonPauseResume::on_destroy() {
  w().sound().resume_all();
  wake_play(w());
}

void ButtonPauseExit::on_create() {
  sprite_index = art::pic("sp_button_exit");
  image_speed = 0;
  depth = kPauseMenuDepth;
}

void ButtonPauseExit::on_touch_press(int, float x, float y) {
  if (!over(*this, x, y)) return;
  eng::audio& snd = w().sound();
  snd.resume_all();
  snd.stop_all();
  if (eng::instance* resume = w().first(eng::of<ButtonPauseResume>())) resume->destroy();  // wakes the play
  destroy();
  snd.stop_all();
  // The play must take no further step before the room changes: a director a frame short of
  // its stage-clear bonus would record the score that leaving through here never records.
  freeze_play(w());
  if (eng::storage_service* st = w().svc().storage) save_money(gs(), *st);
  w().goto_screen(main_menu);
}

}  // namespace game
