#pragma once
// The scores screen's board: one area's five best scores with the hero who made each, the area
// shown paged by the two arrows. Touching it opens the phone's leaderboard of that area.
#include "game/menus/menu_button.hpp"

namespace game::menus {

class scoreboard : public menu_button {
 public:
  void on_create() override;
  void on_draw() override;
  void fields(eng::field_visitor& v) override { v.field("room_index", room_index); }
  int room_index = 0;  // the area shown, 0..4

 private:
  void tapped() override;
};

// The arrows page through the areas, wrapping at both ends.
template <int Dir>
class area_arrow : public menu_button {
 public:
  void on_create() override;

 private:
  void tapped() override;
};

using butt2_left = area_arrow<-1>;
using butt2_right = area_arrow<1>;

}  // namespace game::menus
