// The reactor: its battery running down and running out, the low-battery alarm, the battery
// gauge, the hit flash and the advert it asks for on phones.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "art/registry.hpp"
#include "fixture.hpp"
#include "game/reactor/explosion_reactor.hpp"
#include "game/reactor/visual_explosion.hpp"

namespace game {
namespace {

using testing::kSecond;
using testing::reactor_game;

// The first command with this picture, or null if it was not drawn. The pointer leads into the
// frame's draw list, so use it before running another frame.
const eng::draw_cmd* drawn(const reactor_game& g, const char* picture) {
  const eng::sprite_id id = art::pic(picture);
  for (const auto& d : g.world->draws().cmds())
    if (d.sprite == id) return &d;
  return nullptr;
}

struct gauge_case {
  const char* name;
  int battery;  // frames left when drawn
  int segments;
};

// A begun six seconds counts as a whole segment: 54 s and one frame is nine sixes and a bit, so
// 10, while exactly 54 s gives 9. One frame left still shows 1.
const gauge_case kGauge[] = {
    {"Full", 60 * kSecond, 10},
    {"AboveFiftyFour", 54 * kSecond + 1, 10},
    {"ExactlyFiftyFour", 54 * kSecond, 9},
    {"JustAboveSix", 6 * kSecond + 1, 2},
    {"ExactlySix", 6 * kSecond, 1},
    {"OneFrameLeft", 1, 1},
    {"Empty", 0, 0},
};

class BatteryGauge : public ::testing::TestWithParam<gauge_case> {};

TEST_P(BatteryGauge, ShowsOneSegmentForEverySixSecondsBegun) {
  const gauge_case& c = GetParam();
  reactor_game g;
  // The empty case therefore starts the frame at 1 and is drawn at 0 with nothing refilled yet: a
  // battery counts as spent only in a step that already starts at 0.
  g.add_engine().reactor_tim = c.battery + 1;  // the frame's step drains one before drawing
  g.run(1);
  const eng::draw_cmd* d = drawn(g, "sp_energy_r");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->frame, c.segments);
  EXPECT_EQ(d->lay, eng::layer::screen);
  EXPECT_NEAR(d->x, 16 * 4.8 * 2, 1e-3);  // interface position (16, 4) at scale 2
  EXPECT_NEAR(d->y, 4 * 3.2 * 2, 1e-3);
  EXPECT_FLOAT_EQ(d->xscale, 2);
}

INSTANTIATE_TEST_SUITE_P(Reactor, BatteryGauge, ::testing::ValuesIn(kGauge),
                         [](const auto& info) { return std::string(info.param.name); });

bool alarm_loops(const reactor_game& g) {
  const eng::sound_id alarm = art::snd("snd_low_energy");
  const auto& v = g.world->sound().voices();
  return std::any_of(v.begin(), v.end(), [&](const eng::voice& x) { return x.sound == alarm && x.loop; });
}

struct alarm_case {
  const char* name;
  int battery;  // before the frame
  int sfx_on;
  bool sounds;        // after that frame
  bool sounds_later;  // three seconds on, the loop (about a second long) still going
};

// The limit is tested after the frame's drain: 12 s drops to a frame below and sounds, while 12 s
// and one frame drops to exactly 12 s and stays quiet for now.
const alarm_case kAlarm[] = {
    {"ElevenSeconds", 11 * kSecond + 1, 1, true, true},
    {"JustUnderTwelve", 12 * kSecond, 1, true, true},
    {"TwelveIsNotLowYet", 12 * kSecond + 1, 1, false, true},
    {"SilentWithoutSoundEffects", 11 * kSecond, 0, false, false},
};

class LowBatteryAlarm : public ::testing::TestWithParam<alarm_case> {};

TEST_P(LowBatteryAlarm, LoopsBelowTwelveSecondsWithSoundEffects) {
  const alarm_case& c = GetParam();
  reactor_game g;
  g.gs().sfx_on = c.sfx_on;
  g.add_engine().reactor_tim = c.battery;
  g.run(1);
  EXPECT_EQ(alarm_loops(g), c.sounds);
  // The lowest start, 11 s, is still at about 8 s after this, so no case runs out and refills,
  // which would end the alarm.
  g.run(3 * kSecond);
  EXPECT_EQ(alarm_loops(g), c.sounds_later);
}

INSTANTIATE_TEST_SUITE_P(Reactor, LowBatteryAlarm, ::testing::ValuesIn(kAlarm),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LowBatteryAlarm, ACellStopsItAtTheReactorsNextStep) {
  reactor_game g;
  g.add_engine().reactor_tim = 11 * kSecond + 1;
  g.run(1);
  ASSERT_TRUE(alarm_loops(g));
  g.add_hero(100, 100);
  g.add_cell(100, 100);
  g.run(1);  // the cell is taken after the reactor's step
  EXPECT_EQ(g.w().first_of<engine>()->reactor_tim, 21 * kSecond - 1);  // 11 s, less the frame's drain, plus 10 s
  // The reactor made its check at 11 s less a frame, before the cell's 10 s came in, so the loop
  // outlasts the pickup by one frame.
  EXPECT_TRUE(alarm_loops(g));
  g.run(1);
  EXPECT_FALSE(alarm_loops(g));
}

TEST(LowBatteryAlarm, StopsWhenTheReactorIsDestroyed) {
  reactor_game g;
  engine& e = g.add_engine();
  e.reactor_tim = 5 * kSecond;
  g.run(1);
  ASSERT_TRUE(alarm_loops(g));
  // The battery is still low here, so nothing but the destruction can end the loop.
  e.destroy();
  g.run(1);
  EXPECT_FALSE(alarm_loops(g));
}

TEST(Battery, RunsDownOneFramePerFrame) {
  reactor_game g;
  engine& e = g.add_engine();
  EXPECT_EQ(e.reactor_tim, 60 * kSecond);
  g.run(2 * kSecond);
  EXPECT_EQ(e.reactor_tim, 58 * kSecond);
}

TEST(Battery, SpentAtFullHealthEndsTheStage) {
  reactor_game g;
  // The hero is needed for the second half: its step, not the reactor's, ends the stage once
  // health is 0.
  g.add_hero(100, 100);
  engine& e = g.add_engine();
  // A spent battery takes 24, so full health lands exactly on 0 without a bar to clamp it.
  g.gs().health = 24;
  e.reactor_tim = 0;
  g.run(1);
  EXPECT_EQ(g.gs().health, 0);
  EXPECT_EQ(e.reactor_tim, 60 * kSecond);
  EXPECT_EQ(e.hit, 6);
  const explosion2* blast = g.w().first_of<explosion2>();
  ASSERT_NE(blast, nullptr);
  EXPECT_EQ(blast->x, testing::kReactorX);
  EXPECT_EQ(blast->y, testing::kReactorY);
  // The hero finds the health gone in its next step and takes the reactor with it.
  g.run(1);
  EXPECT_FALSE(g.w().exists(family(fam::player)));
  // From here e refers to a reactor that is gone, so look things up by type and do not read it.
  EXPECT_FALSE(g.w().exists(eng::of<engine>()));
  const explosion_reactor* burst = g.w().first_of<explosion_reactor>();
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(burst->x, testing::kReactorX);
  EXPECT_EQ(burst->y, testing::kReactorY);
}

TEST(HitFlash, AlternatesRedAndNoTintWhileItLasts) {
  reactor_game g;
  engine& e = g.add_engine();
  e.hit = 3;
  // The tint follows the count as the frame begins: 3 is red, 2 plain, 1 red, and at 0 it stays
  // plain with the count no longer falling.
  const eng::rgb expect[] = {eng::c_red, eng::c_white, eng::c_red, eng::c_white, eng::c_white};
  const int hit_after[] = {2, 1, 0, 0, 0};
  for (int i = 0; i < 5; ++i) {
    g.run(1);
    EXPECT_EQ(e.image_blend, expect[i]) << "frame " << i;
    EXPECT_EQ(e.hit, hit_after[i]) << "frame " << i;
    const eng::draw_cmd* d = drawn(g, "engine");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->tint, expect[i]) << "frame " << i;
  }
}

struct advert_case {
  const char* name;
  eng::platform_kind kind;
  int loads;
};

const advert_case kAdverts[] = {
    {"Desktop", eng::platform_kind::desktop, 0},
    {"Android", eng::platform_kind::android, 1},
    {"Ios", eng::platform_kind::ios, 1},
};

class ReactorAdvert : public ::testing::TestWithParam<advert_case> {};

TEST_P(ReactorAdvert, LoadsAnInterstitialOnPhonesOnly) {
  const advert_case& c = GetParam();
  reactor_game g(c.kind);
  // No frame is run, so the load must come from creating the reactor, and the platform has to be
  // chosen before that.
  g.add_engine();
  EXPECT_EQ(g.calls.count("adverts", "load"), c.loads);
  EXPECT_EQ(g.calls.count("adverts", "show"), 0);
}

INSTANTIATE_TEST_SUITE_P(Reactor, ReactorAdvert, ::testing::ValuesIn(kAdverts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
