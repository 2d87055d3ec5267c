// The stage HUD and the pause: what the interface generator puts up, the credits drawn in the
// frame they change, the weapon icon, and the pause: E, its touch region or the game coming back
// to the foreground freeze the whole play (the director included) and put up one pair of
// buttons; Resume wakes everything; Exit saves the credits, records nothing and leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../stage/wave_fixture.hpp"
#include "art/registry.hpp"
#include "game/controls/hud.hpp"
#include "game/controls/pause_menu.hpp"
#include "game/core/save_file.hpp"
#include "game/core/screen_ids.hpp"
#include "game/heroes/hero.hpp"

namespace game::testing {
namespace {

using ev = eng::input_event;

constexpr double kFloorTop = 200;  // the wave fixture's floor

struct hud_stage : wave_world {
  hud_stage() : wave_world(1) {
    spawn("Draw_buttons", 0, 0);
    spawn("interface_generator", 0, 0);
    at(wave_at(0));
  }
  heroes::hero& hero() {
    auto& h = static_cast<heroes::hero&>(spawn("Hero_Oni", 100, kFloorTop - 30));
    gs().Hero = h.self();
    for (int i = 0; i < 30 && !h.grounded; ++i) run();
    EXPECT_TRUE(h.grounded);
    return h;
  }
  void frame(std::vector<ev> events = {}) { w().run_frame(events); }
  void key(eng::key k) {
    frame({ev{.type = ev::kind::key_down, .k = k}});
    frame({ev{.type = ev::kind::key_up, .k = k}});
  }
  void touch_at(double dx, double dy) {
    const float x = static_cast<float>(dx), y = static_cast<float>(dy);
    frame({ev{.type = ev::kind::touch_down, .touch = 1, .x = x, .y = y}});
    frame({ev{.type = ev::kind::touch_up, .touch = 1, .x = x, .y = y}});
  }
  // A click on a room object, where the view shows it on the device.
  void tap(const char* type) {
    eng::instance* b = first(type);
    ASSERT_NE(b, nullptr) << type;
    touch_at(w().view().to_device_x(b->x), w().view().to_device_y(b->y));
  }
  int buttons(const char* type) { return w().count(kind(type)); }
  bool drew_sprite(std::string_view name) {
    const eng::sprite_id id = art::pic(name);
    return std::ranges::any_of(w().draws().cmds(), [id](const eng::draw_cmd& c) {
      return c.kind == eng::draw_kind::sprite && c.sprite == id;
    });
  }
};

TEST(Hud, TheInterfaceGeneratorPutsUpTheHudInItsOrderAndLeaves) {
  hud_stage s;
  std::vector<std::pair<std::uint32_t, std::string>> made;
  for (const char* t : {"bar", "wep_cont", "weapon_sel", "turret_sel", "pause_b", "score_credit"})
    for (eng::instance* i : s.all(t)) made.emplace_back(i->id(), t);
  std::ranges::sort(made);
  std::vector<std::string> order;
  for (auto& m : made) order.push_back(m.second);
  EXPECT_EQ(order, (std::vector<std::string>{"bar", "wep_cont", "weapon_sel", "turret_sel", "pause_b", "score_credit"}));
  s.run();
  EXPECT_EQ(s.first("interface_generator"), nullptr);
}

// The turret key spends the credits in the input phase; the counter drawn after the steps of
// that same frame already shows what is left, in cyan, centred at its point.
TEST(Hud, TheCreditsShowInTheFrameTheyChange) {
  hud_stage s;
  s.hero();
  s.gs().choosen_turret = 0;
  s.gs().money = 15;
  s.frame({ev{.type = ev::kind::key_down, .k = eng::key::w}});
  ASSERT_DOUBLE_EQ(s.gs().money, 0);
  const gui_pos at = gui_point(s.gs(), 50, 94);
  std::vector<std::string> texts;
  for (const eng::draw_cmd& c : s.w().draws().cmds()) {
    if (c.kind != eng::draw_kind::text || c.lay != eng::layer::screen) continue;
    const std::string text(s.w().draws().text_of(c));
    texts.push_back(text);
    if (text == "0") {
      EXPECT_EQ(c.font, art::font_id("fnt_small"));
      EXPECT_EQ(c.tint, (eng::rgb{0, 255, 255}));
      EXPECT_EQ(c.ha, eng::halign::center);
      EXPECT_FLOAT_EQ(c.x, static_cast<float>(at.x));
      EXPECT_FLOAT_EQ(c.y, static_cast<float>(at.y));
      EXPECT_FLOAT_EQ(c.xscale, static_cast<float>(s.gs().scale));
    }
  }
  EXPECT_EQ(texts, std::vector<std::string>{"0"});
  EXPECT_EQ(credits_text(1234.75), "1234") << "a whole number";
}

// Every hero's own strip, the frame its current slot.
TEST(Hud, TheWeaponIconIsTheHerosStripAtTheCurrentSlot) {
  constexpr const char* kStrips[] = {"sp_wep_elika_sel", "sp_wep_zeta_sel", "sp_wep_neva_sel", "sp_wep_oni_sel",
                                     "sp_wep_nick_sel"};
  hud_stage s;
  const gui_pos at = gui_point(s.gs(), 93, 6);
  for (int hero = 0; hero < kHeroCount; ++hero) {
    SCOPED_TRACE(kStrips[hero]);
    s.gs().tipo2 = hero;
    s.gs().weapon = 7 - hero;
    s.run();
    int found = 0;
    for (const eng::draw_cmd& c : s.w().draws().cmds())
      if (c.kind == eng::draw_kind::sprite && c.sprite == art::pic(kStrips[hero])) {
        ++found;
        EXPECT_EQ(c.frame, 7 - hero);
        EXPECT_FLOAT_EQ(c.x, static_cast<float>(at.x));
        EXPECT_FLOAT_EQ(c.y, static_cast<float>(at.y));
      }
    EXPECT_EQ(found, 1);
    EXPECT_EQ(s.w().sprites()[static_cast<std::size_t>(art::pic(kStrips[hero]))].frames, kWeaponSlotCount);
  }
}

// The menus' counter: the credits right-aligned at a fixed point of the view, unscaled.
TEST(Hud, TheMenuCounterStandsAtItsPointOfTheView) {
  hud_stage s;
  s.spawn("score_credit_menu", 0, 0);
  s.gs().money = 777;
  s.w().view().x = 40, s.w().view().y = 8;
  s.run();
  int found = 0;
  for (const eng::draw_cmd& c : s.w().draws().cmds())
    if (c.kind == eng::draw_kind::text && c.lay == eng::layer::room && s.w().draws().text_of(c) == "777") {
      ++found;
      EXPECT_EQ(c.ha, eng::halign::right);
      EXPECT_FLOAT_EQ(c.x, 40 + 281);
      EXPECT_FLOAT_EQ(c.y, 8 + 15);
      EXPECT_FLOAT_EQ(c.xscale, 1);
      EXPECT_EQ(c.tint, (eng::rgb{0, 255, 255}));
    }
  EXPECT_EQ(found, 1);
}

// ---- the pause ----------------------------------------------------------------------------------

// One of each kind of thing in play. The pause must put every one to sleep, keep the HUD
// pictures awake and on screen, and Resume must wake them all.
TEST(Pause, FreezesTheWholePlayAndTheHudStays) {
  hud_stage s;
  s.gs().tipo2 = 3;  // Oni
  s.hero();
  const char* kPlay[] = {"Hero_Oni",         "foe_drone",    "engine",       "energy_generator_lv1", "energy_obj",
                         "health_obj",   "turret_new",   "bullet_gunner1",       "explosion1",
                         "bolt_all",         "slasher",      "special_button", "particle_shadow",    "Draw_buttons",
                         "wave_generator_st2"};
  const char* kHud[] = {"bar", "wep_cont", "weapon_sel", "turret_sel", "pause_b", "score_credit", "Device_A"};
  std::vector<eng::handle> play;
  for (const char* t : kPlay) {
    eng::instance* i = s.first(t);
    if (!i) i = &s.spawn(t, 300, 100);
    play.push_back(i->self());
  }
  s.w().sound().play(art::snd("stage_2"), 8, true);
  const int timer = s.d->wave_timer[0];
  s.key(eng::key::e);
  s.run(60);
  for (std::size_t n = 0; n < play.size(); ++n) {
    eng::instance* i = s.w().get(play[n]);
    ASSERT_NE(i, nullptr) << kPlay[n] << " is kept, asleep";
    EXPECT_FALSE(i->active()) << kPlay[n];
  }
  for (const char* t : kHud) {
    ASSERT_NE(s.first(t), nullptr) << t << " stays awake";
  }
  for (const char* pic : {"sp_container_weapon", "sp_wep_oni_sel", "sp_turret_oni_sel", "pause_s", "sp_credit",
                          "sp_button_resume", "sp_button_exit"})
    EXPECT_TRUE(s.drew_sprite(pic)) << pic;
  EXPECT_EQ(s.d->wave_timer[0], timer) << "the director is frozen";
  EXPECT_TRUE(s.w().sound().voices().front().paused);

  s.tap("ButtonPauseResume");
  EXPECT_EQ(s.buttons("ButtonPauseResume") + s.buttons("ButtonPauseExit"), 0);
  for (std::size_t n = 0; n < play.size(); ++n)
    if (eng::instance* i = s.w().get(play[n])) {
      EXPECT_TRUE(i->active()) << kPlay[n];
    }
  EXPECT_LT(s.d->wave_timer[0], timer) << "the waves go on";
  EXPECT_FALSE(s.w().sound().voices().front().paused);
}

// The fault the frozen director prevents: frozen enemies count as none, so a director left
// awake would judge the last chance cleared, and pay for it, while the player sits in the menu.
TEST(Pause, ALastChanceIsNotJudgedWhileThePlayerSitsInTheMenu) {
  hud_stage s;
  s.at(last_at(1));
  s.spawn("foe_drone", 300, 100);
  const double money = s.gs().money;
  s.key(eng::key::e);
  s.run(3 * kSecond);
  EXPECT_EQ(s.d->stato, last_at(1));
  EXPECT_EQ(s.d->perfect + s.d->kill_all, 0);
  EXPECT_DOUBLE_EQ(s.gs().money, money);
}

// E, the touch region of the pause, and the game coming back to the foreground each pause the
// game; any further request while paused, and the turret key, do nothing.
TEST(Pause, EveryRequestPausesOnceAndNothingElseActsWhilePaused) {
  const gui_pos e_region = [] {
    hud_stage probe;
    return gui_point(probe.gs(), 4, 12);
  }();
  struct request {
    const char* what;
    std::vector<ev> events;
  };
  const std::vector<request> requests{
      {"key E", {ev{.type = ev::kind::key_down, .k = eng::key::e}}},
      {"touch", {ev{.type = ev::kind::touch_down, .touch = 1, .x = static_cast<float>(e_region.x),
                    .y = static_cast<float>(e_region.y)}}},
      {"back in the foreground", {ev{.type = ev::kind::resume}}},
  };
  for (const request& r : requests) {
    SCOPED_TRACE(r.what);
    hud_stage s;
    s.hero();
    s.gs().money = 100;
    s.frame({ev{.type = ev::kind::suspend}});
    EXPECT_EQ(s.buttons("ButtonPauseResume"), 0) << "leaving the foreground is no request";
    s.frame(r.events);
    s.frame({ev{.type = ev::kind::touch_up, .touch = 1}, ev{.type = ev::kind::key_up, .k = eng::key::e}});
    EXPECT_TRUE(paused(s.w()));
    for (const request& again : requests) {
      s.frame(again.events);
      s.frame({ev{.type = ev::kind::touch_up, .touch = 1}, ev{.type = ev::kind::key_up, .k = eng::key::e}});
    }
    s.key(eng::key::w);
    EXPECT_EQ(s.buttons("ButtonPauseResume"), 1);
    EXPECT_EQ(s.buttons("ButtonPauseExit"), 1);
    EXPECT_DOUBLE_EQ(s.gs().money, 100) << "no turret bought while paused";
    EXPECT_EQ(s.w().count(s.kind("turret_new")), 0);
  }
}

// Exit on the frame before the closing pays its bonus: nothing of the play steps again, so no
// score is recorded; the credits are saved and the game goes to the main menu.
TEST(Pause, ExitSavesTheCreditsRecordsNothingAndLeaves) {
  hud_stage s;
  s.at(stage_phase::closing, 3 * kSecond + 1);
  s.gs().score = 800;
  s.gs().money = 4321;
  const auto best = s.gs().best_score;
  s.w().sound().play(art::snd("stage_2"), 8, true);
  s.key(eng::key::e);
  s.d->infratimer = 3 * kSecond + 1;  // the bonus falls due on the next step of the director
  s.tap("ButtonPauseExit");
  EXPECT_EQ(s.w().room(), main_menu);
  EXPECT_EQ(s.gs().best_score, best);
  EXPECT_DOUBLE_EQ(s.gs().score, 800) << "nothing recorded";
  EXPECT_DOUBLE_EQ(s.gs().money, 4321) << "no bonus paid";
  EXPECT_FALSE(s.w().sound().is_playing(art::snd("stage_2")));
  ASSERT_EQ(std::ranges::count(s.storage.write_rooms, kStageScreen), 1) << "the credits alone";
  GameState back;
  set_startup_defaults(back);
  ASSERT_TRUE(save_init(back, s.storage, std::string(kSaveName)));
  EXPECT_DOUBLE_EQ(back.money, 4321);
}

}  // namespace
}  // namespace game::testing
