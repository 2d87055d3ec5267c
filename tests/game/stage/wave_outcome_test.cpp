// How a wave ends and what it pays: the last chance cleared or timed out (both in one frame but
// in area 1's first wave), the time-out's destruction, the reward paid once, the count-down
// voice, score recording into the best five and game over.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "game/core/save_file.hpp"
#include "game/core/screen_ids.hpp"
#include "game/reactor/bar.hpp"
#include "game/stage/score_record.hpp"
#include "wave_fixture.hpp"

namespace game {
namespace {

using namespace testing;

struct last_case {
  const char* label;
  int area, wave;
  int last_time;  // the last-chance timer as the frame starts
  bool enemy;     // an enemy is there
  double health;
  int perfect, kill_all;
  bool perfect_jingle, survived_jingle;
  bool over;  // the phase ends on this frame
};

class LastChance : public ::testing::TestWithParam<last_case> {};

TEST_P(LastChance, OneFrame) {
  const last_case& c = GetParam();
  wave_world s(c.area);
  s.at(last_at(c.wave));
  s.d->last_time[static_cast<std::size_t>(c.wave)] = c.last_time;
  s.gs().health = c.health;
  if (c.enemy) s.spawn("foe_drone", 300, 150);
  s.run();
  EXPECT_EQ(s.d->perfect, c.perfect);
  EXPECT_EQ(s.d->kill_all, c.kill_all);
  EXPECT_EQ(s.started("perfect_wave"), c.perfect_jingle);
  EXPECT_EQ(s.started("survived_wave"), c.survived_jingle);
  EXPECT_EQ(s.d->stato, c.over ? pause_at(c.wave) : last_at(c.wave));
  EXPECT_EQ(s.d->infratimer, kBetweenWaves) << "the outcome frame leaves the pause untouched";
  EXPECT_EQ(s.foes(), 0 + (c.enemy && !c.over));
  EXPECT_EQ(s.d->actual_time, c.last_time);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, LastChance,
    ::testing::Values(
        last_case{"ClearedAtFullHealth", 1, 2, 90, false, 24, 1, 0, true, false, true},
        last_case{"FullWithinTolerance", 1, 2, 90, false, 24 - 1e-7, 1, 0, true, false, true},
        last_case{"ClearedJustBelowFull", 1, 2, 90, false, 23.99, 0, 1, true, false, true},
        last_case{"EnemyLeftTimerRunning", 1, 2, 90, true, 24, 0, 0, false, false, false},
        last_case{"EnemyLeftTimerSpent", 1, 2, 0, true, 24, 0, 0, false, true, true},
        last_case{"ClearOnTheSpentFrameIsSurvived", 1, 0, 0, false, 24, 0, 0, true, true, true},
        last_case{"Area1Wave2ClearOnTheSpentFrameIsSurvived", 0, 1, 0, false, 24, 0, 0, true, true, true},
        last_case{"Area1Wave1ClearOnTheSpentFrameIsCleared", 0, 0, 0, false, 24, 1, 0, true, false, true},
        last_case{"Area1Wave1TimeOutWhenNotCleared", 0, 0, 0, true, 20, 0, 0, false, true, true}),
    [](const auto& info) { return std::string(info.param.label); });

// A wave cleared early still spawns to its end; the last chance ends on its first frame.
TEST(LastChance, ClearedFieldIsJudgedOnlyInTheLastChance) {
  wave_world s(1);
  s.at(wave_at(0));
  s.d->wave_timer[0] = 3;
  s.run(4);  // the timer runs out; the phase-change frame spawns too
  ASSERT_EQ(s.d->stato, last_at(0));
  s.w().destroy_all(family(fam::foe));
  s.run();
  EXPECT_EQ(s.d->stato, pause_at(0));
  EXPECT_EQ(s.d->perfect, 1);
}

// The time-out destroys what is there with its whole death: score and drop; a buster's new guard
// drone is not there yet, so it stays for the next wave. The area's track pauses; in area 3 every
// sound does, and the end of the pause brings back only the track.
TEST(LastChance, TimeOutKillsWhatIsThereWithItsDeath) {
  for (int area : {0, 2}) {
    wave_world s(area);
    s.at(last_at(1));
    s.d->last_time[1] = 0;
    const eng::sound_id track = art::snd(kAreas[static_cast<std::size_t>(area)].music);
    const eng::sound_id hum = art::snd("enemy_hit");
    s.w().sound().play(track, 8, true);
    s.w().sound().play(hum, 5, true);
    s.spawn("foe_buster", 200, 150);
    s.spawn("foe_gunner1", 400, 150);
    s.run();
    EXPECT_EQ(s.d->stato, pause_at(1));
    EXPECT_DOUBLE_EQ(s.gs().score, 20);
    EXPECT_TRUE(s.all("foe_buster").empty());
    EXPECT_TRUE(s.all("foe_gunner1").empty());
    EXPECT_EQ(s.all("foe_gdrone").size(), 1u);
    EXPECT_EQ(s.w().count(family(fam::item_gen)), 2) << "a drop from each";
    auto paused = [&](eng::sound_id id) {
      for (const eng::voice& v : s.w().sound().voices())
        if (v.sound == id) return v.paused;
      return false;
    };
    EXPECT_TRUE(paused(track));
    EXPECT_EQ(paused(hum), area == 2);
    s.run_phase(300);
    EXPECT_EQ(s.d->stato, wave_at(2));
    EXPECT_FALSE(paused(track)) << "the jingle is over: the track comes back";
    EXPECT_EQ(paused(hum), area == 2);
  }
}

// With sound effects off the outcome is silent and leaves the track playing, except area 3's
// time-out, which pauses every sound whatever the switch.
TEST(LastChance, SoundEffectsOff) {
  struct quiet_case {
    int area;
    bool enemy;
    bool track_paused;
  };
  for (const quiet_case& c : {quiet_case{1, false, false}, quiet_case{1, true, false}, quiet_case{2, true, true}}) {
    wave_world s(c.area);
    s.gs().sfx_on = 0;
    s.at(last_at(0));
    s.d->last_time[0] = 0;
    const eng::sound_id track = art::snd(kAreas[static_cast<std::size_t>(c.area)].music);
    s.w().sound().play(track, 8, true);
    if (c.enemy) s.spawn("foe_drone", 300, 150);
    s.run();
    EXPECT_EQ(s.d->stato, pause_at(0));
    EXPECT_EQ(s.w().sound().started_this_frame().size(), 0u) << c.area;
    EXPECT_EQ(s.w().sound().voices().at(0).paused, c.track_paused) << c.area << " " << c.enemy;
  }
}

struct reward_case {
  const char* label;
  int wave;
  int perfect, kill_all;
  double health;
  double money, score, health_after;
};

class Reward : public ::testing::TestWithParam<reward_case> {};

// Paid once, on the pause's first frame (2 seconds into the last one), whatever the pause's length.
TEST_P(Reward, PaidOnceInThePause) {
  const reward_case& c = GetParam();
  wave_world s(0);
  auto* b = static_cast<bar*>(&s.spawn("bar", 0, 0));
  s.at(pause_at(c.wave));
  s.d->perfect = c.perfect;
  s.d->kill_all = c.kill_all;
  s.gs().health = c.health;
  s.gs().money = 1000;
  b->energy_weapon = 30;
  std::vector<int> paid;
  int frame = 0;
  while (s.d->stato == pause_at(c.wave) && frame < 400) {
    const double before = s.gs().money + s.gs().health;
    s.run();
    ++frame;
    if (s.gs().money + s.gs().health != before) paid.push_back(frame);
  }
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_EQ(paid[0], c.wave == 4 ? 61 : 1);
  EXPECT_EQ(frame, c.wave == 4 ? 160 : 240);
  EXPECT_DOUBLE_EQ(s.gs().money - 1000, c.money);
  EXPECT_DOUBLE_EQ(s.gs().score, c.score);
  EXPECT_DOUBLE_EQ(s.gs().health, c.health_after);
  EXPECT_DOUBLE_EQ(b->energy_weapon, 100);
  EXPECT_EQ(s.d->perfect + s.d->kill_all, 0) << "the flags are cleared as the pause ends";
  EXPECT_EQ(s.d->infratimer, c.wave == 4 ? kClosing : kBetweenWaves);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, Reward,
    ::testing::Values(reward_case{"Wave1Perfect", 0, 1, 0, 24, 100, 0, 24},
                      reward_case{"Wave2KillAll", 1, 0, 1, 5.5, 100, 0, 24},
                      reward_case{"Wave3SurvivedCapped", 2, 0, 0, 20, 0, 0, 24},
                      reward_case{"Wave4Survived", 3, 0, 0, 10, 0, 0, 21},
                      reward_case{"Wave5Perfect", 4, 1, 0, 24, 500, 4000, 24},
                      reward_case{"Wave5KillAll", 4, 0, 1, 3, 250, 0, 24}),
    [](const auto& info) { return std::string(info.param.label); });

// The voice speaks at 4, 3 and 2 seconds before a wave, in the count-down and the pauses, never
// in the last pause or the closing.
TEST(CountDown, VoiceAtFourThreeTwo) {
  for (stage_phase from : {stage_phase::countdown, pause_at(2), pause_at(4), stage_phase::closing}) {
    wave_world s(1);
    s.at(from, 4 * kSecond + 1);
    std::vector<std::string> heard;
    for (int f = 0; f < 3 * kSecond && s.d->stato == from; ++f) {
      s.run();
      for (const char* v : {"snd_count3", "snd_count2", "snd_count1"})
        if (s.started(v)) heard.push_back(std::to_string(f) + v);
    }
    if (from == pause_at(4) || from == stage_phase::closing) {
      EXPECT_TRUE(heard.empty()) << static_cast<int>(from);
    } else {
      EXPECT_EQ(heard, (std::vector<std::string>{"1snd_count3", "31snd_count2", "61snd_count1"}))
          << static_cast<int>(from);
    }
  }
}

struct record_case {
  const char* label;
  double score;
  int place;
  std::array<double, 5> best;
  std::array<int, 5> heroes;
};

class ScoreRecord : public ::testing::TestWithParam<record_case> {};

// Area 2's table at its start-up values (1000, 500, 300, 250, 100 by heroes 1, 2, 0, 0, 1), the
// new score made by Nick (4).
TEST_P(ScoreRecord, EntersTiesAboveAndShiftsDown) {
  const record_case& c = GetParam();
  test_game g;
  g.stage_defaults();
  g.gs().tipo2 = 4;
  g.gs().score = c.score;
  EXPECT_EQ(record_score(g.w(), 1), c.place);
  EXPECT_EQ(g.gs().best_score[1], c.best);
  EXPECT_EQ(g.gs().score_char[1], c.heroes);
  EXPECT_DOUBLE_EQ(g.gs().score, c.place < 0 ? c.score : 0);
  EXPECT_EQ(g.gs().best_score[0][0], 1000) << "other areas untouched";
}

INSTANTIATE_TEST_SUITE_P(
    Places, ScoreRecord,
    ::testing::Values(
        record_case{"NewBest", 1200, 0, {1200, 1000, 500, 300, 250}, {4, 1, 2, 0, 0}},
        record_case{"TieWithBest", 1000, 0, {1000, 1000, 500, 300, 250}, {4, 1, 2, 0, 0}},
        record_case{"TieWithSecond", 500, 1, {1000, 500, 500, 300, 250}, {1, 4, 2, 0, 0}},
        record_case{"TieWithFifth", 100, 4, {1000, 500, 300, 250, 100}, {1, 2, 0, 0, 4}},
        record_case{"BelowAll", 99, -1, {1000, 500, 300, 250, 100}, {1, 2, 0, 0, 1}}),
    [](const auto& info) { return std::string(info.param.label); });

// A new best is posted on the phones only, to the area's own board; a lower place never.
TEST(ScoreRecord, NewBestPostedOnPhones) {
  struct post_case {
    eng::platform_kind kind;
    double score;
    std::vector<plat::service_call> posts;
  };
  for (const post_case& c :
       {post_case{eng::platform_kind::android, 2000, {{"leaderboard", "post_score", "board-android-4 2000"}}},
        post_case{eng::platform_kind::ios, 2000, {{"leaderboard", "post_score", "board-ios-4 2000"}}},
        post_case{eng::platform_kind::android, 600, {}}, post_case{eng::platform_kind::desktop, 2000, {}}}) {
    test_game g({.kind = c.kind});
    g.stage_defaults();
    g.gs().score = c.score;
    record_score(g.w(), 3);
    std::vector<plat::service_call> posts;
    for (const auto& call : g.calls.calls)
      if (call.call == "post_score") posts.push_back(call);
    EXPECT_EQ(posts, c.posts) << static_cast<int>(c.kind) << " " << c.score;
  }
}

// Health gone in a wave: the score recorded once and saved with the credits, every sound
// stopped for the game-over tune, and the stage frozen. In a pause after its first frame nothing
// is recorded or saved.
TEST(GameOver, RecordedOnceInAWaveNeverInAPause) {
  for (stage_phase at : {wave_at(3), last_at(1), pause_at(1)}) {
    wave_world s(0);
    s.at(at, at == pause_at(1) ? kBetweenWaves - 30 : kBetweenWaves);
    s.gs().tipo2 = 2;
    s.gs().score = 700;
    s.gs().money = 1234;
    s.w().sound().play(art::snd("stage_1"), 8, true);
    s.gs().health = 0;
    const int timer = s.d->wave_timer[3];
    s.run(5);
    const bool in_play = at != pause_at(1);
    EXPECT_EQ(s.gs().best_score[0][1], in_play ? 700 : 500) << static_cast<int>(at);
    EXPECT_EQ(s.gs().score, in_play ? 0 : 700);
    EXPECT_EQ(s.storage.write_rooms.size(), in_play ? 2u : 0u) << "credits, then scores";
    EXPECT_EQ(s.w().sound().is_playing(art::snd("snd_game_over")), in_play);
    EXPECT_EQ(s.w().sound().is_playing(art::snd("stage_1")), !in_play);
    EXPECT_EQ(s.d->wave_timer[3], timer) << "frozen";
    EXPECT_EQ(s.d->stato, at);
    if (in_play) {
      GameState back;
      set_startup_defaults(back);
      ASSERT_TRUE(save_init(back, s.storage, std::string(kSaveName)));
      EXPECT_EQ(back.best_score[0][1], 700);
      EXPECT_EQ(back.score_char[0][1], 2);
      EXPECT_EQ(back.money, 1234);
    }
  }
}

// The closing: the bonus a second in, recorded and saved, then the scoreboard at 0.
TEST(Closing, BonusRecordedThenScoreboard) {
  wave_world s(4);
  s.at(stage_phase::closing, kClosing);
  s.gs().score = 250;
  s.gs().money = 10;
  int frame = 0;
  while (s.w().room() != room_score && frame < 200) {
    s.run();
    ++frame;
    if (frame == 29) {
      EXPECT_DOUBLE_EQ(s.gs().score, 250);
    }
    if (frame == 30) {
      EXPECT_DOUBLE_EQ(s.gs().money, 1010);
      EXPECT_DOUBLE_EQ(s.gs().score, 0) << "recorded";
      EXPECT_EQ(s.gs().best_score[4][0], 1250);
    }
  }
  EXPECT_EQ(frame, kClosing);
  EXPECT_EQ(std::ranges::count(s.storage.write_rooms, kStageScreen), 2) << "credits, then scores";
}

// Creation: the area, a fresh score, the intervals rounded up once; and a map can set the phase
// and its counters by name.
TEST(Director, CreationAndMapFields) {
  stage_world s;
  s.gs().score = 55;
  s.place(R"({"width": 36, "height": 20, "tilewidth": 16, "tileheight": 16, "layers": [
    {"type": "objectgroup", "name": "play", "objects": [
      {"id": 1, "name": "director", "type": "wave_generator_st3", "x": 0, "y": 0, "point": true,
       "properties": [{"name": "stato", "type": "int", "value": 14},
                      {"name": "infratimer", "type": "int", "value": 240},
                      {"name": "timer_seeker0", "type": "int", "value": 9},
                      {"name": "timer_seeker1", "type": "int", "value": 8},
                      {"name": "perfect", "type": "int", "value": 1},
                      {"name": "kill_all", "type": "int", "value": 0}]}]}]})");
  auto* d = static_cast<wave_generator*>(s.first("wave_generator_st3"));
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(s.gs().last_room, 2);
  EXPECT_EQ(s.gs().score, 0);
  EXPECT_EQ(d->rap, (std::array<int, 5>{60, 60, 60, 57, 60}));
  EXPECT_EQ(d->stato, stage_phase::last5);
  EXPECT_EQ(d->timer_seeker0, 9);
  EXPECT_EQ(d->timer_seeker1, 8);
  EXPECT_EQ(d->perfect, 1);
}

}  // namespace
}  // namespace game
