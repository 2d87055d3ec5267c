/*
 * Turns taps on two grids of icons into the weapons and the turret picked for the stage. Which
 * weapons are taken is held twice, in the strip's visible and slot arrays and in each weapon
 * icon's disponibile and remove, so place(), tapped() and reset_loadout() change both sides
 * together. The turret needs only one number in the game state. Icons read the selected hero, the
 * locks and the view afresh on every step, so a change made elsewhere shows without a message.
 */
#include "game/menus/loadout.hpp"

#include <cstddef>

#include "art/registry.hpp"
#include "game/core/sfx.hpp"
#include "game/menus/leaving.hpp"
#include "game/menus/unlock_dialog.hpp"
#include "game/menus/unlock_kinds.hpp"
#include "game/menus/unlock_texts.hpp"

namespace game::menus {
namespace {

constexpr double kPanelX = 380, kPanelY = 200;
constexpr double kPanelTextX = 380, kPanelTextY = 210;
constexpr double kPanelTextScale = 0.45;  // the menu font's full size is for labels, not six lines
constexpr int kSelectPriority = 10;

// The result indexes per-hero tables, so a hero number outside the range falls back to hero 0.
std::size_t hero_of(const GameState& gs) {
  return static_cast<std::size_t>(gs.tipo2 >= 0 && gs.tipo2 < kHeroCount ? gs.tipo2 : 0);
}

template <std::size_t N>
std::array<eng::sprite_id, N> pictures(const std::array<std::string_view, N>& names) {
  std::array<eng::sprite_id, N> ids{};
  for (std::size_t i = 0; i < N; ++i) ids[i] = art::pic(names[i]);
  return ids;
}

eng::sprite_id weapon_sheet(const GameState& gs) {
  static const auto sheets = pictures(kWeaponSheets);
  return sheets[hero_of(gs)];
}

eng::sprite_id turret_sheet(const GameState& gs) {
  static const auto sheets = pictures(kTurretSheets);
  return sheets[hero_of(gs)];
}

void hide_panels(eng::world& w) {
  w.each_of<menu_icon_weapons>([](menu_icon_weapons& i) { i.show_information = 0; });
  w.each_of<menu_icon_turret>([](menu_icon_turret& i) { i.show_information = 0; });
}

void draw_panel(eng::world& w, std::string_view text) {
  static const eng::sprite_id info = art::pic("sp_info");
  static const int font = art::font_id("font_menu");
  const eng::camera& v = w.view();
  w.draw_sprite(info, 0, v.x + kPanelX, v.y + kPanelY);
  w.draw_text(font, v.x + kPanelTextX, v.y + kPanelTextY, text, eng::halign::center, eng::valign::middle,
              kPanelTextScale);
}

void follow_view(eng::instance& i, double valx, double valy) {
  i.x = i.w().view().x + valx;
  i.y = i.w().view().y + valy;
}

// An open icon's choice takes two taps: the first shows its panel (and hides the others), the
// second plays the select sound and is the one that takes it (true).
bool second_tap(eng::world& w, int& show_information) {
  if (!show_information) {
    // Must come before the flag is set: it clears the flag of every icon, this one included, and
    // in the other order no second tap would ever be seen.
    hide_panels(w);
    show_information = 1;
    return false;
  }
  play_sfx(w, art::snd("snd_select_w"), kSelectPriority);
  show_information = 0;
  return true;
}

// A grid icon stands still at the grid's scale on its sheet.
void grid_look(eng::instance& i, eng::sprite_id sheet) {
  i.image_speed = 0;
  i.image_xscale = i.image_yscale = kGridScale;
  i.sprite_index = sheet;
}

}  // namespace

std::string_view weapon_panel_text(int hero, int slot) {
  // A hero's own row comes before the row for every hero (the flame thrower reads differently for Elita).
  for (const weapon_text& t : kPanelWeaponTexts)
    if (t.slot == slot && t.hero == hero) return t.text;
  for (const weapon_text& t : kPanelWeaponTexts)
    if (t.slot == slot && t.hero == kAnyHero) return t.text;
  return {};
}

std::string_view turret_panel_text(int kind) {
  return kind >= 0 && kind < kTurretKindCount ? kPanelTurretTexts[static_cast<std::size_t>(kind)] : std::string_view{};
}

// ---- the strip -------------------------------------------------------------------------------

int menu_over_weapon::place(int weapon_slot) {
  // The lowest free entry wins: with visible {1, 0, 1} the weapon goes into entry 1 and the others
  // stay where they are.
  for (std::size_t e = 0; e < visible.size(); ++e) {
    if (visible[e]) continue;
    visible[e] = 1;
    slot[e] = weapon_slot;
    return static_cast<int>(e);
  }
  return -1;
}

void menu_over_weapon::empty() {
  visible = {};
  slot = {};
}

void menu_over_weapon::on_draw() {
  const eng::sprite_id sheet = weapon_sheet(gs());
  const eng::camera& v = w().view();
  for (std::size_t e = 0; e < visible.size(); ++e)
    if (visible[e]) w().draw_sprite(sheet, slot[e], v.x + kStripX[e], v.y + kStripY);
}

void menu_over_turret::on_draw() {
  const eng::camera& v = w().view();
  w().draw_sprite(turret_sheet(gs()), gs().choosen_turret, v.x + kChosenTurretX, v.y + kChosenTurretY);
}

void reset_loadout(eng::world& w) {
  // remove may keep its old value, as it is read only while disponibile is 0. change_char leaves
  // placing the basic weapon to its icon's next step, by when the strip has been emptied below.
  w.each_of<menu_icon_weapons>([](menu_icon_weapons& i) {
    i.disponibile = 1;
    i.image_speed = 0;
    i.change_char = 1;
  });
  w.each_of<menu_over_weapon>([](menu_over_weapon& s) { s.empty(); });
}

// ---- weapon icons ------------------------------------------------------------------------------

void menu_icon_weapons::fields(eng::field_visitor& v) {
  v.field("kind", kind);
  v.field("valx", valx);
  v.field("valy", valy);
  v.field("disponibile", disponibile);
  v.field("remove", remove);
  v.field("show_information", show_information);
  v.field("iniziale", iniziale);
  v.field("change_char", change_char);
}

void menu_icon_weapons::on_create() { grid_look(*this, weapon_sheet(gs())); }

bool menu_icon_weapons::locked() const {
  return gs().global_unlocked_weapons[hero_of(gs())][static_cast<std::size_t>(kind)] == 0;
}

void menu_icon_weapons::place() {
  menu_over_weapon* strip = w().first_of<menu_over_weapon>();
  // Without a strip, or with all three entries taken, the entry is -1 and the icon stays
  // available. Otherwise remove remembers the entry, so that taking the weapon out clears the
  // right one.
  const int entry = strip ? strip->place(kind) : -1;
  if (entry < 0) return;
  remove = entry;
  disponibile = 0;
}

void menu_icon_weapons::on_step() {
  // Read again on each step because selecting another hero changes the sheet while the icons live
  // on.
  sprite_index = weapon_sheet(gs());  // 1
  // Both flags ask for the same thing, one on the first step and one after a hero change. Icons of
  // every kind clear them, but only the basic weapon places itself, and disponibile keeps it from
  // taking a second entry.
  if (iniziale || change_char) {      // 2
    if (kind == 0 && disponibile) place();
    iniziale = change_char = 0;
  }
  follow_view(*this, valx, valy);  // 3
  image_index = kind;
  // A lock outranks the rest; after it, white means available and red taken.
  image_blend = locked() ? kLockedTint : disponibile ? eng::c_white : kTakenTint;  // 4
}

void menu_icon_weapons::tapped() {
  if (leaving(w())) return;
  if (locked()) {
    open_unlock_dialog(w(), kWeaponKindOfHero[hero_of(gs())], kind);
    return;
  }
  if (disponibile) {
    if (second_tap(w(), show_information)) place();
    return;
  }
  if (kind == 0) return;  // the basic weapon stays
  // remove is valid here because place() sets it together with disponibile = 0. Clearing visible
  // is enough to free the entry, as drawing and placing go by visible and leave an old slot number
  // unread.
  if (menu_over_weapon* strip = w().first_of<menu_over_weapon>())
    strip->visible[static_cast<std::size_t>(remove)] = 0;
  disponibile = 1;
}

void menu_icon_weapons::on_draw() {
  draw_self();
  if (show_information && !locked() && disponibile) draw_panel(w(), weapon_panel_text(gs().tipo2, kind));
}

// ---- turret icons ------------------------------------------------------------------------------

void menu_icon_turret::fields(eng::field_visitor& v) {
  v.field("kind", kind);
  v.field("valx", valx);
  v.field("valy", valy);
  v.field("show_information", show_information);
}

void menu_icon_turret::on_create() { grid_look(*this, turret_sheet(gs())); }

bool menu_icon_turret::locked() const { return gs().global_turret[static_cast<std::size_t>(kind)] == 0; }

void menu_icon_turret::on_step() {
  follow_view(*this, valx, valy);
  sprite_index = turret_sheet(gs());
  image_index = kind;
  image_blend = locked() ? kLockedTint : gs().choosen_turret == kind ? kTakenTint : eng::c_white;
}

void menu_icon_turret::tapped() {
  if (leaving(w())) return;
  if (locked()) {
    open_unlock_dialog(w(), kTurretKind, kind);
    return;
  }
  // Choosing overwrites the single number, so the previous turret needs no release and its icon
  // turns white on its next step.
  if (second_tap(w(), show_information)) gs().choosen_turret = kind;
}

void menu_icon_turret::on_draw() {
  draw_self();
  if (show_information && !locked() && gs().choosen_turret != kind) draw_panel(w(), turret_panel_text(kind));
}

}  // namespace game::menus
