#include "engine/type_rows.hpp"
#include "game/core/types.hpp"
#include "game/menus/area_selection.hpp"
#include "game/menus/community.hpp"
#include "game/menus/credits_scroller.hpp"
#include "game/menus/frame_save.hpp"
#include "game/menus/hero_selection.hpp"
#include "game/menus/loadout.hpp"
#include "game/menus/logos.hpp"
#include "game/menus/main_menu.hpp"
#include "game/menus/menu_heading.hpp"
#include "game/menus/options.hpp"
#include "game/menus/scoreboard.hpp"
#include "game/menus/tutorial.hpp"
#include "game/menus/unlock_dialog.hpp"

namespace game::menus {

// Menu objects only meet each other through touches and the screen, so their order among
// themselves matters only where one reads another: the page icon after the page it shows, the
// shop's answers after the dialog that prices them.
void register_types(eng::type_registry& r) {
  r.add<menu_begin>("menu_begin");
  eng::add_rows<press_fade_of>(r, kPressFadeButtons);
  eng::add_rows<armed_of>(r, kArmedButtons);
  r.add<credits>("credits");
  r.add<gcenter>("gcenter");
  r.add<kelvane_pic>("kelvane_pic");
  r.add<scoreboard>("scoreboard");
  r.add<butt2_left>("butt2_left");
  r.add<butt2_right>("butt2_right");
  eng::add_rows<toggle_of>(r, kToggles);
  r.add<onoff>("onoff");
  r.add<tut_bottom>("tut_bottom");
  r.add<icon_tutorial>("icon_tutorial");
  r.add<left_tutorial>("left_tutorial");
  r.add<right_tutorial>("right_tutorial");
  r.add<back_tut>("back_tut");
  r.add<go_tutorial>("go_tutorial");
  r.add<draw_credit>("draw_credit");
  eng::add_rows<link_of>(r, kLinks);
  r.add<menu_heading>("menu_heading");
  r.add<select_level>("select_level");
  r.add<butt_left>("butt_left");
  r.add<butt_right>("butt_right");
  r.add<level_selected>("level_selected");
  r.add<starting_game>("starting_game");
  r.add<back_b>("back_b");
  r.add<start_b>("start_b");
  eng::add_rows<hero_choose_of>(r, kHeroChoose);
  r.add<select_back>("select_back");
  r.add<char_sel>("char_sel");
  r.add<menu_over_weapon>("menu_over_weapon");
  r.add<menu_over_turret>("menu_over_turret");
  r.add<menu_icon_weapons>("menu_icon_weapons");
  r.add<menu_icon_turret>("menu_icon_turret");
  r.add<unlock_dialog>("unlock_dialog");
  r.add<unlock_yes>("unlock_yes");
  r.add<unlock_no>("unlock_no");
  r.add<frame_save>("frame_save");
}

}  // namespace game::menus
