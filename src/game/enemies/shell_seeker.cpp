/*
 * Runs an enemy round a loop of four states: fly, closing, closed, opening and back to fly. behave
 * moves it and, while it flies or is closed, counts shell down to zero; the two states between end
 * with their animation, through on_animation_end. State changes go through enter, which sets the
 * picture and, for fly and closed, draws the next wait. Outside closed, contacts go to enemy; in
 * it, those other than the reactor's start the barrier countdown that on_draw shows.
 */
#include "game/enemies/shell_seeker.hpp"

#include "art/registry.hpp"
#include "game/core/depths.hpp"
#include "game/enemies/patrol.hpp"
#include "game/reactor/engine.hpp"
#include "game/weapons/attack.hpp"

namespace game::enemies {
namespace {
constexpr patrol_rules kHover{.hover = 15};
constexpr int kFirstFlyMin = 55, kFirstFlyMax = 75;
constexpr int kClosedMin = 38, kClosedMax = 52;
constexpr int kFlyMin = 50, kFlyMax = 70;
constexpr double kShellAnim = 0.5;  // closing and opening
constexpr double kFlyAnim = 0.4;
constexpr int kBarrier = 8;         // frames the shield shows after a contact
constexpr double kBarrierSide = 14; // px to each side
constexpr double kBarrierAlpha = 0.7;

struct shell_look {
  std::string_view fly, closing, closed, opening, barrier;
};
constexpr shell_look kLook{.fly = "sp_shell_fly", .closing = "sp_shell_close", .closed = "sp_shell_closed",
                           .opening = "sp_shell_open", .barrier = "sp_shell_barrier"};

eng::sprite_id pic_of(std::string_view n) { return art::pic(n); }
}  // namespace

void shell_seeker::on_create() {
  // The mask is the closed picture in every state, so the picture changes in enter leave the
  // collision shape alone.
  mask_index = outline();
  depth = kEnemyDepth;
  sprite_index = pic_of(kLook.fly);
  image_speed = kFlyAnim;
  enemy::on_create();
  // stato already starts at 0, which is fly, so only the wait is drawn here, from a range of its
  // own.
  shell = static_cast<int>(w().random().irandom(kFirstFlyMin, kFirstFlyMax));
}

eng::sprite_id shell_seeker::outline() const {
  static const eng::sprite_id still = pic_of(kLook.closed);
  return still;
}

void shell_seeker::enter(stato_t s) {
  stato = static_cast<int>(s);
  switch (s) {
    case stato_t::fly:
      sprite_index = pic_of(kLook.fly);
      image_speed = kFlyAnim;
      shell = static_cast<int>(w().random().irandom(kFlyMin, kFlyMax));
      break;
    case stato_t::closing:
    case stato_t::opening:
      sprite_index = pic_of(s == stato_t::closing ? kLook.closing : kLook.opening);
      image_index = 0;
      image_speed = kShellAnim;
      hsp = 0;
      break;
    case stato_t::closed:
      sprite_index = pic_of(kLook.closed);
      image_speed = 0;
      image_index = 0;
      shell = static_cast<int>(w().random().irandom(kClosedMin, kClosedMax));
      break;
  }
}

void shell_seeker::behave() {
  // Counted down before the early returns, so a shield lit just before the shell opens still goes
  // out in the later states.
  if (barrier > 0) --barrier;
  const auto s = static_cast<stato_t>(stato);
  patrol_move(*this, kHover, s == stato_t::fly ? stride::walk : stride::stand);
  if (s != stato_t::fly && s != stato_t::closed) return;
  // A wait of 38 takes 38 calls to count down, and the 39th changes the state.
  if (shell > 0) {
    --shell;
    return;
  }
  enter(s == stato_t::fly ? stato_t::closing : stato_t::opening);
}

void shell_seeker::on_animation_end() {
  const auto s = static_cast<stato_t>(stato);
  if (s == stato_t::closing) enter(stato_t::closed);
  else if (s == stato_t::opening) enter(stato_t::fly);
}

// Closed, it is armour: shots that end on a hit, freezing shots and blows are spent on it,
// piercing shots pass, and every contact lights the shield. It still runs into the reactor.
void shell_seeker::on_collision(eng::instance& other, eng::kind as) {
  if (static_cast<stato_t>(stato) != stato_t::closed || as == eng::of<engine>()) {
    enemy::on_collision(other, as);
    return;
  }
  // A piercing shot keeps its duration but still lights the shield below; as_attack gives null for
  // anything that is not an attack.
  if (as != family(fam::piercing_bullet))
    if (weapons::attack* a = weapons::as_attack(other)) a->duration = 0;
  barrier = kBarrier;
}

void shell_seeker::on_draw() {
  draw_self();
  if (barrier <= 0) return;
  static const eng::sprite_id glow = pic_of(kLook.barrier);
  // The countdown doubles as the picture's frame number, so the glow plays backwards as it runs
  // out.
  w().draw_sprite(glow, barrier, x + kBarrierSide, y, 1, 1, 0, eng::c_white, kBarrierAlpha);
  w().draw_sprite(glow, barrier, x - kBarrierSide, y, -1, 1, 0, eng::c_white, kBarrierAlpha);
}

void shell_seeker::own_fields(eng::field_visitor& v) {
  v.field("stato", stato);
  v.field("shell", shell);
  v.field("barrier", barrier);
}

}  // namespace game::enemies
