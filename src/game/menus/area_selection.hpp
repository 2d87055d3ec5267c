#pragma once
// The area selection screen: the area shown with its looping preview (the locked look for an
// area not bought yet), the two arrows that page through the five areas with wrap-around, and
// the select button, which enters the hero selection with an open area or offers a locked one in
// the shop.
#include "game/menus/menu_button.hpp"

namespace game::menus {

class select_level : public object {
 public:
  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void fields(eng::field_visitor& v) override {
    v.field("room_index", room_index);
    v.field("room_selected", room_selected);
    v.field("active", active);
  }
  int room_index = 0;  // the area shown, 0..4
  eng::sprite_id room_selected = eng::no_sprite;
  eng::real active = 0;  // the preview's frame
};

template <int Dir>
class selector_arrow : public menu_button {
 public:
  void on_create() override;

 private:
  void tapped() override;
};

using butt_left = selector_arrow<-1>;
using butt_right = selector_arrow<1>;

class level_selected : public menu_button {
 public:
  void on_create() override;

 private:
  void tapped() override;
};

// The screen's title picture.
class starting_game : public object {
 public:
  void on_create() override;
};

}  // namespace game::menus
