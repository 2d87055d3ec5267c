// The unlock shop: what each kind sells and for how much, the dialog's deaf frames, its one
// answer, its closing, and what reaches the save file and when.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "art/registry.hpp"
#include "fixture.hpp"
#include "game/core/save_file.hpp"
#include "game/menus/area_selection.hpp"
#include "game/menus/unlock_dialog.hpp"
#include "game/menus/unlock_kinds.hpp"

namespace game {
namespace {

using menus::unlock_dialog;
using menus::unlock_yes;
using testing::menu_game;

GameState saved(menu_game& g) {
  GameState s;
  set_startup_defaults(s);
  save_init(s, g.storage, std::string(kSaveName));
  return s;
}

void tap(menu_game& g, const eng::instance& i) {
  const eng::box b = i.bbox();
  g.press((b.l + b.r) / 2, (b.t + b.b) / 2);
}

unlock_dialog* dialog(menu_game& g) { return g.w().first_of<unlock_dialog>(); }
unlock_yes* yes(menu_game& g) { return g.w().first_of<unlock_yes>(); }
const eng::instance* no(menu_game& g) { return g.find("unlock_no"); }

// The shop opened on the area selection (which has no icons of its own to silence).
struct shop : menu_game {
  shop() { open(level_selection_r); }
  void offer(int kind, int item, double money) {
    gs().money = money;
    menus::open_unlock_dialog(w(), kind, item);
    frame();
    frame();
    frame();  // both waits are 0 after the dialog's third step
  }
};

// ---- every kind and its price --------------------------------------------------------------------

struct sale {
  const char* name;
  int kind, item;
  double price;
  std::function<int&(GameState&)> flag;
  std::string_view picture;  // empty: none
  int frame;
  std::string_view text_begins;
};
std::ostream& operator<<(std::ostream& o, const sale& s) { return o << s.name; }

class Sale : public ::testing::TestWithParam<sale> {};

// Bought with exactly its price, the item leaves 0 credits and its flag set, in the file at once;
// one credit short, YES is greyed and a tap changes nothing.
TEST_P(Sale, ExactCreditsBuyItAndOneCreditShortIsGreyed) {
  const sale& s = GetParam();
  {
    shop g;
    g.offer(s.kind, s.item, s.price - 1);
    ASSERT_NE(yes(g), nullptr);
    EXPECT_EQ(yes(g)->value, s.price);
    EXPECT_EQ(static_cast<int>(yes(g)->image_index), 2);
    tap(g, *yes(g));
    EXPECT_EQ(g.gs().money, s.price - 1);
    EXPECT_EQ(s.flag(g.gs()), 0);
    EXPECT_EQ(dialog(g)->stato, 0);
  }
  shop g;
  g.offer(s.kind, s.item, s.price);
  EXPECT_EQ(static_cast<int>(yes(g)->image_index), 0);
  bool picture = false, text = false;
  for (const auto& d : g.w().draws().cmds()) {
    if (d.kind == eng::draw_kind::sprite && !s.picture.empty() && d.sprite == art::pic(s.picture)) {
      picture = true;
      EXPECT_EQ(static_cast<int>(d.frame), s.frame);
      EXPECT_NEAR(d.y, 160 - 100, 1e-6);
    }
    if (d.kind == eng::draw_kind::text && g.w().draws().text_of(d).starts_with(s.text_begins)) text = true;
  }
  EXPECT_EQ(picture, !s.picture.empty());
  EXPECT_TRUE(text) << s.text_begins;
  tap(g, *yes(g));
  EXPECT_EQ(g.gs().money, 0);
  EXPECT_EQ(s.flag(g.gs()), 1);
  GameState file = saved(g);
  EXPECT_EQ(file.money, 0);
  EXPECT_EQ(s.flag(file), 1);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, Sale,
    ::testing::Values(
        sale{"ElitaMachinegun", 0, 1, 900, [](GameState& s) -> int& { return s.global_unlocked_weapons[0][1]; },
             "sp_unlock_Elika", 1, "MACHINEGUN#"},
        sale{"ZetaThunderGun", 1, 4, 7000, [](GameState& s) -> int& { return s.global_unlocked_weapons[1][4]; },
             "sp_unlock_Zeta", 4, "THUNDER GUN#"},
        sale{"NevaIceCannon", 2, 7, 6000, [](GameState& s) -> int& { return s.global_unlocked_weapons[2][7]; },
             "sp_unlock_Neva", 7, "ICE CANNON#"},
        sale{"PopupTurret", 3, 7, 900, [](GameState& s) -> int& { return s.global_turret[7]; }, "sp_unlock_turret",
             7, "POPUP TURRET#"},
        sale{"Neva", 4, 2, 10000, [](GameState& s) -> int& { return s.global_characters[2]; }, "sp_unlock_char", 2,
             "NEVA#Kelvane with many#piercing weapons#& palsma cannon"},
        sale{"Oni", 4, 3, 10000, [](GameState& s) -> int& { return s.global_characters[3]; }, "sp_unlock_char", 3,
             "ONI#Ninja kelvane#with kifes"},
        sale{"Area2", 5, 1, 1000, [](GameState& s) -> int& { return s.global_available_level[1]; }, "", 0,
             "AREA 2##ARCTIC BASE"},
        sale{"Area5", 5, 4, 5000, [](GameState& s) -> int& { return s.global_available_level[4]; }, "", 0,
             "AREA 5##SPACE LAB"},
        // Oni's and Nick's weapons are kinds 6 and 7, heroes 3 and 4.
        sale{"OniHeatSaber", 6, 3, 7000, [](GameState& s) -> int& { return s.global_unlocked_weapons[3][3]; },
             "sp_unlock_oni", 3, "HEAT SABER#Damage= High"},
        sale{"OniKusarigama", 6, 4, 4000, [](GameState& s) -> int& { return s.global_unlocked_weapons[3][4]; },
             "sp_unlock_oni", 4, "KUSARIGAMA#Damage= Mid"},
        sale{"NickFlameThrower", 7, 6, 2000, [](GameState& s) -> int& { return s.global_unlocked_weapons[4][6]; },
             "sp_unlock_nick", 6, "FLAME THROWER#Damage = Mid#Fire rate = High#Special = Piercing,Can't Move#Energy "
                                  "Consume = Medium#Price =2000"},
        sale{"NickIronStorm", 7, 7, 6500, [](GameState& s) -> int& { return s.global_unlocked_weapons[4][7]; },
             "sp_unlock_nick", 7, "IRON STORM#"},
        // Nick is item 0 of his own kind, and not free.
        sale{"Nick", 8, 0, 10000, [](GameState& s) -> int& { return s.global_characters[4]; }, "sp_unlock_char", 4,
             "NICOLAS#"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Shop, PricesOfEveryItem) {
  struct row {
    int kind;
    std::array<double, 8> prices;
  };
  const std::array rows{
      row{0, {0, 900, 1200, 4500, 3000, 2000, 2000, 6500}}, row{1, {0, 900, 1200, 2500, 7000, 2000, 2000, 3500}},
      row{2, {0, 900, 1200, 4000, 3500, 2000, 2000, 6000}}, row{3, {0, 600, 1600, 2200, 2000, 7000, 3000, 900}},
      row{6, {0, 900, 1200, 7000, 4000, 2000, 2000, 8500}}, row{7, {0, 900, 1200, 3000, 4500, 2000, 2000, 6500}},
  };
  for (const row& r : rows)
    for (int i = 0; i < 8; ++i) EXPECT_EQ(menus::unlock_price(r.kind, i), r.prices[static_cast<std::size_t>(i)]) << r.kind << "/" << i;
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(menus::unlock_price(4, i), 10000);
  const std::array<double, 5> areas{0, 1000, 2000, 4000, 5000};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(menus::unlock_price(5, i), areas[static_cast<std::size_t>(i)]);
  EXPECT_EQ(menus::unlock_price(8, 0), 10000);
}

// ---- the dialog's frames -----------------------------------------------------------------------

// Opened by the select button on a locked area: taps on YES in the dialog's first three frames
// are ignored, the fourth buys; a later NO changes nothing; the dialog waits 6 frames, fades for
// 20 and is gone, the icons' screen saved again.
TEST(Shop, DeafUntilBothWaitsAreZeroThenOneAnswerAndClosingInSixAndTwenty) {
  menu_game g;
  g.open(level_selection_r);
  g.frame();
  tap(g, *g.find("butt_right"));
  tap(g, *g.find("level_selected"));
  const int opened = g.w().frame();
  ASSERT_NE(dialog(g), nullptr);
  EXPECT_EQ(dialog(g)->kind, 5);
  EXPECT_EQ(dialog(g)->item, 1);
  tap(g, *yes(g));
  tap(g, *yes(g));
  EXPECT_EQ(g.gs().money, 1000);
  EXPECT_EQ(dialog(g)->stato, 0);
  tap(g, *g.find("level_selected"));  // no second dialog
  EXPECT_EQ(g.w().count(eng::of<unlock_dialog>()), 1);
  ASSERT_EQ(g.w().frame(), opened + 3);
  const std::size_t writes_before = g.storage.write_rooms.size();
  tap(g, *yes(g));
  const int answered = g.w().frame();
  EXPECT_EQ(g.gs().money, 0);
  EXPECT_EQ(g.gs().global_available_level[1], 1);
  EXPECT_EQ(dialog(g)->stato, 3);
  // The saves as YES is taken and as the dialog unlocks reach the file in one write.
  EXPECT_EQ(g.storage.write_rooms.size(), writes_before + 1);
  tap(g, *no(g));
  EXPECT_EQ(dialog(g)->stato, 3);
  while (g.w().frame() < answered + 6) g.frame();
  EXPECT_EQ(dialog(g)->image_alpha, 1);
  g.frame();
  EXPECT_NEAR(dialog(g)->image_alpha, 0.95, 1e-9);
  while (g.w().frame() < answered + 25) g.frame();
  ASSERT_NE(dialog(g), nullptr);
  EXPECT_EQ(yes(g)->image_alpha, dialog(g)->image_alpha);
  g.frame();
  EXPECT_EQ(dialog(g), nullptr);
  EXPECT_EQ(yes(g), nullptr);
  EXPECT_EQ(no(g), nullptr);
  EXPECT_EQ(saved(g).global_available_level[1], 1);
}

TEST(Shop, NoClosesWithoutBuyingAndLaterTapsAreIgnored) {
  shop g;
  g.offer(5, 2, 5000);
  const std::size_t writes = g.storage.write_rooms.size();
  tap(g, *no(g));
  EXPECT_EQ(dialog(g)->stato, 3);
  EXPECT_EQ(dialog(g)->timing, 6);
  tap(g, *yes(g));
  EXPECT_EQ(g.gs().money, 5000);
  EXPECT_EQ(g.gs().global_available_level[2], 0);
  g.run_to(g.w().frame() + 30);
  EXPECT_EQ(dialog(g), nullptr);
  // The refusal writes nothing of its own; YES on a closing dialog still saves, and so does the
  // removal, one write each.
  EXPECT_EQ(g.storage.write_rooms.size(), writes + 2);
}

// ---- the area selector --------------------------------------------------------------------------

TEST(AreaSelection, PreviewLoopsItsLookAndArrowsWrap) {
  menu_game g;
  g.open(level_selection_r);
  auto* s = g.w().first_of<menus::select_level>();
  ASSERT_NE(s, nullptr);
  std::string frames;
  for (int i = 0; i < 7; ++i) g.frame(), frames += std::to_string(static_cast<int>(s->active));
  EXPECT_EQ(frames, "0112200");  // 0.5, 1, 1.5, 2, 2.5, then back to 0
  tap(g, *g.find("butt_left"));
  EXPECT_EQ(s->room_index, 4);
  EXPECT_EQ(g.gs().global_choosen_level, 5);
  frames.clear();
  for (int i = 0; i < 7; ++i) g.frame(), frames += std::to_string(static_cast<int>(s->active));
  EXPECT_EQ(frames, "3445533");  // locked: frames 3 to 5 (3 was set on the tap's own frame)
  tap(g, *g.find("butt_right"));
  EXPECT_EQ(s->room_index, 0);
  EXPECT_EQ(g.gs().global_choosen_level, 1);
  tap(g, *g.find("go_tutorial"));  // the tutorial leads back here
  g.run_to(g.w().frame() + 25);
  EXPECT_EQ(g.w().room(), tutorial_room);
}

// Once the select button has started the fade to the hero selection, the arrows are deaf: the
// area shown (and so the area START enters) stays the open one that was selected.
TEST(AreaSelection, ArrowsIgnoreTapsOnceTheScreenIsLeft) {
  menu_game g;
  g.open(level_selection_r);
  g.frame();
  tap(g, *g.find("level_selected"));
  tap(g, *g.find("butt_right"));
  tap(g, *g.find("level_selected"));
  EXPECT_EQ(dialog(g), nullptr);
  EXPECT_EQ(g.gs().global_choosen_level, 1);
  g.run_to(g.w().frame() + 25);
  EXPECT_EQ(g.w().room(), selection_screen);
  EXPECT_EQ(g.gs().global_choosen_level, 1);
}

}  // namespace
}  // namespace game
