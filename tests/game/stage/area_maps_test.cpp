// The five area maps against what a stage needs: the hero starts on ground; every spot where the
// area's cell generator puts a cell is within the hero's reach; walkers dropped at either spawn
// point of the area's wave director, walking either way, come past the reactor, which stands on
// solid ground; and each map holds the pieces a stage needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "fixture.hpp"
#include "game/heroes/follower.hpp"
#include "game/stage/spawn_points.hpp"
#include "reach.hpp"

namespace game {
namespace {

using testing::stage_world;

struct area_case {
  const char* file;
  const char* director;
  int area;  // index
};

constexpr area_case kAreas[] = {
    {"Elita_screen00.tmj", "wave_generator_st1", 0}, {"Elita_screen01.tmj", "wave_generator_st2", 1},
    {"Elita_screen02.tmj", "wave_generator_st3", 2}, {"Elita_screen03.tmj", "wave_generator_st4", 3},
    {"Elita_screen05.tmj", "wave_generator_st5", 4},
};

constexpr const char* kCellGenerators[] = {"energy_generator_lv1", "energy_generator_lv2", "energy_generator_lv4",
                                           "energy_generator_lv5"};
constexpr const char* kDirectors[] = {"wave_generator_st1", "wave_generator_st2", "wave_generator_st3",
                                      "wave_generator_st4", "wave_generator_st5"};
constexpr const char* kArrows[] = {"arw_up",    "arw_down",   "arw_left",  "arw_right",
                                   "arw_lf_up", "arw_lf_dwn", "arw_rg_up", "arw_rg_dwn"};
constexpr const char* kDecorations[] = {"brush", "eng_anim", "lv2_light", "rain", "wheel", "fighter"};

// A stand-in for the walkers' outlines (a patrol drone about 24 px across) and their numbers.
constexpr testing::shape kWalker{-12, -12, 12, 12};
constexpr double kWalkerSpeed = 3, kWalkerGrav = 0.9;
constexpr int kWalkFrames = 30 * eng::kFrameRate;

// Draws cells from the placed generator until every spot has shown up; each cell is taken away
// at once so that the next frame draws again.
std::vector<eng::box> cell_boxes(stage_world& s) {
  constexpr int kDraws = 400;  // with at most six spots, every one turns up long before this
  std::map<std::pair<double, double>, eng::box> seen;
  for (int i = 0; i < kDraws; ++i) {
    s.run();
    for (eng::instance* c : s.all("energy_obj")) {
      seen.emplace(std::pair{c->x, c->y}, c->bbox());
      c->destroy();
    }
  }
  std::vector<eng::box> out;
  for (const auto& [at, b] : seen) out.push_back(b);
  return out;
}

// The ends of every lift's run, found by running the lifts: the hero may ride one to either end
// and step off there, so its reach counts the deck as a plank at each end too. Walkers never
// ride lifts, so theirs does not.
std::vector<eng::box> lift_ends(stage_world& s) {
  constexpr int kRunFrames = 40 * eng::kFrameRate;  // several trips of every lift
  struct deck {
    eng::handle h;
    eng::box high, low, left, right;
  };
  std::vector<deck> decks;
  for (eng::instance* i : s.all("follower"))
    if (const eng::instance* d = s.w().get(static_cast<heroes::follower*>(i)->top))
      decks.push_back({d->self(), d->bbox(), d->bbox(), d->bbox(), d->bbox()});
  for (int f = 0; f < kRunFrames; ++f) {
    s.run();
    for (deck& d : decks)
      if (const eng::instance* i = s.w().get(d.h)) {
        const eng::box b = i->bbox();
        if (b.t < d.high.t) d.high = b;
        if (b.t > d.low.t) d.low = b;
        if (b.l < d.left.l) d.left = b;
        if (b.l > d.right.l) d.right = b;
      }
  }
  std::vector<eng::box> out;
  for (const deck& d : decks) out.insert(out.end(), {d.high, d.low, d.left, d.right});
  return out;
}

class AreaMap : public ::testing::TestWithParam<area_case> {
 protected:
  void SetUp() override {
    s.place(read_level(testing::area_map_path(GetParam().file), s.w().types()));
    ground = testing::ground_of(s.w());
  }
  int count(const char* type) { return static_cast<int>(s.all(type).size()); }
  template <std::size_t N>
  int count_any(const char* const (&types)[N]) {
    int n = 0;
    for (const char* t : types) n += count(t);
    return n;
  }
  // What the hero reaches on the ground alone, which is all that a layout may promise; or also
  // riding the lifts to the ends of their runs, which is all it can reach.
  enum class lifts { left_out, ridden };
  const testing::reach_result& reach(lifts l = lifts::left_out) {
    static std::map<std::pair<std::string, lifts>, testing::reach_result> cache;  // the search is the slow part
    const std::pair key{std::string(GetParam().file), l};
    auto it = cache.find(key);
    if (it == cache.end()) {
      testing::ground_map g = ground;
      if (l == lifts::ridden)
        for (const eng::box& b : lift_ends(s)) g.planks.push_back(b);
      it = cache.emplace(key, testing::hero_reach(g, body, s.gs().startX, s.gs().startY)).first;
    }
    return it->second;
  }
  stage_world s;
  testing::ground_map ground;  // as placed, before anything moves: a lift's deck is where the map puts it
  testing::hero_body body = testing::elita_body();
};

TEST_P(AreaMap, IsAnAreaSizedScreen) {
  EXPECT_EQ(s.w().room_width(), 576);
  EXPECT_EQ(s.w().room_height(), 320);
}

TEST_P(AreaMap, HoldsTheReactorOneCellGeneratorItsOwnDirectorAndThePlayPieces) {
  EXPECT_EQ(count("engine"), 1);
  EXPECT_EQ(count_any(kCellGenerators), 1);
  EXPECT_EQ(count(GetParam().director), 1);
  EXPECT_EQ(count_any(kDirectors), 1);
  EXPECT_GE(count("Block"), 1);
  EXPECT_GE(count("block_fake"), 1);
  EXPECT_GE(count("follow_line_right") + count("follow_line_left"), 1);
  EXPECT_GE(count("follower"), 1);
  EXPECT_GE(count_any(kArrows), 2);
  EXPECT_EQ(count("falling_platform"), 1);
  EXPECT_EQ(count("follower_falling"), 1);  // the platform's own trigger
  int kinds = 0;
  for (const char* d : kDecorations) kinds += count(d) > 0;
  EXPECT_GE(kinds, 3);
}

TEST_P(AreaMap, TheHeroStartsOnGround) {
  const testing::settle_result r =
      testing::hero_settle(ground, body, s.gs().startX, s.gs().startY);
  ASSERT_TRUE(r.ok) << "the hero falls out of the area";
  EXPECT_EQ(r.pose.x, s.gs().startX);
  EXPECT_LT(r.pose.y - s.gs().startY, 4) << "the ground lies too far below the start";
}

TEST_P(AreaMap, EveryCellSpotIsWithinTheHerosReach) {
  const std::vector<eng::box> cells = cell_boxes(s);
  ASSERT_GE(cells.size(), 5u);
  const testing::reach_result& r = reach();
  for (const eng::box& c : cells) {
    bool picked = false;
    for (const testing::hero_pose& p : r.standing) picked = picked || body.box.at(p.x, p.y).overlaps(c);
    EXPECT_TRUE(picked) << "no standing place reaches the cell whose box is (" << c.l << ", " << c.t << ")-(" << c.r
                        << ", " << c.b << ")";
  }
}

// A hero standing with part of itself above the room's top is out of the view, which cannot
// follow it there; high up its side keys are even cleared, so it may be stranded for good.
TEST_P(AreaMap, NoStandingPlaceReachesAboveTheRoomsTop) {
  const testing::reach_result& r = reach(lifts::ridden);
  ASSERT_FALSE(r.standing.empty());
  const testing::hero_pose* worst = &r.standing.front();
  for (const testing::hero_pose& p : r.standing)
    if (p.y < worst->y) worst = &p;
  EXPECT_GE(body.box.at(worst->x, worst->y).t, 0)
      << "the hero can stand at (" << worst->x << ", " << worst->y << ") with its head above the room";
}

// A cell shows just over the ground under its spot: not hanging high in the air, nor sunk into
// the ground or into a lift's deck at rest.
TEST_P(AreaMap, EveryCellLiesJustOverTheGroundUnderIt) {
  constexpr double kMaxHover = 16;  // the spots lie one grid cell above the ground they mark
  std::vector<eng::box> floors = ground.solid;
  floors.insert(floors.end(), ground.planks.begin(), ground.planks.end());
  for (const eng::box& c : cell_boxes(s)) {
    const double mid = (c.l + c.r) / 2;
    double below = ground.room_h;
    for (const eng::box& b : floors)
      if (b.l <= mid && mid < b.r && b.b > c.b && b.t < below) below = b.t;
    EXPECT_GE(below - c.b, 0) << "the cell whose box is (" << c.l << ", " << c.t << ")-(" << c.r << ", " << c.b
                              << ") lies in the ground";
    EXPECT_LE(below - c.b, kMaxHover) << "the cell whose box is (" << c.l << ", " << c.t << ")-(" << c.r << ", " << c.b
                                      << ") hangs " << below - c.b << " px above the ground";
  }
}

TEST_P(AreaMap, HasAPitTheHeroCanFallInto) { EXPECT_TRUE(reach().fell_out); }

TEST_P(AreaMap, TheReactorStandsOnSolidGround) {
  const eng::instance* reactor = s.first("engine");
  ASSERT_NE(reactor, nullptr);
  const eng::box b = reactor->bbox();
  EXPECT_FALSE(ground.solid_at(b));
  EXPECT_TRUE(ground.solid_at(b.moved(0, 1)));
}

TEST_P(AreaMap, WalkersFromBothSpawnPointsComePastTheReactor) {
  const eng::instance* reactor = s.first("engine");
  ASSERT_NE(reactor, nullptr);
  const area_spawns& sp = kSpawnPoints[static_cast<std::size_t>(GetParam().area)];
  for (const spawn_point& p : {sp.L, sp.R})
    for (int direct : {-1, 1}) {
      const testing::walk_result r = testing::patrol_walk(ground, kWalker, kWalkerSpeed, kWalkerGrav, p.x, p.y, direct,
                                                          reactor->bbox(), kWalkFrames);
      EXPECT_TRUE(r.met) << "a walker from (" << p.x << ", " << p.y << ") heading " << direct
                         << (r.fell_out ? " falls out of the area" : " never reaches the reactor");
    }
}

// A lift whose arrow markers are misplaced either never starts or flies off the area.
TEST_P(AreaMap, EveryLiftShuttlesBetweenItsMarkers) {
  std::vector<eng::handle> lifts;
  std::vector<eng::box> span;
  for (eng::instance* l : s.all("follower")) {
    lifts.push_back(l->self());
    span.push_back({l->x, l->y, l->x, l->y});
  }
  ASSERT_FALSE(lifts.empty());
  for (int f = 0; f < 40 * eng::kFrameRate; ++f) {
    s.run();
    for (std::size_t i = 0; i < lifts.size(); ++i) {
      const eng::instance* l = s.w().get(lifts[i]);
      ASSERT_NE(l, nullptr);
      eng::box& b = span[i];
      b = {std::min(b.l, l->x), std::min(b.t, l->y), std::max(b.r, l->x), std::max(b.b, l->y)};
    }
  }
  for (const eng::box& b : span) {
    EXPECT_GE((b.r - b.l) + (b.b - b.t), 32) << "a lift hardly moves";
    EXPECT_TRUE(b.l >= 0 && b.t >= 0 && b.r <= testing::kAreaW && b.b <= testing::kAreaH) << "a lift leaves the area";
  }
}

INSTANTIATE_TEST_SUITE_P(Areas, AreaMap, ::testing::ValuesIn(kAreas), [](const auto& i) {
  std::string n = i.param.file;
  return n.substr(0, n.find('.'));
});

}  // namespace
}  // namespace game
