#pragma once
// The shop: a dialog over the screen offering one locked item (its picture, its text with the
// price) with YES and NO. Both buttons are deaf for the dialog's first frames, so the tap that
// opened it cannot answer it; one answer is taken, then the dialog waits, fades and goes. While
// it is open the hero, weapon and turret icons are neither drawn nor tappable.
#include "game/menus/menu_button.hpp"

namespace game::menus {

class unlock_dialog : public object {
 public:
  static constexpr int kWait = 3;
  static constexpr int kTiming = 6;  // frames between the answer and the fade
  enum class state { waiting = 0, refused = 1, accepted = 2, closing = 3 };
  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_draw() override;
  void fields(eng::field_visitor& v) override {
    v.field("kind", kind);
    v.field("item", item);
    v.field("stato", stato);
    v.field("wait", wait);
    v.field("timing", timing);
    v.field("yes", yes);
    v.field("no", no);
  }
  int kind = 0, item = 0;
  int stato = 0;
  int wait = kWait;
  int timing = 0;
  eng::handle yes{}, no{};

 private:
  void close();
};

class unlock_answer : public menu_button {
 public:
  void on_step() override;
  void fields(eng::field_visitor& v) override {
    v.field("wait", wait);
    v.field("ref", ref);
  }
  int wait = unlock_dialog::kWait;
  eng::handle ref{};

 protected:
  unlock_dialog* dialog() const;
  // Both this button and its dialog have waited out their first frames.
  bool awake() const;
};

class unlock_yes : public unlock_answer {
 public:
  void on_create() override;
  void on_step() override;
  void fields(eng::field_visitor& v) override {
    unlock_answer::fields(v);
    v.field("value", value);
  }
  double value = 0;  // the price, set by the dialog

 private:
  void tapped() override;
};

class unlock_no : public unlock_answer {
 public:
  void on_create() override;

 private:
  void tapped() override;
};

// Opens the shop at the room's centre for an item of an unlock kind.
unlock_dialog* open_unlock_dialog(eng::world& w, int kind, int item);

// The icons that the dialog silences while it is open.
void set_shop_icons_active(eng::world& w, bool active);

}  // namespace game::menus
