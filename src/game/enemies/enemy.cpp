#include "game/enemies/enemy.hpp"

#include <stdexcept>
#include <string>

#include "art/registry.hpp"
#include "game/core/families.hpp"
#include "game/core/sfx.hpp"
#include "game/enemies/contact_hitbox.hpp"
#include "game/heroes/hero.hpp"
#include "game/reactor/engine.hpp"
#include "game/weapons/attack.hpp"
#include "game/weapons/ice_block.hpp"

namespace game::enemies {
namespace {

constexpr int kHitPriority = 7;
constexpr int kDiePriority = 8;
constexpr int kReactorCrashHit = 5;        // reactor flash frames a crash sets, whatever it was
constexpr int kAnyAttackFlash = 6;         // hit flash given by pass-through shots and blows
constexpr long long kIceBlockRoll = 100;   // a random integer 0..100...
constexpr long long kIceBlockBelow = 1;    // ...at most 1 makes an ice block: 2 in 101

// Drawn red on alternate frames: walkers count down first and show red on odd counts; gunners,
// heavies and seekers swap colours every frame.
bool counts_down_first(movement m) {
  return m == movement::patrol || m == movement::tracked || m == movement::jumping;
}

}  // namespace

heroes::hero* the_hero(eng::world& w) {
  eng::instance* i = w.get(G(w).gs.Hero);
  return i && i->is_a(family(fam::player)) ? static_cast<heroes::hero*>(i) : nullptr;
}

eng::instance* choose_target(enemy& e) {
  eng::instance* t = e.w().nearest(family(fam::target), e.x, e.y, &e);
  e.target = t ? t->self() : eng::handle{};
  return t;
}

void enemy::on_create() {
  row_ = find_enemy(type_name());
  if (!row_) throw std::logic_error("enemy type without a row: " + std::string(type_name()));
  hp = row_->hp;
  walksp = row_->walk;
  grav = row_->grav;
  eng::rng& dice = w().random();
  direct = dice.chance(1, 2) ? 1 : -1;
  switch (row_->moves) {
    case movement::patrol:
    case movement::tracked: set_facing(direct); break;
    case movement::gunner:
    case movement::jumping: set_facing(dice.chance(1, 2) ? 1 : -1); break;
    case movement::heavy:
    case movement::homing: set_facing(1); break;
  }
  shielded = row_->blinks ? kSpawnBlink : 0;
  const int box_type = w().types().find(row_->hitbox);
  if (box_type >= 0) {
    auto* box = static_cast<contact_hitbox*>(w().create(box_type, x, y));
    box->attach(*this);
    dmspy = box->self();
  }
}

bool enemy::may_act() const {
  switch (row_->moves) {
    case movement::patrol:
    case movement::gunner:
    case movement::heavy: return w().exists(family(fam::player));
    case movement::tracked: return w().exists(family(fam::target));
    case movement::jumping:
    case movement::homing: return true;
  }
  return true;
}

void enemy::on_step() {
  // An enemy that fell into a pit can never be reached: it leaves the wave without a death (no
  // score, no drop), or the wave could never be cleared and it would fall for ever.
  if (fell_out()) {
    lost_ = true;
    destroy();
    return;
  }
  blink();
  if (!may_act()) {
    // Frozen, and it cannot die: the stage waits for a hero (or target) to come back.
    if (!counts_down_first(row_->moves)) flash();
    return;
  }
  if (hp <= 0) {
    destroy();
    return;
  }
  flash();
  behave();
}

void enemy::blink() {
  if (shielded <= 0) return;
  --shielded;
  visible = shielded % 2 == 0;
}

void enemy::flash() {
  if (invincible <= 0) {
    image_blend = eng::c_white;
    return;
  }
  if (counts_down_first(row_->moves)) {
    --invincible;
    image_blend = invincible % 2 == 1 ? eng::c_red : eng::c_white;
  } else {
    image_blend = image_blend == eng::c_red ? eng::c_white : eng::c_red;
    --invincible;
  }
}

void enemy::on_collision(eng::instance& other, eng::kind as) {
  if (guarded()) return;  // a blinking guard drone: shots cross it and it cannot crash
  if (as == eng::of<engine>()) {
    crash(static_cast<engine&>(other));
  } else {
    answer(other, as);
  }
}

void enemy::answer(eng::instance& shot, eng::kind as) {
  weapons::attack* a = weapons::as_attack(shot);
  if (!a) return;  // an attack type that does not carry the attack fields yet
  if (as == family(fam::ice_bullet)) {
    a->duration -= row_->ice_cost;
    hp -= a->damage;
    if (w().random().irandom(0, kIceBlockRoll) <= kIceBlockBelow) create<weapons::ice_block>(x, y);
    return;
  }
  static const eng::sound_id hit = art::snd("enemy_hit");
  play_sfx(w(), hit, kHitPriority);
  hp -= a->damage;
  if (as == family(fam::hero_bullet)) {
    a->duration = 0;
    invincible = row_->flash;
  } else {
    invincible = kAnyAttackFlash;
  }
}

// No cooldown: every crashing enemy costs its full value.
void enemy::crash(engine& reactor) {
  destroy();
  gs().health -= row_->crash;
  reactor.hit = kReactorCrashHit;
}

void enemy::on_end_step() {
  if (!row_->slowed) return;
  if (place_meeting(x, y, eng::of<weapons::ice_block>())) {
    walksp = 0;
    if (row_->held_tint) image_blend = kIceTint;
  } else if (place_meeting(x, y, family(fam::ice_bullet))) {
    walksp = row_->ice;
    image_blend = kIceTint;
  } else {
    walksp = row_->walk;
  }
}

bool enemy::fell_out() const {
  constexpr double kBelowRoom = 64;  // wholly out of sight under the room's bottom
  return y > w().room_height() + kBelowRoom;
}

// The same for every cause of death: shot, crash, burst or the end of a wave.
void enemy::on_destroy() {
  if (eng::instance* b = w().get(dmspy)) b->destroy();
  if (eng::instance* s = w().get(shield)) s->destroy();
  if (lost_) return;
  leave(row_->death);
  if (!row_->death_extra.empty()) leave(row_->death_extra);
  if (!row_->drop.empty() && (row_->drop_roll == 0 || w().random().irandom(0, row_->drop_roll) == 0))
    for (int i = 0; i < row_->drops; ++i) leave(row_->drop, row_->drops == 2 ? kTwoDropsDy[static_cast<std::size_t>(i)] : 0);
  if (row_->death_sound) {
    static const eng::sound_id die = art::snd("enemy_die01");
    play_sfx(w(), die, kDiePriority);
  }
  gs().score += row_->score;
}

// What a death leaves is named by type in the enemy's row; a name no type has leaves nothing.
void enemy::leave(std::string_view type, double dy) {
  const int id = w().types().find(type);
  if (id >= 0) w().create(id, x, y + dy);
}

void enemy::fields(eng::field_visitor& v) {
  v.field("hp", hp);
  v.field("walksp", walksp);
  v.field("grav", grav);
  v.field("hsp", hsp);
  v.field("vsp", vsp);
  v.field("grounded", grounded);
  v.field("direct", direct);
  v.field("shielded", shielded);
  v.field("invincible", invincible);
  v.field("dmspy", dmspy);
  v.field("shield", shield);
  v.field("target", target);
  own_fields(v);
}

}  // namespace game::enemies
