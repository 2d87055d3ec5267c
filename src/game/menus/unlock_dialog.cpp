/*
 * Runs a purchase as a small state machine in stato. Creating the dialog puts the shop icons to
 * sleep and makes the two answers, each holding a reference back to it. YES takes the price and
 * sets accepted, NO sets refused, and the dialog's step acts on that: it unlocks the item if
 * accepted, then waits, fades and destroys itself. Its destruction removes the answers, wakes the
 * icons and asks for a save.
 */
#include "game/menus/unlock_dialog.hpp"

#include "art/registry.hpp"
#include "game/menus/frame_save.hpp"
#include "game/menus/hero_selection.hpp"
#include "game/menus/loadout.hpp"
#include "game/menus/menu_depths.hpp"
#include "game/menus/unlock_kinds.hpp"

namespace game::menus {
namespace {

constexpr double kAnswerDx = 40, kAnswerDy = 80;  // YES left of the dialog's point, NO right, both below
constexpr double kPictureDy = -100;
constexpr double kTextDy = -67;
constexpr double kTextScale = 0.5;  // six lines of the menu font fit the box at half size
constexpr double kFadeStep = 0.05;
constexpr int kUnavailableFrame = 2;
constexpr double kAnswerSpeed = 0.5;  // the accepted button's blink

// Credits, then options, credits and unlocks: one write at the frame's end holds both.
void save_all(eng::world& w) { save_at_frame_end(w, true); }

}  // namespace

// Calls have to come in pairs: the dialog switches the icons off in on_create and on again in
// on_destroy.
void set_shop_icons_active(eng::world& w, bool active) {
  const auto set = [&](eng::kind k) { active ? w.activate(k) : w.deactivate(k); };
  set(eng::of<menu_icon_weapons>());
  set(eng::of<menu_icon_turret>());
  for_each_hero_icon_type(set);
}

unlock_dialog* open_unlock_dialog(eng::world& w, int kind, int item) {
  auto* d = w.create<unlock_dialog>(w.room_width() / 2, w.room_height() / 2);
  // kind and item are set once create has returned, so on_create can't use them; the price is
  // worked out in on_step.
  d->kind = kind;
  d->item = item;
  return d;
}

// ---- the dialog ----------------------------------------------------------------------------------

void unlock_dialog::on_create() {
  sprite_index = art::pic("sp_unlock_dialog");
  image_speed = 0;
  depth = kDialogDepth;
  stato = static_cast<int>(state::waiting);
  wait = kWait;
  timing = 0;
  image_alpha = 1;
  set_shop_icons_active(w(), false);
  // The local y hides the member of that name, hence this->y.
  auto* y = create<unlock_yes>(x - kAnswerDx, this->y + kAnswerDy);
  auto* n = create<unlock_no>(x + kAnswerDx, this->y + kAnswerDy);
  y->ref = n->ref = self();
  yes = y->self();
  no = n->self();
}

void unlock_dialog::on_step() {
  if (wait > 0) {
    --wait;
    // The answers stay deaf until wait is 0, so YES has its price before a touch can count.
    if (auto* y = w().get_as<unlock_yes>(yes)) y->value = unlock_price(kind, item);
  }
  switch (static_cast<state>(stato)) {
    case state::waiting: break;
    case state::refused: close(); break;
    case state::accepted:
      // The price was already taken in unlock_yes::tapped.
      unlock(gs(), kind, item);
      save_at_frame_end(w(), true);
      close();
      break;
    case state::closing:
      if (timing > 0) {
        --timing;
      } else if (image_alpha > 0) {
        image_alpha -= kFadeStep;
        // From 1 in steps of 0.05 the fade takes about 20 steps; rounding can miss 0 exactly,
        // hence the test for below it.
        if (image_alpha <= 0) {
          image_alpha = 0;
          destroy();
        }
      }
      break;
  }
}

void unlock_dialog::close() {
  stato = static_cast<int>(state::closing);
  timing = kTiming;
}

void unlock_dialog::on_destroy() {
  set_shop_icons_active(w(), true);
  if (auto* y = w().get(yes)) y->destroy();
  if (auto* n = w().get(no)) n->destroy();
  save_all(w());
}

void unlock_dialog::on_draw() {
  static const int font = art::font_id("font_menu");
  const double a = image_alpha.v;
  draw_self();  // the veil over the whole room and the box, one picture
  // An invalid choice falls back to row 0 to keep the index in range, and the next test then skips
  // the picture.
  const unlock_kind_row& k = kUnlockKinds[static_cast<std::size_t>(valid_unlock(kind, item) ? kind : 0)];
  if (valid_unlock(kind, item) && !k.picture.empty())
    w().draw_sprite(art::pic(k.picture), k.frame == kNoFrame ? item : k.frame, x, y + kPictureDy, 1, 1, 0,
                    eng::c_white, a);
  w().draw_text(font, x, y + kTextDy, unlock_text(kind, item), eng::halign::center, eng::valign::top, kTextScale,
                eng::c_white, a);
}

// ---- the answers ----------------------------------------------------------------------------------

unlock_dialog* unlock_answer::dialog() const { return w().get_as<unlock_dialog>(ref); }

bool unlock_answer::awake() const {
  const unlock_dialog* d = dialog();
  return d && wait == 0 && d->wait == 0;
}

void unlock_answer::on_step() {
  if (wait > 0) --wait;
  if (const unlock_dialog* d = dialog()) image_alpha = d->image_alpha;
}

void unlock_yes::on_create() {
  sprite_index = art::pic("sp_unlock_yes");
  image_speed = 0;
  depth = kDialogButtonDepth;
}

void unlock_yes::on_step() {
  unlock_answer::on_step();
  if (value > gs().money) {
    image_index = kUnavailableFrame;
    image_speed = 0;
  } else if (image_index > 1) {
    image_index = 0;
  }
}

void unlock_yes::tapped() {
  if (!awake()) return;
  // Not null, since awake has just found it.
  unlock_dialog* d = dialog();
  save_all(w());
  // Once accepted, stato is no longer waiting, so a second touch can't charge again. A price equal
  // to the money is allowed and leaves 0.
  if (d->stato != static_cast<int>(unlock_dialog::state::waiting) || value > gs().money) return;
  gs().money -= value;
  image_speed = kAnswerSpeed;
  save_all(w());
  d->stato = static_cast<int>(unlock_dialog::state::accepted);
}

void unlock_no::on_create() {
  sprite_index = art::pic("sp_unlock_no");
  image_speed = 0;
  depth = kDialogButtonDepth;
}

void unlock_no::tapped() {
  unlock_dialog* d = dialog();
  // awake is tested first, so d is not read when the dialog is gone.
  if (!awake() || d->stato != static_cast<int>(unlock_dialog::state::waiting)) return;
  d->stato = static_cast<int>(unlock_dialog::state::refused);
  image_speed = kAnswerSpeed;
}

}  // namespace game::menus
