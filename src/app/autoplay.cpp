#include "app/autoplay.hpp"

#include <cmath>

#include "engine/field_lookup.hpp"
#include "game/core/families.hpp"
#include "game/core/screen_ids.hpp"

namespace app {
namespace {

struct tuning {
  int weapon_every;     // frames between weapon changes
  int turret_after;     // frames into the stage before the turret goes down
  int stuck_frames;     // frames pushing without moving before it jumps
  int jump_hold;        // frames the jump key is held (a full jump)
  double near_x;        // close enough to stop and shoot
  double above_y;       // a target this far above is jumped at
  double battery_low;   // battery (frames) under which cells come first
  double special_full;  // the special button's charge when ready
  double health_low;    // shared health under which repairs come first
  double gap_look;      // how far ahead of its feet it looks for ground
};
constexpr tuning kTune{.weapon_every = 450, .turret_after = 90, .stuck_frames = 6, .jump_hold = 12,
                       .near_x = 48, .above_y = 40, .battery_low = 900, .special_full = 25,
                       .health_low = 16, .gap_look = 14};

double field(eng::instance* i, const char* name, double otherwise) {
  if (!i) return otherwise;
  const auto v = eng::number_field(*i, name);
  return v ? *v : otherwise;
}

eng::instance* first_named(eng::world& w, const char* type) {
  const int t = w.types().find(type);
  return t >= 0 ? w.first(eng::type_kind(t)) : nullptr;
}

eng::instance* nearest_named(eng::world& w, const char* type, double x, double y) {
  const int t = w.types().find(type);
  return t >= 0 ? w.nearest(eng::type_kind(t), x, y) : nullptr;
}

// The button each menu screen is left by on the way into a stage.
struct menu_way {
  int screen;
  const char* button;
};
constexpr menu_way kMenuWays[] = {
    {.screen = game::main_menu, .button = "gamestart_button"},
    {.screen = game::level_selection_r, .button = "level_selected"},
    {.screen = game::selection_screen, .button = "start_b"},
    {.screen = game::room_score, .button = "mainback_button"},
};
constexpr int kTapEvery = 60;  // frames between taps: a screen fades in before its buttons answer
constexpr int kFinger = 9;     // a touch id of its own, apart from the mouse and scripted fingers

}  // namespace

// A tap is a touch down on the button's centre one frame and up the next.
void autoplay::tap_menu(game::game_world& w) {
  const auto& v = w.view();
  if (touching_) {
    eng::input_event e;
    e.type = eng::input_event::kind::touch_up;
    e.touch = kFinger;
    out_.push_back(e);
    touching_ = false;
    return;
  }
  const int t = w.frame() - w.room_entered();
  if (t <= 0 || t % kTapEvery != 0) return;
  for (const menu_way& m : kMenuWays) {
    if (m.screen != w.room()) continue;
    eng::instance* b = first_named(w, m.button);
    if (!b) return;
    const eng::box box = b->bbox();
    eng::input_event e;
    e.type = eng::input_event::kind::touch_down;
    e.touch = kFinger;
    e.x = static_cast<float>(v.to_device_x((box.l + box.r) / 2));
    e.y = static_cast<float>(v.to_device_y((box.t + box.b) / 2));
    out_.push_back(e);
    touching_ = true;
  }
}

autoplay::keys autoplay::decide(game::game_world& w) {
  keys k{};
  eng::instance* hero = game::is_area(w.room()) ? w.get(w.gs.Hero) : nullptr;
  if (!hero) {
    stuck_ = jump_left_ = 0;
    return k;
  }
  if (w.room_entered() != entered_) {
    entered_ = w.room_entered();
    turret_placed_ = false;
  }
  const int t = w.frame() - w.room_entered();

  // Repairs when hurt, cells when the battery runs low or nothing is left to fight, the nearest
  // enemy otherwise.
  eng::instance* cell = nearest_named(w, "energy_obj", hero->x, hero->y);
  eng::instance* repair = nearest_named(w, "health_obj", hero->x, hero->y);
  eng::instance* foe = w.nearest(game::family(game::fam::foe), hero->x, hero->y);
  const double battery = field(first_named(w, "engine"), "reactor_tim", 1e9);
  eng::instance* target = foe;
  if (cell && (battery < kTune.battery_low || !foe)) target = cell;
  if (repair && w.gs.health < kTune.health_low) target = repair;
  const bool collecting = target && target != foe;

  bool pushing = false;
  if (target) {
    const double dx = target->x - hero->x;
    if (std::fabs(dx) > kTune.near_x || collecting) {
      k[static_cast<int>(dx < 0 ? eng::key::left : eng::key::right)] = true;
      pushing = true;
    }
    const bool grounded = field(hero, "grounded", 0) != 0;
    // Jumps at targets above, and over a gap (no ground just ahead of its feet).
    const double ahead = hero->x + (dx < 0 ? -kTune.gap_look : kTune.gap_look);
    const bool gap = pushing && !w.collision_point(ahead, hero->bbox().b + 2, game::family(game::fam::collision));
    // A jump needs the key to go down: after a held jump it is let go for a frame first.
    const bool can_jump = grounded && jump_left_ == 0 && !held_[static_cast<int>(eng::key::x)];
    if (can_jump && (hero->y - target->y > kTune.above_y || gap)) jump_left_ = kTune.jump_hold;
    // A target below and close: down with the jump key held drops through the platform.
    if (can_jump && !pushing && target->y - hero->y > kTune.above_y) {
      k[static_cast<int>(eng::key::down)] = true;
      k[static_cast<int>(eng::key::x)] = true;
    }
  }
  stuck_ = (pushing && std::fabs(hero->x - last_x_) < 0.5) ? stuck_ + 1 : 0;
  last_x_ = hero->x;
  if (stuck_ >= kTune.stuck_frames && jump_left_ == 0 && !held_[static_cast<int>(eng::key::x)]) {
    jump_left_ = kTune.jump_hold;
    stuck_ = 0;
  }
  if (jump_left_ > 0) {
    k[static_cast<int>(eng::key::x)] = true;
    --jump_left_;
  }

  // Presses: a key down for one frame, up the next.
  auto press_on = [&](eng::key key, bool when) {
    if (when && !held_[static_cast<int>(key)]) k[static_cast<int>(key)] = true;
  };
  press_on(eng::key::z, foe != nullptr && t % 2 == 0);
  press_on(eng::key::q, t > 0 && t % kTune.weapon_every == 0);
  press_on(eng::key::c, foe != nullptr && field(first_named(w, "special_button"), "frame", 0) >= kTune.special_full);
  if (!turret_placed_ && t >= kTune.turret_after) {
    press_on(eng::key::w, true);
    turret_placed_ = true;
  }
  return k;
}

const std::vector<eng::input_event>& autoplay::next(game::game_world& w) {
  const keys want = decide(w);
  out_.clear();
  for (int i = 0; i < eng::kKeyCount; ++i) {
    if (want[static_cast<std::size_t>(i)] == held_[static_cast<std::size_t>(i)]) continue;
    eng::input_event e;
    e.type = want[static_cast<std::size_t>(i)] ? eng::input_event::kind::key_down : eng::input_event::kind::key_up;
    e.k = static_cast<eng::key>(i);
    out_.push_back(e);
  }
  held_ = want;
  if (!game::is_area(w.room()) || touching_) tap_menu(w);
  return out_;
}

}  // namespace app
