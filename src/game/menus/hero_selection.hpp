#pragma once
// The hero selection screen: the row of the five heroes (a tap selects an unlocked one and
// resets the loadout, a locked one is offered in the shop), START, which takes the loadout into
// the chosen area, BACK, the screen's backdrop and the selected hero's portrait.
#include <array>
#include <string_view>

#include "engine/type_rows.hpp"
#include "game/core/game_state.hpp"
#include "game/menus/menu_button.hpp"

namespace game::menus {

struct hero_icon_row {
  std::string_view type, picture;
  int hero;
  double x;
};

inline constexpr double kHeroIconY = 65;
inline constexpr std::array<hero_icon_row, kHeroCount> kHeroChoose{{
    {.type = "elika_choose", .picture = "sp_choose_elita", .hero = 0, .x = 280},
    {.type = "zeta_choose", .picture = "sp_choose_zeta", .hero = 1, .x = 315},
    {.type = "neva_choose", .picture = "sp_choose_neva", .hero = 2, .x = 350},
    {.type = "oni_choose", .picture = "sp_choose_oni", .hero = 3, .x = 385},
    {.type = "nic_choose", .picture = "sp_choose_nick", .hero = 4, .x = 420},
}};

class hero_choose : public menu_button {
 public:
  static constexpr int kTimer = 10;  // frames of the selection animation; taps meanwhile are ignored
  explicit hero_choose(const hero_icon_row& r) : row_(r) {}
  void on_create() override;
  void on_step() override;
  void fields(eng::field_visitor& v) override { v.field("timer", timer); }
  int timer = 0;

 private:
  void tapped() override;
  const hero_icon_row& row_;
};

template <std::size_t I>
using hero_choose_of = eng::row_of<hero_choose, kHeroChoose, I>;

// f(kind) for the type of every hero icon.
template <class F>
void for_each_hero_icon_type(F&& f) {
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (f(eng::of<hero_choose_of<I>>()), ...);
  }(std::make_index_sequence<kHeroChoose.size()>{});
}

// Writes the filled strip entries into the loadout, packed in order, and leaves for the area.
class start_b : public menu_button {
 public:
  void on_create() override;

 private:
  void tapped() override;
};

// Back one screen: from the hero selection to the area selection, from there to the main menu.
class back_b : public menu_button {
 public:
  void on_create() override;

 private:
  void tapped() override;
};

class select_back : public object {
 public:
  void on_create() override;
};

class char_sel : public object {
 public:
  void on_create() override;
  void on_step() override;
};

// The loadout START takes into the stage: the filled entries' slots in strip order, then -1.
std::array<int, kLoadoutSize> packed_loadout(const std::array<int, kLoadoutSize>& visible,
                                             const std::array<int, kLoadoutSize>& slot);

}  // namespace game::menus
