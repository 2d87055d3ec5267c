#include "game/reactor/engine.hpp"

#include <algorithm>

#include "art/registry.hpp"
#include "game/core/fitting.hpp"
#include "game/core/phone.hpp"
#include "game/core/rules.hpp"
#include "game/reactor/explosion_reactor.hpp"
#include "game/reactor/visual_explosion.hpp"

namespace game {
namespace {
constexpr int kSpentHitFlash = 6;
constexpr double kSpentDamage = kFullHealth;  // a spent battery ends the stage
constexpr int kAlarmBelow = 12 * eng::kFrameRate;
constexpr int kAlarmPriority = 6;
constexpr int kSegmentFrames = 6 * eng::kFrameRate;
constexpr int kSegments = 10;
constexpr double kGaugeP = 16, kGaugeQ = 4;  // percent across, down
constexpr double kCoreSpeed = 0.25;          // picture frames per game frame: the core's slow pulse

eng::sound_id alarm_sound() {
  static const eng::sound_id alarm = art::snd("snd_low_energy");
  return alarm;
}
}  // namespace

int battery_segments(int reactor_tim) {
  if (reactor_tim <= 0) return 0;
  return std::min(kSegments, (reactor_tim + kSegmentFrames - 1) / kSegmentFrames);
}

void charge_battery(eng::world& w, int frames) {
  w.each_of<engine>([frames](engine& e) { e.reactor_tim = std::min(e.reactor_tim + frames, kBatteryFull); });
}

void engine::on_create() {
  static const eng::sprite_id core = art::pic("engine");
  sprite_index = core;
  image_speed = kCoreSpeed;
  // Area screens show an interstitial when they start; the reactor asks for the next one.
  if (auto* ads = phone_adverts(w())) ads->load();
}

void engine::on_step() {
  flash();
  drain_battery();
  sound_alarm();
}

void engine::flash() {
  if (hit > 0) {
    --hit;
    image_blend = image_blend == eng::c_red ? eng::c_white : eng::c_red;
  } else {
    image_blend = eng::c_white;
  }
}

void engine::drain_battery() {
  if (reactor_tim > 0) {
    --reactor_tim;
    return;
  }
  reactor_tim = kBatteryFull;
  hit = kSpentHitFlash;
  gs().health -= kSpentDamage;
  create<explosion2>(x, y);
}

void engine::sound_alarm() {
  const eng::sound_id alarm = alarm_sound();
  eng::audio& a = w().sound();
  if (reactor_tim < kAlarmBelow) {
    if (gs().sfx_on && !a.is_playing(alarm)) a.play(alarm, kAlarmPriority, true);
  } else if (a.is_playing(alarm)) {
    a.stop(alarm);
  }
}

// A looping alarm would outlive the reactor that sounds it, so it goes with the reactor.
void engine::on_destroy() {
  w().sound().stop(alarm_sound());
  create<explosion_reactor>(x, y);
}

void engine::on_draw_screen() {
  static const eng::sprite_id gauge = art::pic("sp_energy_r");
  const GameState& s = gs();
  const gui_pos p = gui_point(s, kGaugeP, kGaugeQ);
  const double sc = gui_scale(s);
  w().draw_sprite(gauge, battery_segments(reactor_tim), p.x, p.y, sc, sc);
}

}  // namespace game
