// The stage overlays: the timer's value by phase, its whole seconds and digit places (240 s,
// 9.5 s, 0.9 s), the last chance's blink, the two placements of the digits, and the banners and
// badges of each outcome, the stage clear and game over, where they stand and when they show.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "art/registry.hpp"
#include "game/stage/overlay.hpp"
#include "wave_fixture.hpp"

namespace game {
namespace {

using namespace testing;

struct drawn {
  std::string picture;
  int frame;
  float x, y;
  eng::rgb tint;
  friend bool operator==(const drawn&, const drawn&) = default;
};

std::ostream& operator<<(std::ostream& o, const drawn& d) {
  return o << d.picture << "[" << d.frame << "] at " << d.x << "," << d.y;
}

// What the last frame drew of the named pictures, in order.
std::vector<drawn> drawn_of(const eng::world& w, std::initializer_list<const char*> pictures, eng::layer lay) {
  std::vector<drawn> out;
  for (const eng::draw_cmd& c : w.draws().cmds()) {
    if (c.kind != eng::draw_kind::sprite || c.lay != lay) continue;
    for (const char* p : pictures)
      if (c.sprite == art::pic(p)) out.push_back({p, c.frame, c.x, c.y, c.tint});
  }
  return out;
}

constexpr std::array kNone{kNoDigit, kNoDigit, kNoDigit, kNoDigit};

TEST(Timer, WholeSecondsAtTheirPlacesAndNothingBelowOne) {
  struct row {
    double seconds;
    std::array<int, kTimerPlaces> digits;
  };
  const row rows[] = {
      {240, {kNoDigit, 2, 4, 0}}, {9.5, {kNoDigit, kNoDigit, kNoDigit, 9}}, {0.9, kNone}, {1, {kNoDigit, kNoDigit, kNoDigit, 1}},
      {1000, {1, 0, 0, 0}},       {10, {kNoDigit, kNoDigit, 1, 0}},
  };
  for (const row& r : rows)
    EXPECT_EQ(timer_digits(static_cast<int>(r.seconds * kSecond)), r.digits) << r.seconds << " s";
}

// Which counter the timer shows in each kind of phase, and the blink of the last chances.
TEST(Timer, ValueAndTintByPhase) {
  wave_world s(1);
  s.d->infratimer = 111;
  struct row {
    stage_phase at;
    int actual;
    timer_reading shown;
  };
  const row rows[] = {
      {stage_phase::countdown, 500, {.frames = 111}},  {wave_at(2), 500, {.frames = 500}},
      {last_at(0), 301, {.frames = 301, .red = true}}, {last_at(4), 300, {.frames = 300, .red = false}},
      {pause_at(0), 500, {.frames = 111}},             {pause_at(3), 500, {.frames = 111}},
      {pause_at(4), 500, {.frames = 500}},             {stage_phase::closing, 500, {.frames = 500}},
  };
  for (const row& r : rows) {
    s.d->stato = r.at;
    s.d->actual_time = r.actual;
    const timer_reading t = timer_value(*s.d);
    EXPECT_EQ(t.frames, r.shown.frames) << static_cast<int>(r.at);
    EXPECT_EQ(t.red, r.shown.red) << static_cast<int>(r.at);
  }
}

// Area 1 places its digits by the interface rule; the others in raw device pixels without the
// margin, so on a letterboxed device they stand further left than the fitted picture.
TEST(Timer, DigitPlacesOfAreaOneAndTheOthers) {
  for (int area : {0, 3}) {
    SCOPED_TRACE(area);
    wave_world s(area);
    s.gs().wd = 2.5, s.gs().ht = 2, s.gs().scale = 2, s.gs().offset_x = 144, s.gs().offset_y = 0;
    s.at(wave_at(4));
    s.d->wave_timer[4] = 240 * kSecond + 1;  // shown before this frame lowers it
    s.run();
    const GameState& g = s.gs();
    std::vector<drawn> want;
    const int digits[] = {2, 4, 0};
    for (int k = 1; k <= 3; ++k) {
      const gui_pos p = area == 0 ? gui_point(g, 44 + 3 * k, 3) : gui_pos{(206 + 12 * k) * g.wd, 12 * g.ht};
      want.push_back({"numbers", digits[k - 1], static_cast<float>(p.x), static_cast<float>(p.y), eng::c_white});
    }
    EXPECT_EQ(drawn_of(s.w(), {"numbers"}, eng::layer::screen), want);
  }
}

// In a last chance the digits are red on odd frame counts and plain on even ones, every frame.
TEST(Timer, TheLastChanceBlinksEveryFrame) {
  wave_world s(2);
  s.at(last_at(2));
  s.spawn("foe_drone", 300, 150);  // keeps the last chance open
  s.d->last_time[2] = 10 * kSecond + 5;
  std::vector<bool> red;
  for (int f = 0; f < 4; ++f) {
    s.run();
    const std::vector<drawn> d = drawn_of(s.w(), {"numbers"}, eng::layer::screen);
    ASSERT_EQ(d.size(), 2u) << "ten seconds";
    EXPECT_EQ(d[0].tint, d[1].tint);
    red.push_back(d[0].tint == (eng::rgb{255, 0, 0}));
  }
  EXPECT_EQ(red, (std::vector<bool>{true, false, true, false}));
}

// ---- the banners --------------------------------------------------------------------------------

struct banner_case {
  const char* label;
  int area;
  stage_phase at;
  int infratimer;  // as this frame's step leaves it
  int perfect, kill_all;
  double health;
  // Each picture with its frame and place as fractions' divisors of the view: X(dx), Y(dy).
  struct piece {
    const char* picture;
    int frame;
    double dx, dy;
  };
  std::vector<piece> shows;
};

class Banners : public ::testing::TestWithParam<banner_case> {};

TEST_P(Banners, ShowWhatTheOutcomeEarned) {
  const banner_case& c = GetParam();
  wave_world s(c.area);
  // A letterboxed device: one axis stretched more than the other.
  s.gs().wd = 2.5, s.gs().ht = 2, s.gs().scale = 2;
  s.at(c.at, c.infratimer + 1);  // this frame's step lowers it by one
  s.d->perfect = c.perfect;
  s.d->kill_all = c.kill_all;
  s.gs().health = c.health;
  s.w().view().x = 40, s.w().view().y = 8;
  s.run();
  ASSERT_EQ(s.d->stato, c.at) << "the phase under test still runs";
  const GameState& g = s.gs();
  std::vector<drawn> want;
  for (const auto& p : c.shows)
    want.push_back({p.picture, p.frame, static_cast<float>(40 + g.standardx / p.dx * g.wd / g.scale),
                    static_cast<float>(8 + g.standardy / p.dy * g.ht / g.scale), eng::c_white});
  EXPECT_EQ(drawn_of(s.w(), {"sp_endlevel1", "sp_reward", "sp_credits_plus", "sp_refill"}, eng::layer::room), want);
}

constexpr int kShown = 6 * kSecond;  // well inside the banner's four seconds

INSTANTIATE_TEST_SUITE_P(
    Outcomes, Banners,
    ::testing::Values(
        banner_case{"PerfectWaveOne", 1, pause_at(0), kShown, 1, 0, 24,
                    {{"sp_endlevel1", 1, 2, 2.5}, {"sp_reward", 0, 2.4, 2}, {"sp_credits_plus", 1, 1.6, 2}}},
        banner_case{"KillAllWaveThree", 2, pause_at(2), kShown, 0, 1, 24,
                    {{"sp_endlevel1", 0, 2, 2.5}, {"sp_reward", 0, 2.4, 2}, {"sp_credits_plus", 2, 1.6, 2},
                     {"sp_refill", 1, 2, 1.4}}},
        banner_case{"PerfectWaveFive", 4, pause_at(4), kShown, 1, 0, 24,
                    {{"sp_endlevel1", 1, 2, 2.5}, {"sp_reward", 0, 2.4, 2}, {"sp_credits_plus", 5, 1.6, 2}}},
        banner_case{"SurvivedAreaOne", 0, pause_at(1), kShown, 0, 0, 13,
                    {{"sp_endlevel1", 2, 2, 2.5}, {"sp_refill", 0, 2, 1.6}}},
        banner_case{"SurvivedAreaFour", 3, pause_at(1), kShown, 0, 0, 13,
                    {{"sp_endlevel1", 2, 2, 2.3}, {"sp_refill", 0, 2, 1.7}}},
        banner_case{"JustAboveFourSeconds", 1, pause_at(0), 4 * kSecond + 1, 1, 0, 24,
                    {{"sp_endlevel1", 1, 2, 2.5}, {"sp_reward", 0, 2.4, 2}, {"sp_credits_plus", 1, 1.6, 2}}},
        banner_case{"GoneAtFourSeconds", 1, pause_at(0), 4 * kSecond, 1, 0, 24, {}},
        banner_case{"StageClearedToTheEnd", 2, stage_phase::closing, 10, 0, 0, 24,
                    {{"sp_endlevel1", 4, 2, 2.5}, {"sp_reward", 0, 2.4, 2}, {"sp_credits_plus", 5, 1.6, 2}}},
        banner_case{"NoneInAWave", 2, wave_at(1), kBetweenWaves - 1, 1, 0, 24, {}},
        banner_case{"GameOverReplacesTheOutcome", 2, pause_at(0), kShown, 1, 0, 0, {{"sp_endlevel1", 3, 2, 2}}},
        banner_case{"GameOverReplacesTheClear", 2, stage_phase::closing, 60, 0, 0, -1, {{"sp_endlevel1", 3, 2, 2}}}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace game
