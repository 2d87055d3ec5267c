// Pickups and drops: what touching each pickup gives and where it is cut, how long an untouched
// one waits, what the drop generators leave for every value they can draw, and the coin's flight.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "art/registry.hpp"
#include "fixture.hpp"
#include "game/heroes/block.hpp"
#include "game/reactor/pickup.hpp"

namespace game {
namespace {

using testing::kSecond;
using testing::reactor_game;

constexpr double kSpotX = 100, kSpotY = 100;
constexpr int kSeeds = 120;  // enough draws to meet every value of the widest range

int type_id(reactor_game& g, std::string_view name) { return g.w().types().find(name); }

eng::instance* first_named(reactor_game& g, std::string_view name) {
  return g.w().first(eng::type_kind(type_id(g, name)));
}

int starts_of(reactor_game& g, const char* sound) {
  const auto& started = g.w().sound().started_this_frame();
  return static_cast<int>(std::count(started.begin(), started.end(), art::snd(sound)));
}

// ---- touching a pickup --------------------------------------------------------------------

struct touch_case {
  const char* name;
  const char* type;
  const char* sound;
  void (*prepare)(reactor_game& g);   // the state before the touch
  double (*measure)(reactor_game& g);  // what the effect changes
  std::set<double> outcomes;           // every value it may end at, over many draws
};

double health(reactor_game& g) { return g.gs().health; }
double energy(reactor_game& g) { return g.w().first_of<bar>()->energy_weapon; }
double battery(reactor_game& g) { return g.w().first_of<engine>()->reactor_tim; }
double boost(reactor_game& g) { return g.w().get_as<heroes::Hero_elita>(g.gs().Hero)->speed_up; }
double money(reactor_game& g) { return g.gs().money; }

const touch_case kTouches[] = {
    {"HealthAt22GivesTwentyFourNeverMore", "health_obj", "snd_Health_Powerup",
     [](reactor_game& g) { g.gs().health = 22; }, health, {24}},
    {"HealthGainsTwoToFive", "health_obj", "snd_Health_Powerup", [](reactor_game& g) { g.gs().health = 10; },
     health, {12, 13, 14, 15}},
    {"WeaponAt95GivesHundred", "weapon_obj", "snd_pik3",
     [](reactor_game& g) { g.w().first_of<bar>()->energy_weapon = 95; }, energy, {100}},
    // A cell may have left it above 100; the weapon pickup still cuts it back.
    {"WeaponAboveHundredCutsBackToHundred", "weapon_obj", "snd_pik3",
     [](reactor_game& g) { g.w().first_of<bar>()->energy_weapon = 107; }, energy, {100}},
    {"WeaponGainsElevenToNineteen", "weapon_obj", "snd_pik3",
     [](reactor_game& g) { g.w().first_of<bar>()->energy_weapon = 50; }, energy,
     {61, 62, 63, 64, 65, 66, 67, 68, 69}},
    // The reactor drains its frame's share first, then the supply fills it.
    {"SupplyAt58SecondsGives60", "supply2_obj", "snd_pik4",
     [](reactor_game& g) { g.w().first_of<engine>()->reactor_tim = 58 * kSecond; }, battery, {60 * kSecond}},
    {"SupplyAddsFiveSeconds", "supply2_obj", "snd_pik4",
     [](reactor_game& g) { g.w().first_of<engine>()->reactor_tim = 40 * kSecond; }, battery, {45 * kSecond - 1}},
    {"SpeedStartsATwoHundredFrameBoost", "speed_obj", "snd_pik4", [](reactor_game&) {}, boost, {200}},
    {"CoinPaysThreeCredits", "coin_obj", "snd_pick_coin", [](reactor_game& g) { g.gs().money = 10; }, money, {13}},
};

class PickupTouch : public ::testing::TestWithParam<touch_case> {};

TEST_P(PickupTouch, GivesItsEffectFivePointsAndItsSoundThenGoes) {
  const touch_case& c = GetParam();
  std::set<double> seen;
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    reactor_game g(eng::platform_kind::desktop, seed);
    g.add_engine();
    g.add_bar();
    g.add_hero(kSpotX, kSpotY);
    c.prepare(g);
    g.gs().score = 40;
    g.w().create(type_id(g, c.type), kSpotX, kSpotY);
    g.run(1);
    seen.insert(c.measure(g));
    ASSERT_EQ(g.gs().score, 45) << "seed " << seed;
    ASSERT_EQ(first_named(g, c.type), nullptr) << "seed " << seed;
    ASSERT_EQ(starts_of(g, c.sound), 1) << "seed " << seed;
  }
  EXPECT_EQ(seen, c.outcomes);
}

INSTANTIATE_TEST_SUITE_P(Pickups, PickupTouch, ::testing::ValuesIn(kTouches),
                         [](const auto& info) { return std::string(info.param.name); });

// A boost already running keeps its own countdown: the pickup changes nothing of it, as a twin
// run without the pickup shows, yet still scores and sounds. (A boost of 1 would run out in the
// hero's step, before the touch, and the pickup would start a new one.)
TEST(SpeedPickup, LeavesARunningBoostAsItIs) {
  for (const int running : {57, 2}) {
    SCOPED_TRACE(running);
    int boost_after[2] = {};
    for (const bool with_pickup : {false, true}) {
      reactor_game g;
      heroes::Hero_elita& h = g.add_hero(kSpotX, kSpotY);
      h.speed_up = running;
      if (with_pickup) g.w().create(type_id(g, "speed_obj"), kSpotX, kSpotY);
      g.run(1);
      boost_after[with_pickup ? 1 : 0] = h.speed_up;
      if (with_pickup) {
        EXPECT_EQ(g.gs().score, 5);
        EXPECT_EQ(starts_of(g, "snd_pik4"), 1);
        EXPECT_EQ(first_named(g, "speed_obj"), nullptr);
      }
    }
    EXPECT_EQ(boost_after[1], boost_after[0]);
    EXPECT_NE(boost_after[1], 200);
  }
}

// ---- untouched pickups ------------------------------------------------------------------

struct life_case {
  const char* type;
  int durate;
};

const life_case kLives[] = {
    {"health_obj", 150}, {"weapon_obj", 150}, {"speed_obj", 150}, {"supply2_obj", 180}, {"coin_obj", 90},
};

class PickupLife : public ::testing::TestWithParam<life_case> {};

// Lying on the reactor, which is no hero: nothing happens, it stays put (no gravity, and a coin
// with no hero to fly to), counts down and waits out the frame its durate reaches 0.
TEST_P(PickupLife, WaitsDurateAndOneFrameMoreWhereItWasMade) {
  const life_case& c = GetParam();
  reactor_game g;
  g.add_engine();
  g.w().create(type_id(g, c.type), testing::kReactorX, testing::kReactorY);
  g.run(c.durate);
  eng::instance* p = first_named(g, c.type);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(static_cast<pickup*>(p)->durate, 0);
  EXPECT_EQ(p->x, testing::kReactorX);
  EXPECT_EQ(p->y, testing::kReactorY);
  g.run(1);
  EXPECT_EQ(first_named(g, c.type), nullptr);
  EXPECT_EQ(g.gs().score, 0);
}

INSTANTIATE_TEST_SUITE_P(Pickups, PickupLife, ::testing::ValuesIn(kLives),
                         [](const auto& info) { return std::string(info.param.type); });

// ---- drop generators --------------------------------------------------------------------

// Letters for what a place can hold: Health, Speed, Weapon, battery suPply, Coin, '-' nothing.
char letter_of(std::string_view type) {
  static const std::map<std::string_view, char> kLetters{
      {"health_obj", 'H'}, {"speed_obj", 'S'}, {"weapon_obj", 'W'}, {"supply2_obj", 'P'}, {"coin_obj", 'C'}};
  const auto it = kLetters.find(type);
  return it == kLetters.end() ? '?' : it->second;
}

struct place {
  double dx, dy;
  std::string_view by_draw;  // what each draw value leaves there, draw 0 first
};

// Makes generators one after another in one world, foreseeing each one's draws from a copy of
// the world's generator, until every draw value of every place has come up; each time, the
// pickups left must be exactly those the draws name, at their places, and the generator gone.
void check_drops(const char* generator, const std::vector<place>& places) {
  reactor_game g;
  constexpr double kGenX = 200, kGenY = 150;
  std::vector<std::set<int>> met(places.size());
  auto all_met = [&] {
    for (std::size_t i = 0; i < places.size(); ++i)
      if (met[i].size() != places[i].by_draw.size()) return false;
    return true;
  };
  for (int round = 0; round < 2000 && !all_met(); ++round) {
    eng::rng foresight = g.w().random();
    std::map<std::pair<double, double>, char> expected;
    for (std::size_t i = 0; i < places.size(); ++i) {
      const auto draw = static_cast<int>(foresight.irandom(0, static_cast<long long>(places[i].by_draw.size()) - 1));
      met[i].insert(draw);
      const char what = places[i].by_draw[static_cast<std::size_t>(draw)];
      if (what != '-') expected[{kGenX + places[i].dx, kGenY + places[i].dy}] = what;
    }
    g.w().create(type_id(g, generator), kGenX, kGenY);
    std::map<std::pair<double, double>, char> left;
    std::vector<eng::instance*> made;
    g.w().each_alive([&](eng::instance& i) {
      if (i.type_name() == generator) ADD_FAILURE() << generator << " outlived its creation";
      const char l = letter_of(i.type_name());
      if (l == '?') return;
      EXPECT_TRUE(left.emplace(std::pair{i.x, i.y}, l).second) << "two pickups at one place";
      made.push_back(&i);
    });
    ASSERT_EQ(left, expected) << "round " << round;
    for (eng::instance* i : made) i->destroy();
    g.run(1);
  }
  EXPECT_TRUE(all_met());
}

TEST(DropTables, SmallDropLeavesOnePickupOneBelowByItsDraw) {
  check_drops("item_generator", {{.dx = 0, .dy = 1, .by_draw = "HHHSWWPPCCCCCCCC"}});
}

// The right-hand side can stay empty; a speed boost never lies underneath.
TEST(DropTables, BigDropLeavesUpToThreeByItsThreeDraws) {
  check_drops("big_item_generator", {{.dx = -15, .dy = 1, .by_draw = "HHHHHSSSWWCCCC"},
                                     {.dx = 15, .dy = 1, .by_draw = "HHSPCCCCCCCCC-"},
                                     {.dx = 0, .dy = 15, .by_draw = "HHHPPWWCCCCCCC"}});
}

// ---- the coin's flight ------------------------------------------------------------------

constexpr double kFloorTop = 240, kFeet = 22;  // the hero's feet are 22 px below its origin

// A hero standing still on a floor, so that only the coin moves.
heroes::Hero_elita& standing_hero(reactor_game& g) {
  auto& floor = *g.w().create<heroes::Block>(0, kFloorTop);
  const eng::sprite_meta& m = g.w().sprites()[static_cast<std::size_t>(floor.sprite_index)];
  floor.image_xscale = g.w().room_width() / m.w;
  floor.image_yscale = (g.w().room_height() - kFloorTop) / m.h;
  heroes::Hero_elita& h = g.add_hero(240, kFloorTop - kFeet);
  g.run(3);
  EXPECT_EQ(h.grounded, 1);
  return h;
}

struct flight_case {
  const char* name;
  double dx, dy;          // the coin's place relative to the hero
  double move_x, move_y;  // its move in one frame
};

const flight_case kFlights[] = {
    {"FarLeftMovesAcrossAlone", -100, 0, 7, 0},
    {"FarAboveMovesDownAlone", 0, -100, 0, 7},
    {"FarOnBothAxesMovesDiagonally", 100, -100, -7, 7},
    {"EightAcrossStaysAcross", -8, -100, 0, 7},
    {"NineAcrossMovesAcross", 9, -100, -7, 7},
    {"EightAboveStaysUpright", -100, -8, 7, 0},
    {"NineAboveMovesDown", -100, -9, 7, 7},
};

class CoinFlight : public ::testing::TestWithParam<flight_case> {};

TEST_P(CoinFlight, MovesSevenOnEachAxisWhereTheHeroIsMoreThanEightAway) {
  const flight_case& c = GetParam();
  reactor_game g;
  const heroes::Hero_elita& h = standing_hero(g);
  const double hx = h.x, hy = h.y;
  const eng::handle coin = g.w().create(type_id(g, "coin_obj"), hx + c.dx, hy + c.dy)->self();
  g.run(1);
  ASSERT_EQ(h.x, hx);
  ASSERT_EQ(h.y, hy);
  const eng::instance* p = g.w().get(coin);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->x, hx + c.dx + c.move_x);
  EXPECT_EQ(p->y, hy + c.dy + c.move_y);
}

INSTANTIATE_TEST_SUITE_P(Pickups, CoinFlight, ::testing::ValuesIn(kFlights),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CoinFlight, AFarCoinReachesTheHeroAndPays) {
  reactor_game g;
  standing_hero(g);
  g.gs().money = 0;
  g.gs().score = 0;
  g.w().create(type_id(g, "coin_obj"), 20, 40);
  int frames = 0;
  while (first_named(g, "coin_obj") && frames < 90) {
    g.run(1);
    ++frames;
  }
  EXPECT_LT(frames, 40);
  EXPECT_EQ(g.gs().money, 3);
  EXPECT_EQ(g.gs().score, 5);
}

}  // namespace
}  // namespace game
