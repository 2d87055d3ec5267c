#pragma once
// The loadout on the hero selection screen: a grid of the selected hero's eight weapons and of
// the eight turrets, the strip of the (up to three) weapons taken into the stage, and the chosen
// turret. The first tap on an unlocked icon shows its information panel, the second takes it; a
// locked icon opens the shop instead. The basic weapon (slot 0) always fills the strip's first
// entry and never leaves it.
#include <array>
#include <string_view>

#include "game/core/game_state.hpp"
#include "game/core/icon_sheets.hpp"
#include "game/menus/menu_button.hpp"

namespace game::menus {

// Grid places in the 480 × 320 design, from the view's top-left: slot or kind k at row k / 4,
// column k % 4.
inline constexpr std::array<double, 4> kGridX{55, 108, 161, 214};
inline constexpr std::array<double, 2> kWeaponRowsY{145, 190};
inline constexpr std::array<double, 2> kTurretRowsY{240, 270};
inline constexpr std::array<double, kLoadoutSize> kStripX{52, 108, 165};
inline constexpr double kStripY = 88;
inline constexpr double kChosenTurretX = 228, kChosenTurretY = 88;
inline constexpr double kGridScale = 1.2;


inline constexpr eng::rgb kLockedTint{64, 64, 64};
inline constexpr eng::rgb kTakenTint{255, 0, 0};

// The three entries of the strip. An entry keeps its place: taking a weapon out leaves a gap
// that the next weapon taken fills.
class menu_over_weapon : public object {
 public:
  void on_draw() override;
  void fields(eng::field_visitor& v) override {
    v.field("visible1", visible[0]);
    v.field("visible2", visible[1]);
    v.field("visible3", visible[2]);
    v.field("slot1", slot[0]);
    v.field("slot2", slot[1]);
    v.field("slot3", slot[2]);
  }
  // The entry (0..2) the slot went into, or -1 when the strip is full.
  int place(int weapon_slot);
  void empty();
  std::array<int, kLoadoutSize> visible{};
  std::array<int, kLoadoutSize> slot{};
};

class menu_over_turret : public object {
 public:
  void on_draw() override;
};

class menu_icon_weapons : public menu_button {
 public:
  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void fields(eng::field_visitor& v) override;
  int kind = 0;  // the weapon slot
  double valx = 0, valy = 0;
  int disponibile = 1;
  int remove = 0;
  int show_information = 0;
  int iniziale = 1;
  int change_char = 0;

 private:
  void tapped() override;
  void place();
  bool locked() const;
};

class menu_icon_turret : public menu_button {
 public:
  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void fields(eng::field_visitor& v) override;
  int kind = 0;
  double valx = 0, valy = 0;
  int show_information = 0;

 private:
  void tapped() override;
  bool locked() const;
};

// A hero was selected: every weapon available again, the strip empty, and the new hero's basic
// weapon placed by its icon on its next step. The chosen turret stays.
void reset_loadout(eng::world& w);

// The panel's text for a weapon of a hero, or for a turret kind.
std::string_view weapon_panel_text(int hero, int slot);
std::string_view turret_panel_text(int kind);

}  // namespace game::menus
