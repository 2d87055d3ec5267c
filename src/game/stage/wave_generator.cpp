#include "game/stage/wave_generator.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

#include "art/registry.hpp"
#include "game/core/depths.hpp"
#include "game/core/families.hpp"
#include "game/core/rules.hpp"
#include "game/core/save_file.hpp"
#include "game/core/screen_ids.hpp"
#include "game/core/sfx.hpp"
#include "game/stage/score_record.hpp"
#include "game/stage/spawn_points.hpp"
#include "game/stage/wave_rewards.hpp"

namespace game {
namespace {

constexpr int kSecond = eng::kFrameRate;
constexpr int kSoundPriority = 10;
constexpr double kClosingBonus = 1000;  // score and credits alike
constexpr int kLastPauseFast = 4 * kSecond;  // below this the last pause counts three a frame
constexpr int kLastPauseExtra = 2;
constexpr int kLastPauseReward = 6 * kSecond - 1;
constexpr int kClosingBonusAt = 3 * kSecond;

// Flyers appear anywhere across the area, above the view or below the floor.
constexpr long long kFlyerMaxX = 528;
constexpr long long kAboveTop = -70, kAboveBottom = -10;
constexpr long long kBelowTop = 400;

// Phases by wave: wave w (0-based i) runs in 3i + 1, its last chance in 3i + 2, its pause in 3i + 3.
constexpr stage_phase wave_phase(std::size_t i) { return static_cast<stage_phase>(3 * i + 1); }
constexpr std::size_t wave_of(stage_phase s) { return (static_cast<std::size_t>(s) - 1) / 3; }
constexpr int step_of(stage_phase s) { return (static_cast<int>(s) - 1) % 3; }  // 0 wave, 1 last, 2 pause

bool in_wave(stage_phase s) { return s != stage_phase::countdown && s != stage_phase::closing && step_of(s) == 0; }

eng::sound_id sound(std::string_view name) { return art::snd(name); }

}  // namespace

void wave_generator::on_create() {
  GameState& g = gs();
  g.last_room = row_.area;
  depth = kBannerDepth;  // its banners show over the fight
  g.score = 0;
  for (std::size_t i = 0; i < kWaveCount; ++i) {
    wave_timer[i] = row_.wave_seconds[i] * kSecond;
    last_time[i] = row_.last_seconds[i] * kSecond;
    wave[i] = row_.wave[i];
    // Rounded up once, so that the planned spawns never overrun the wave.
    rap[i] = (wave_timer[i] + wave[i] - 1) / wave[i];
  }
  timer_seeker0 = row_.seeker0;
  timer_seeker1 = row_.seeker1;
  set_interface();
}

void wave_generator::on_step() {
  record_game_over();
  if (gs().health <= 0) return;  // the stage is frozen from here on
  count_down_voice();
  phase_step();
  extra_spawns();
}

// infratimer holds exactly 8 seconds only through waves and last chances, so a death anywhere
// else records nothing, and lowering it by one makes this run once.
void wave_generator::record_game_over() {
  GameState& g = gs();
  if (!(g.health <= 0 && g.score > 0 && infratimer == kBetweenWaves)) return;
  --infratimer;
  record_score(w(), row_.area);
  if (g.sfx_on) {
    w().sound().stop_all();
    const eng::sound_id over = sound("snd_game_over");
    if (!w().sound().is_playing(over)) w().sound().play(over, kSoundPriority, false);
  }
  if (eng::storage_service* st = w().svc().storage) {
    save_money(g, *st);
    save_score(g, *st);
  }
}

void wave_generator::count_down_voice() {
  if (!gs().sfx_on || stato > stage_phase::wave5) return;
  if (infratimer == 4 * kSecond) play_sfx(w(), sound("snd_count3"), kSoundPriority);
  if (infratimer == 3 * kSecond) play_sfx(w(), sound("snd_count2"), kSoundPriority);
  if (infratimer == 2 * kSecond) play_sfx(w(), sound("snd_count1"), kSoundPriority);
}

// Exactly one phase's work a frame: the frame that changes phase does none of the next one's.
void wave_generator::phase_step() {
  switch (stato) {
    case stage_phase::countdown: run_countdown(); break;
    case stage_phase::wave1:
    case stage_phase::wave2:
    case stage_phase::wave3:
    case stage_phase::wave4:
    case stage_phase::wave5: run_wave(wave_of(stato)); break;
    case stage_phase::last1:
    case stage_phase::last2:
    case stage_phase::last3:
    case stage_phase::last4:
    case stage_phase::last5: run_last_chance(wave_of(stato)); break;
    case stage_phase::pause1:
    case stage_phase::pause2:
    case stage_phase::pause3:
    case stage_phase::pause4: run_pause(wave_of(stato)); break;
    case stage_phase::pause5: run_last_pause(); break;
    case stage_phase::closing: run_closing(); break;
  }
}

void wave_generator::enter(stage_phase s) {
  stato = s;
  switch (s) {
    case stage_phase::closing:
      infratimer = kClosing;
      play_sfx(w(), sound("snd_Music_Sting01"), kSoundPriority);
      break;
    case stage_phase::countdown: break;
    default:
      if (in_wave(s)) infratimer = kBetweenWaves;
      break;
  }
}

void wave_generator::run_countdown() {
  if (infratimer > 0) --infratimer;
  if (infratimer == 0) enter(stage_phase::wave1);
}

void wave_generator::run_wave(std::size_t i) {
  int& timer = wave_timer[i];
  const bool lowered = timer > 0;
  if (lowered) {
    actual_time = timer;
    --timer;
  } else {
    enter(static_cast<stage_phase>(static_cast<int>(stato) + 1));
  }
  // The test also runs on the frame that finds the timer at 0, so a wave ends with spawns on
  // two frames in a row; area 1's first wave only spawns on frames that lowered it.
  const bool tested = lowered || !(i == 0 && row_.strict_first_wave);
  if (tested && timer % rap[i] == 0) spawn_choice(i);
}

void wave_generator::run_last_chance(std::size_t i) {
  actual_time = last_time[i];
  const stage_phase pause = static_cast<stage_phase>(static_cast<int>(stato) + 1);
  bool cleared = false;
  if (!w().exists(family(fam::foe))) {
    GameState& g = gs();
    if (g.sfx_on) w().sound().pause(sound(row_.music));
    if (g.health < kFullHealth)
      kill_all = 1;
    else
      perfect = 1;
    play_sfx(w(), sound("perfect_wave"), kSoundPriority);
    enter(pause);
    cleared = true;
  }
  // Elsewhere the time-out follows in the same frame: with the field clear and the timer spent,
  // the wave counts as survived.
  if (cleared && i == 0 && row_.strict_first_wave) return;
  if (last_time[i] > 0) {
    --last_time[i];
    return;
  }
  time_out(i);
  enter(pause);
}

void wave_generator::time_out(std::size_t i) {
  GameState& g = gs();
  if (row_.timeout_pauses_all[i])
    w().sound().pause_all();
  else if (g.sfx_on)
    w().sound().pause(sound(row_.music));
  kill_all = 0;
  perfect = 0;
  play_sfx(w(), sound("survived_wave"), kSoundPriority);
  // Only the enemies there now: what their deaths leave (a buster's new drone) stays for the
  // next wave.
  std::vector<eng::handle> present;
  w().each(family(fam::foe), [&](eng::instance& e) { present.push_back(e.self()); });
  for (eng::handle h : present)
    if (eng::instance* e = w().get(h); e && e->alive()) e->destroy();
}

void wave_generator::run_pause(std::size_t i) {
  if (infratimer > 0) {
    --infratimer;
    if (infratimer == kBetweenWaves - 1)
      pay_wave_reward(w(), i, outcome());
  }
  if (infratimer == 0) {
    end_pause();
    enter(wave_phase(i + 1));
  }
}

void wave_generator::run_last_pause() {
  infratimer -= 1;
  if (infratimer < kLastPauseFast) infratimer -= kLastPauseExtra;
  if (infratimer == kLastPauseReward)
    pay_wave_reward(w(), kWaveCount - 1, outcome());
  if (infratimer <= 0) {
    end_pause();
    enter(stage_phase::closing);
  }
}

wave_outcome wave_generator::outcome() const {
  if (perfect) return wave_outcome::perfect;
  return kill_all ? wave_outcome::kill_all : wave_outcome::survived;
}

// A jingle still playing keeps the music paused.
void wave_generator::end_pause() {
  if (!w().sound().is_playing(sound("perfect_wave")) && !w().sound().is_playing(sound("survived_wave")))
    w().sound().resume(sound(row_.music));
  perfect = 0;
  kill_all = 0;
}

void wave_generator::run_closing() {
  if (infratimer > 0) {
    --infratimer;
    if (infratimer == kClosingBonusAt) {
      GameState& g = gs();
      g.score += kClosingBonus;
      g.money += kClosingBonus;
      eng::storage_service* st = w().svc().storage;
      if (st) save_money(g, *st);
      if (g.score > 0) {
        record_score(w(), row_.area);
        if (st) save_score(g, *st);
      }
    }
  }
  if (infratimer <= 0) w().goto_screen(room_score);
}

// ---- spawning --------------------------------------------------------------------------------

void wave_generator::spawn_choice(std::size_t i) {
  const wave_choices table = row_.choices[i];
  eng::rng& dice = w().random();
  selected = static_cast<int>(dice.irandom(0, static_cast<long long>(table.size()) - 1));
  const choice_row& c = table[static_cast<std::size_t>(selected)];
  switch (c.when) {
    case pick::always: make(c.then); break;
    case pick::chance: make(dice.chance(c.n, c.m) ? c.then : c.otherwise); break;
    case pick::absent: {
      const int t = w().types().find(c.then.first.type);
      make(t >= 0 && w().exists(eng::type_kind(t)) ? c.otherwise : c.then);
      break;
    }
  }
}

// An enemy type the game does not have (yet) is passed over: the rest of the choice still spawns.
void wave_generator::make(const spawns& list) {
  const area_spawns& points = kSpawnPoints[static_cast<std::size_t>(row_.area)];
  for (const spawn* s : {&list.first, &list.second}) {
    if (s->type.empty()) continue;
    const int t = w().types().find(s->type);
    if (t < 0) continue;
    const spawn_point p = s->at == L ? points.L : points.R;
    w().create(t, p.x, p.y);
  }
}

void wave_generator::extra_spawns() {
  if (!in_wave(stato)) return;
  const wave_groups& g = (*row_.groups)[wave_of(stato)];
  run_group(g.A, timer_seeker0);
  run_group(g.B, timer_seeker1);
}

void wave_generator::run_group(const flyer_group& g, int& timer) {
  if (g.interval == 0) return;  // not in this wave: the timer keeps its value
  if (timer > 0) {
    --timer;
    return;
  }
  eng::rng& dice = w().random();
  for (const flyer& f : g.members) {
    if (f.type.empty()) continue;
    const auto px = static_cast<double>(dice.irandom(0, kFlyerMaxX));
    const long long py = f.below ? dice.irandom(kBelowTop, f.below) : dice.irandom(kAboveTop, kAboveBottom);
    const int t = w().types().find(f.type);
    if (t >= 0) w().create(t, px, static_cast<double>(py));
  }
  timer = g.interval;
}

// ---- fields ----------------------------------------------------------------------------------

void wave_generator::fields(eng::field_visitor& v) {
  int s = static_cast<int>(stato);
  v.field("stato", s);
  stato = static_cast<stage_phase>(std::clamp(s, 0, kPhaseCount - 1));
  v.field("infratimer", infratimer);
  v.field("wave_timer", std::span<int>(wave_timer));
  v.field("last_time", std::span<int>(last_time));
  v.field("wave", std::span<int>(wave));
  v.field("rap", std::span<int>(rap));
  v.field("actual_time", actual_time);
  v.field("perfect", perfect);
  v.field("kill_all", kill_all);
  v.field("selected", selected);
  v.field("timer_seeker0", timer_seeker0);
  v.field("timer_seeker1", timer_seeker1);
}

}  // namespace game
