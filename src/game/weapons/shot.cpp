/*
 * Carries a shot from creation to removal by the numbers of its row(). on_create() turns the row,
 * the hero's state and a few random draws into the shot's own fields; from then on on_step() asks
 * end_rule() whether it still flies, sets its damage from the throttle, moves it and counts its
 * life down. Contacts and steps meet in `duration`: a block that stops the shot sets it to 0, and
 * end_rule() acts on that in a later step. Subclasses change single stages through start(), fly(),
 * own_end() and the touched_ hooks.
 */
#include "game/weapons/shot.hpp"

#include <array>

#include "art/registry.hpp"
#include "game/core/depths.hpp"
#include "game/core/sfx.hpp"
#include "game/heroes/block.hpp"
#include "game/heroes/block_fake.hpp"
#include "game/heroes/hero.hpp"
#include "game/weapons/hero_look.hpp"
#include "game/weapons/shot_effect.hpp"

namespace game::weapons {
namespace {

constexpr double kHitAnim = 0.5;        // the hit animation plays at half speed
constexpr double kRoomMargin = 64;      // how far outside the room a shot may stray

const shot_assets& assets_of(const shot_row& r) {
  // Filled on the first call, then shared by all shots. The index is the row's distance from the
  // start of kShots, so `r` must be an element of that table and not a copy; types with rows
  // elsewhere override assets().
  static const auto all = [] {
    std::array<shot_assets, kShots.size()> a{};
    for (std::size_t i = 0; i < kShots.size(); ++i) a[i] = find_assets(kShots[i]);
    return a;
  }();
  return all[static_cast<std::size_t>(&r - kShots.data())];
}

double draw(eng::rng& dice, const roll& r) {
  // Equal bounds take nothing from the dice: a drift of -7 to -7 is exactly -7.
  if (!r.drawn()) return r.lo;
  return r.whole ? static_cast<double>(dice.irandom(static_cast<long long>(r.lo), static_cast<long long>(r.hi)))
                 : dice.random_range(r.lo, r.hi);
}

}  // namespace

shot_assets find_assets(const shot_row& r) {
  shot_assets a;
  a.looks = find_looks(r.picture, r.hero_looks);
  if (!r.sound.empty()) a.sound = art::snd(r.sound);
  return a;
}

const shot_assets& shot::assets() const { return assets_of(row()); }

// Keeps the size of the scale and changes its sign; 0 counts as right. `vel` stays as it was, so a
// firer that turns the shot sets that too.
void shot::set_facing(int f) {
  facing_ = f < 0 ? -1 : 1;
  const double s = image_xscale < 0 ? -image_xscale : image_xscale;
  image_xscale = s * facing_;
}

heroes::hero* current_hero(eng::world& w) {
  eng::instance* i = w.get(G(w).gs.Hero);
  return i && i->is_a(family(fam::player)) ? static_cast<heroes::hero*>(i) : nullptr;
}

// Facing and speed come from the hero as it is now; without one the shot flies right at its
// base speed.
void shot::on_create() {
  const shot_row& r = row();
  heroes::hero* h = current_hero(w());
  facing_ = h ? h->facing() : 1;
  const bool moving = h && h->hsp != 0;
  eng::rng& dice = w().random();
  double speed = moving && r.moving_speed != 0 ? r.moving_speed : r.speed;
  if (r.speed_roll.drawn()) speed = draw(dice, r.speed_roll);
  // The hero's speed already has a sign, so it is added after the facing is applied: a rail shot
  // fired left at 25 by a hero moving at -3 flies at -28.
  vel = speed * facing_ + (r.adds_hsp && h ? static_cast<double>(h->hsp) : 0);
  vel_y = draw(dice, r.drift);
  duration = r.life.drawn() ? draw(dice, r.life) : r.duration;
  explosion = r.explosion;
  damage = r.damage;

  sprite_index = assets().looks.of(gs().tipo2);
  image_index = 0;
  image_speed = r.anim;
  image_xscale = r.scale * facing_;
  image_yscale = r.yscale > 0 ? r.yscale : r.scale;
  depth = kShotDepth;

  const eng::sound_id s = assets().sound;
  if (s >= 0) play_sfx(w(), s, r.priority);
  if (r.flash) create<effect_of<effect_index("flash")>>(x + r.flash_dx * facing_, y);
  // Comes last so that a type's start() can replace what the row gave, as nail_storm does with
  // both speeds when there is no hero.
  start(h);
}

throttle_row shot::throttle() const {
  const shot_row& r = row();
  return {.full = full_damage(), .reduced = r.reduced, .rearm = r.rearm, .step = r.step, .every_contact = r.every_contact};
}

void shot::on_step() {
  const shot_row& r = row();
  // Lowering first costs one move: with a duration of 14 the 14th step finds 0 and ends the shot
  // after 13 moves, while lowering after the move gives 14 and ends it on the 15th step.
  if (r.counted && r.lowered_first) duration -= 1;
  if (!end_rule()) return;
  // Rewritten on every flying step, so a damage set by the firer lasts only on shots without a
  // throttle.
  if (r.rearm > 0) damage = thr.before_contacts(throttle());
  fly();
  if (r.counted && !r.lowered_first) duration -= 1;
  if (r.leaves_room && alive() && outside_room()) destroy();
}

// Runs the row's end once `duration` is spent: true while the shot still flies this frame.
bool shot::end_rule() {
  const shot_row& r = row();
  if (r.end == end_phase::own) return own_end();
  if (duration > 0) return true;
  switch (r.end) {
    case end_phase::puff:
      create<effect_of<effect_index("mini_explosion")>>(x, y);
      destroy();
      return false;
    case end_phase::hit: hit_phase(); return false;
    case end_phase::fade:
      // Still hurting, by its throttle, while it fades.
      image_alpha -= 0.1;
      if (image_alpha <= 0) {
        destroy();
        return false;
      }
      // on_step() returns before its own throttle call once this function gives false, so the fade
      // makes that call itself.
      if (r.rearm > 0) damage = thr.before_contacts(throttle());
      return false;
    case end_phase::vanish:
    case end_phase::animation:  // stopped by a block before its animation ran out
    case end_phase::own: destroy(); return false;
  }
  return false;
}

// It stays where it stopped, keeping its damage, so an enemy it is stuck in goes on losing it.
void shot::hit_phase() {
  if (!stopped_) {
    static const eng::sprite_id hit = art::pic("bull_norm_hit");
    stopped_ = true;
    mask_index = sprite_index;  // it hurts with the bullet's own outline
    sprite_index = hit;
    image_index = 0;
    image_speed = kHitAnim;
    image_angle = 0;
  }
  vel = 0;
  vel_y = 0;
  // Lowered before the test: an `explosion` of 7 removes the shot on its seventh step here, the
  // one that stopped it included.
  if (--explosion <= 0) destroy();
}

void shot::fly() {
  const shot_row& r = row();
  x += vel;
  y += vel_y;
  if (r.spin != 0) image_angle -= r.spin;  // angles turn counter-clockwise
  if (r.faces_speed && vel != 0) {
    const double s = image_xscale < 0 ? -image_xscale : image_xscale;
    image_xscale = vel > 0 ? s : -s;
  }
}

bool shot::outside_room() const {
  // Without a box there is no edge to compare, so the shot stays. Otherwise its whole box must be
  // past the margin: in a room 640 wide its left edge must go beyond 704.
  if (!has_box()) return false;
  const eng::box b = bbox();
  return b.r < -kRoomMargin || b.l > w().room_width() + kRoomMargin || b.b < -kRoomMargin ||
         b.t > w().room_height() + kRoomMargin;
}

void shot::on_collision(eng::instance& other, eng::kind as) {
  if (as == family(fam::foe)) {
    if (row().rearm > 0) thr.on_contact(throttle());
    touched_enemy(other);
  } else if (as == family(fam::foe_bullet)) {
    touched_projectile(other);
  } else {
    touched_block();
  }
}

void shot::touched_block() {
  switch (row().blocks) {
    case at_block::stop: duration = 0; break;
    case at_block::remove: destroy(); break;
    case at_block::ignore: break;
  }
}

void shot::on_animation_end() {
  // Other ends ignore this event, so a bullet's picture can loop while it flies.
  if (row().end == end_phase::animation) destroy();
}

void shot::own_fields(eng::field_visitor& v) {
  v.field("free", thr.free);
  v.field("vel", vel);
  v.field("vel_y", vel_y);
  v.field("explosion", explosion);
}

}  // namespace game::weapons
