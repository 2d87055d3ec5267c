#pragma once
// The tutorial screen: the page panel, the page's icon, the two arrows that turn the pages (both
// wrap), BACK, which acts when a touch is released over it, and the button that opens the
// tutorial from another screen.
#include <string>

#include "game/menus/menu_button.hpp"

namespace game::menus {

class tut_bottom : public object {
 public:
  static constexpr double big = 1.35, small = 0.65;  // heading and text scales
  void on_create() override;
  void on_draw() override;
  void fields(eng::field_visitor& v) override { v.field("stato", stato); }
  int stato = 0;  // the page shown, 0..10

 private:
  std::string text_;     // the page's text, wrapped
  int text_page_ = -1;   // the page text_ belongs to
};

class icon_tutorial : public object {
 public:
  void on_create() override;
  void on_step() override;
};

template <int Dir>
class turn_page : public menu_button {
 public:
  void on_create() override;

 private:
  void tapped() override;
};

using left_tutorial = turn_page<-1>;
using right_tutorial = turn_page<1>;

// Leaves for the area selection and saves everything, options included.
class back_tut : public release_button {
 public:
  void on_create() override;

 private:
  void released() override;
};

class go_tutorial : public menu_button {
 public:
  void on_create() override;

 private:
  void tapped() override;
};

}  // namespace game::menus
