// The hero selection and its loadout: selecting heroes, the strip's fixed entries, the full strip,
// the basic weapon that never leaves, turrets, the panels, the shop opened by locked icons, and
// what START takes into the stage.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "art/registry.hpp"
#include "fixture.hpp"
#include "game/menus/hero_selection.hpp"
#include "game/menus/loadout.hpp"
#include "game/menus/unlock_dialog.hpp"

namespace game {
namespace {

using menus::menu_icon_turret;
using menus::menu_icon_weapons;
using menus::menu_over_weapon;
using menus::unlock_dialog;
using testing::menu_game;

void tap(menu_game& g, const eng::instance& i) {
  const eng::box b = i.bbox();
  g.press((b.l + b.r) / 2, (b.t + b.b) / 2);
}

struct selection : menu_game {
  explicit selection(int hero = 0) {
    w().start(splash_screen);
    for (auto& h : gs().global_unlocked_weapons) h.fill(1);
    gs().tipo2 = hero;
    w().start(selection_screen);
    frame();
  }
  menu_icon_weapons& weapon(int slot) {
    menu_icon_weapons* found = nullptr;
    w().each_of<menu_icon_weapons>([&](menu_icon_weapons& i) { found = i.kind == slot ? &i : found; });
    EXPECT_NE(found, nullptr) << slot;
    return *found;
  }
  menu_icon_turret& turret(int kind) {
    menu_icon_turret* found = nullptr;
    w().each_of<menu_icon_turret>([&](menu_icon_turret& i) { found = i.kind == kind ? &i : found; });
    EXPECT_NE(found, nullptr) << kind;
    return *found;
  }
  void take(int slot) {
    tap(*this, weapon(slot));
    tap(*this, weapon(slot));
  }
  const eng::instance& hero(std::string_view type) { return *find(type); }
  menu_over_weapon& strip() { return *w().first_of<menu_over_weapon>(); }
  // The strip as "slot slot slot", "-" for an empty entry.
  std::string entries() {
    std::string s;
    for (std::size_t e = 0; e < 3; ++e) s += strip().visible[e] ? std::to_string(strip().slot[e]) : std::string("-");
    return s;
  }
  bool drew_text_beginning(std::string_view begin) {
    for (const auto& d : w().draws().cmds())
      if (d.kind == eng::draw_kind::text && w().draws().text_of(d).starts_with(begin)) return true;
    return false;
  }
  bool sound_playing(std::string_view name) { return w().sound().is_playing(art::snd(name)); }
};

// ---- the strip ------------------------------------------------------------------------------------

TEST(Loadout, TheBasicWeaponTakesEntryOneAndNeverLeaves) {
  selection g;
  EXPECT_EQ(g.entries(), "0--");
  EXPECT_EQ(g.weapon(0).disponibile, 0);
  EXPECT_EQ(g.weapon(0).image_blend, menus::kTakenTint);
  tap(g, g.weapon(0));
  tap(g, g.weapon(0));
  EXPECT_EQ(g.entries(), "0--");
}

// First tap shows the panel, second takes the weapon into the first empty entry; a full strip
// plays the sound and places nothing; a weapon taken out leaves its entry empty for the next.
TEST(Loadout, EntriesKeepTheirPlacesAndAFullStripTakesNothing) {
  selection g(1);
  tap(g, g.weapon(3));
  EXPECT_EQ(g.weapon(3).show_information, 1);
  EXPECT_EQ(g.entries(), "0--");
  EXPECT_TRUE(g.drew_text_beginning("SPREAD GUN#"));
  tap(g, g.weapon(3));
  EXPECT_EQ(g.entries(), "03-");
  EXPECT_TRUE(g.sound_playing("snd_select_w"));
  EXPECT_FALSE(g.drew_text_beginning("SPREAD GUN#"));  // never the panel of a weapon in the strip
  g.take(5);
  EXPECT_EQ(g.entries(), "035");
  g.run_to(g.w().frame() + 10);
  ASSERT_FALSE(g.sound_playing("snd_select_w"));
  g.take(7);
  EXPECT_TRUE(g.sound_playing("snd_select_w"));
  EXPECT_EQ(g.weapon(7).show_information, 0);
  EXPECT_EQ(g.weapon(7).disponibile, 1);
  EXPECT_EQ(g.entries(), "035");
  tap(g, g.weapon(3));  // out of entry 2
  EXPECT_EQ(g.entries(), "0-5");
  EXPECT_EQ(g.weapon(3).disponibile, 1);
  g.take(7);
  EXPECT_EQ(g.entries(), "075");
  EXPECT_EQ(g.weapon(7).remove, 1);
}

// START packs the filled entries in strip order: the hero's weapon switch stops at the first
// empty entry, so (0, -1, 5) would hide the flank gun for the whole stage.
TEST(Loadout, StartPacksTheFilledEntriesInOrder) {
  struct start_case {
    std::vector<int> take, take_out;
    std::array<int, 3> loadout;
  };
  const std::array cases{
      start_case{{}, {}, {0, -1, -1}},
      start_case{{3, 5}, {}, {0, 3, 5}},
      start_case{{3, 5}, {3}, {0, 5, -1}},
      start_case{{3, 5}, {5}, {0, 3, -1}},
  };
  for (const start_case& c : cases) {
    selection g;
    for (int s : c.take) g.take(s);
    for (int s : c.take_out) tap(g, g.weapon(s));
    tap(g, *g.find("start_b"));
    EXPECT_EQ(g.gs().global_available_weapons, c.loadout);
    g.run_to(g.w().frame() + 25);
    EXPECT_EQ(g.w().room(), Elita_screen00);
  }
}

// The panel's texts are not the shop's: no price but on Burster, and some figures differ.
TEST(Loadout, PanelTextsAsThePlayerReadsThem) {
  struct text_case {
    int hero, slot;
    std::string_view begins, ends;
  };
  const std::array cases{
      text_case{0, 6, "FLAME THROWER#", "#Energy Consume = Mid"},
      text_case{1, 6, "FLAME THROWER#", "#Energy Consume = Medium"},
      text_case{3, 3, "HEAT SABER#Damage= Mid#", "#Energy Consume = none"},
      text_case{3, 4, "KUSARIGAMA#Damage= High#", "#Energy Consume = High"},
      text_case{4, 0, "BURSTER#", "#Price =N/A"},
      text_case{2, 1, "MACHINEGUN#", "#Energy Consume = Low"},
      text_case{0, 7, "RAIL GUN#", "Piercing #Energy Consume = High"},
  };
  for (const text_case& c : cases) {
    const std::string_view t = menus::weapon_panel_text(c.hero, c.slot);
    EXPECT_TRUE(t.starts_with(c.begins) && t.ends_with(c.ends)) << c.hero << "/" << c.slot << ": " << t;
  }
  EXPECT_EQ(menus::turret_panel_text(3), "MISSLE TURRET#Damage= mid#Fire rate = mid#Special = Long range #CR Used = 10");
}

TEST(Loadout, TurretChosenAtOnceOnTheSecondTapAndItsPanelHidden) {
  selection g;
  g.gs().global_turret[4] = 1;
  tap(g, g.turret(4));
  EXPECT_TRUE(g.drew_text_beginning("GATLING TURRET#"));
  EXPECT_EQ(g.gs().choosen_turret, 0);
  tap(g, g.turret(4));
  EXPECT_EQ(g.gs().choosen_turret, 4);
  tap(g, g.turret(4));  // its panel again, but the chosen turret's panel is never drawn
  EXPECT_EQ(g.turret(4).show_information, 1);
  EXPECT_FALSE(g.drew_text_beginning("GATLING TURRET#"));
  EXPECT_EQ(g.turret(4).image_blend, menus::kTakenTint);
  EXPECT_EQ(g.turret(5).image_blend, menus::kLockedTint);
  EXPECT_EQ(g.turret(4).show_information + g.weapon(3).show_information, 1);
  tap(g, g.weapon(3));  // one panel at a time
  EXPECT_EQ(g.turret(4).show_information, 0);
}

// ---- heroes ---------------------------------------------------------------------------------------

TEST(HeroSelection, SelectingAHeroResetsTheStripAndKeepsTheTurret) {
  selection g;
  g.gs().choosen_turret = 3;
  g.take(3);
  g.take(4);
  ASSERT_EQ(g.entries(), "034");
  tap(g, g.hero("zeta_choose"));
  EXPECT_EQ(g.gs().tipo2, 1);
  EXPECT_EQ(g.entries(), "0--");
  EXPECT_EQ(g.weapon(3).disponibile, 1);
  EXPECT_EQ(g.gs().choosen_turret, 3);
  EXPECT_EQ(g.weapon(0).sprite_index, art::pic("sp_wep_zeta_sel"));
  g.take(2);
  tap(g, g.hero("elika_choose"));  // within Zeta's 10 frames, but each icon has its own
  EXPECT_EQ(g.gs().tipo2, 0);
  EXPECT_EQ(g.entries(), "0--");
  g.take(2);
  tap(g, g.hero("elika_choose"));  // the same hero again, within its 10 frames: ignored
  EXPECT_EQ(g.entries(), "02-");
  g.run_to(g.w().frame() + 10);
  tap(g, g.hero("elika_choose"));  // and after them: resets all the same
  EXPECT_EQ(g.entries(), "0--");
}

TEST(HeroSelection, TheIconLoopsItsFirstThreeFramesWhileSelectingAndShowsTheLockedLook) {
  selection g;
  tap(g, g.hero("zeta_choose"));
  std::string frames;
  for (int i = 0; i < 10; ++i) g.frame(), frames += std::to_string(static_cast<int>(g.hero("zeta_choose").image_index));
  EXPECT_EQ(frames, "1122001120");  // half speed, turning back before frame 3; at rest when the 10 run out
  EXPECT_EQ(static_cast<int>(g.hero("neva_choose").image_index), 3);
}

struct locked_icon {
  const char* name;
  int hero;             // the hero selected first
  std::string type;     // what is tapped
  int slot;             // the weapon slot or turret kind of the icon tapped, -1 for a hero icon
  int kind, item;
};
std::ostream& operator<<(std::ostream& o, const locked_icon& c) { return o << c.name; }

class LockedIcon : public ::testing::TestWithParam<locked_icon> {};

// A locked icon opens the shop with its kind and item; meanwhile every icon is silent and unseen,
// and comes back when the dialog is gone.
TEST_P(LockedIcon, OpensTheShopWithItsKindAndSilencesTheIcons) {
  const locked_icon& c = GetParam();
  menu_game g;
  g.w().start(splash_screen);
  g.gs().global_characters = {1, 1, 0, 1, 0};
  g.gs().tipo2 = c.hero;
  g.w().start(selection_screen);
  g.frame();
  const eng::instance* icon = g.find(c.type);
  g.w().each_of<menu_icon_weapons>([&](menu_icon_weapons& i) { icon = c.type.empty() && i.kind == c.slot ? &i : icon; });
  g.w().each_of<menu_icon_turret>([&](menu_icon_turret& i) { icon = !c.type.empty() && i.kind == c.slot ? &i : icon; });
  tap(g, *icon);
  const unlock_dialog* d = g.w().first_of<unlock_dialog>();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->kind, c.kind);
  EXPECT_EQ(d->item, c.item);
  g.frame();
  for (std::string_view t : {"menu_icon_weapons", "menu_icon_turret", "zeta_choose", "nic_choose"})
    EXPECT_EQ(g.find(t), nullptr) << t;  // deactivated instances answer no query
  for (const auto& cmd : g.w().draws().cmds())
    EXPECT_FALSE(cmd.kind == eng::draw_kind::sprite && cmd.sprite == art::pic("sp_choose_zeta"));
  g.run_to(g.w().frame() + 3);
  tap(g, *g.find("unlock_no"));
  g.run_to(g.w().frame() + 27);
  EXPECT_EQ(g.w().first_of<unlock_dialog>(), nullptr);
  EXPECT_NE(g.find("menu_icon_weapons"), nullptr);
  EXPECT_NE(g.find("zeta_choose"), nullptr);
  EXPECT_EQ(g.gs().tipo2, c.hero);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, LockedIcon,
    ::testing::Values(locked_icon{"Neva", 0, "neva_choose", -1, 4, 2},
                      locked_icon{"NickIsKindEight", 0, "nic_choose", -1, 8, 0},
                      locked_icon{"ElitaWeapon", 0, "", 7, 0, 7}, locked_icon{"ZetaWeapon", 1, "", 3, 1, 3},
                      locked_icon{"OniWeaponIsKindSix", 3, "", 4, 6, 4},
                      locked_icon{"Turret", 0, "menu_icon_turret", 2, 3, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// After START the fade runs: a hero tapped now would hand the next stage another hero and the
// weapons the strip had, locked ones among them. The icons ignore it.
TEST(HeroSelection, IconsIgnoreTapsOnceTheScreenIsLeft) {
  selection g;
  g.gs().global_unlocked_weapons[1].fill(0);
  g.gs().global_unlocked_weapons[1][0] = 1;
  g.take(7);
  tap(g, *g.find("start_b"));
  ASSERT_EQ(g.gs().global_available_weapons, (std::array<int, 3>{0, 7, -1}));
  tap(g, g.hero("zeta_choose"));
  EXPECT_EQ(g.gs().tipo2, 0);
  tap(g, g.weapon(3));
  ASSERT_EQ(g.w().first_of<unlock_dialog>(), nullptr);
  tap(g, g.weapon(3));
  tap(g, g.turret(1));
  EXPECT_EQ(g.entries(), "07-");
  EXPECT_EQ(g.w().first_of<unlock_dialog>(), nullptr);
  g.run_to(g.w().frame() + 25);
  EXPECT_EQ(g.w().room(), Elita_screen00);
}

// The hero selection shows the loaded advert on phones only, and opens with its fade-in.
TEST(HeroSelection, PhonesShowTheAdvertOnEntry) {
  for (const auto kind : {eng::platform_kind::desktop, eng::platform_kind::android, eng::platform_kind::ios}) {
    menu_game g(kind);
    g.open(selection_screen);
    EXPECT_EQ(g.calls.count("adverts", "show"), kind == eng::platform_kind::desktop ? 0 : 1);
    EXPECT_NE(g.find("fade_in_obj"), nullptr);
  }
}

TEST(HeroSelection, BackLeadsOneScreenBack) {
  selection g;
  tap(g, *g.find("back_b"));
  g.run_to(g.w().frame() + 25);
  ASSERT_EQ(g.w().room(), level_selection_r);
  g.frame();
  tap(g, *g.find("back_b"));
  g.run_to(g.w().frame() + 25);
  EXPECT_EQ(g.w().room(), main_menu);
}

}  // namespace
}  // namespace game
