#include "game/menus/hero_selection.hpp"

#include "art/registry.hpp"
#include "game/core/fade.hpp"
#include "game/core/screen_ids.hpp"
#include "game/menus/leaving.hpp"
#include "game/menus/loadout.hpp"
#include "game/menus/menu_depths.hpp"
#include "game/menus/menu_pictures.hpp"
#include "game/menus/unlock_dialog.hpp"
#include "game/menus/unlock_kinds.hpp"

namespace game::menus {
namespace {
constexpr double kHalfSpeed = 0.5;
}  // namespace

// ---- hero icons --------------------------------------------------------------------------------

void hero_choose::on_create() {
  sprite_index = art::pic(row_.picture);
  image_speed = 0;
  image_index = 0;
  timer = 0;
}

void hero_choose::on_step() {
  if (!gs().global_characters[static_cast<std::size_t>(row_.hero)]) {
    image_index = kHeroIconLocked;
    return;
  }
  if (timer == 0) {
    image_index = 0;
    return;
  }
  --timer;
  // Stepped here rather than by the runtime's animation, so the loop turns back before the
  // locked frame is ever drawn.
  image_index += kHalfSpeed;
  if (static_cast<int>(image_index) >= kHeroIconFrames - 2) image_index = 0;
}

void hero_choose::tapped() {
  if (leaving(w())) return;
  if (!gs().global_characters[static_cast<std::size_t>(row_.hero)]) {
    const bool nick = row_.hero == kUnlockKinds[kNickKind].hero;
    open_unlock_dialog(w(), nick ? kNickKind : kHeroKind, nick ? 0 : row_.hero);
    return;
  }
  if (timer != 0) return;
  gs().tipo2 = row_.hero;
  timer = kTimer;
  reset_loadout(w());
}

// ---- START and BACK ------------------------------------------------------------------------------

std::array<int, kLoadoutSize> packed_loadout(const std::array<int, kLoadoutSize>& visible,
                                             const std::array<int, kLoadoutSize>& slot) {
  std::array<int, kLoadoutSize> out{};
  out.fill(kEmptyLoadoutEntry);
  std::size_t n = 0;
  for (std::size_t e = 0; e < visible.size(); ++e)
    if (visible[e]) out[n++] = slot[e];
  return out;
}

void start_b::on_create() {
  sprite_index = art::pic("sp_start_b");
  image_speed = kHalfSpeed;
}

// The weapon switch stops at the first empty entry, so a gap left in the strip is closed here:
// a weapon after the gap would otherwise never be reached in the stage.
void start_b::tapped() {
  image_index = 0;
  image_speed = 0;
  gs().global_available_weapons.fill(kEmptyLoadoutEntry);
  if (const menu_over_weapon* strip = w().first_of<menu_over_weapon>())
    gs().global_available_weapons = packed_loadout(strip->visible, strip->slot);
  fade_to(w(), gs().global_choosen_level);
}

void back_b::on_create() {
  sprite_index = art::pic("sp_back_b");
  image_speed = kHalfSpeed;
}

void back_b::tapped() { fade_to(w(), w().room() == selection_screen ? level_selection_r : main_menu); }

// ---- backdrop and portrait ------------------------------------------------------------------------

void select_back::on_create() {
  sprite_index = art::pic("sp_select_back");
  image_speed = 0;
  image_index = 0;
  depth = kSelectBackDepth;
}

void char_sel::on_create() {
  sprite_index = art::pic("sp_char_sel");
  image_speed = 0;
  depth = kPortraitDepth;
}

void char_sel::on_step() { image_index = gs().tipo2; }

}  // namespace game::menus
