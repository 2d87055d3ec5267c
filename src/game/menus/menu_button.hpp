#pragma once
// The menus' touch buttons. A menu is drawn through its own 480 × 320 fit (its camera), so a
// touch is turned into menu pixels by that camera, never by the HUD's fitting globals (which
// hold the area design once the title has run). Three behaviours are shared by many buttons:
// acting at once on a touch, the press-and-fade countdown, and the arming delay.
#include <string>

#include "game/core/object.hpp"

namespace game::menus {

// Acts on a touch that begins over its box; `tapped` is the button's own answer.
class menu_button : public object {
 public:
  void on_touch_press(int touch, float x, float y) override;
  // The device point lies over the button, as the screen's camera shows it.
  bool over(float device_x, float device_y) const;

 protected:
  virtual void tapped() {}
};

// Acts when a touch is released over it, wherever that touch began.
class release_button : public object {
 public:
  void on_touch_release(int touch, float x, float y) override;

 protected:
  virtual void released() = 0;
};

// A touch starts a 10-frame countdown that fades the button and goes straight to its screen on
// the step where the count becomes 1 (nine steps after the touch); a new touch restarts it.
class press_fade_button : public menu_button {
 public:
  static constexpr int kTransfer = 10;
  void on_create() override;
  void on_step() override;
  void fields(eng::field_visitor& v) override { v.field("transfer", transfer); }
  int transfer = 0;  // frames left before leaving

 protected:
  void tapped() override;
  virtual int target() const = 0;
};

// Deaf while `time` runs down after it appears (5 frames); an accepted touch arms it, and the
// step that finds the second count of 5 at 0 goes to its screen.
class armed_button : public menu_button {
 public:
  static constexpr int kTime = 5;
  void on_create() override;
  void on_step() override;
  void fields(eng::field_visitor& v) override {
    v.field("time", time);
    v.field("stato", stato);
  }
  int time = kTime;
  int stato = 0;

 protected:
  void tapped() override;
  virtual int target() const = 0;
};

// A web page for the device's browser. Only http and https addresses leave the game, handed
// over whole as one address; anything else is refused with one line on stderr.
bool is_web_address(const std::string& url);
void open_page(eng::world& w, const std::string& url);

}  // namespace game::menus
