/*
 * Gives an enemy a separate shield object that takes shots in its place. The two hold handles to
 * each other, ref on the shield and shield on the owner, and both are looked up again at each use
 * because the other may be gone. arm_shield links them, follow sets the position from the row's
 * offsets, and on_collision hands each shot to front or heavy by the row's rule.
 */
#include "game/enemies/shields.hpp"

#include "art/registry.hpp"
#include "game/core/depths.hpp"
#include "engine/field_lookup.hpp"
#include "game/core/families.hpp"
#include "game/enemies/enemy.hpp"
#include "game/enemies/projectiles/enemy_shot.hpp"
#include "game/enemies/turret_side.hpp"
#include "game/weapons/attack.hpp"

namespace game::enemies {
namespace {
constexpr std::array<std::string_view, 3> kStoppedPiercing{"bullet_n", "bullet_flank", "pierce_turret"};
constexpr int kShowFrames = 3;    // the energy shield lights up this long when struck
constexpr int kBlunting = 80;     // contact frames of blows it weakens
constexpr long long kSpendRoll = 3, kSpendBelow = 2;  // a blow is spent 2 times in 4
constexpr int kShieldDepth = kEnemyDepth - 1;  // in front of its owner
}  // namespace

bool front_shields_stop(std::string_view shot_type) {
  return std::ranges::find(kStoppedPiercing, shot_type) != kStoppedPiercing.end();
}

void shield::on_create() {
  // The type name is also the picture name, so a new row in kShields needs art under the same
  // name.
  sprite_index = art::pic(row_.type);
  image_speed = 0;
  image_alpha = row_.alpha;
  depth = kShieldDepth;
  if (row_.rule == shield_rule::heavy) visible = false;
}

void shield::follow(const enemy& owner) {
  const int f = owner.facing();
  // With the owner at x 100, the heavy shield stands at 118 facing right and at 83 facing left.
  x = owner.x + (f > 0 ? row_.right : row_.left);
  y = owner.y;
  image_xscale = f;
}

void shield::on_step() {
  // The family test comes before the cast, which relies on members of foe being enemy objects.
  if (const eng::instance* o = w().get(ref); o && o->is_a(family(fam::foe))) follow(static_cast<const enemy&>(*o));
  if (row_.rule == shield_rule::heavy) {
    // Tested before the decrement, so a count of 3 shows the shield for three steps and the fourth
    // hides it.
    visible = visible_d > 0;
    if (visible_d > 0) --visible_d;
  }
}

void shield::on_collision(eng::instance& other, eng::kind as) {
  if (as == family(fam::target)) {
    if (row_.wrecks_turret && is_turret(other)) other.destroy();
    return;
  }
  if (row_.rule == shield_rule::front) {
    front(other, as);
  } else {
    heavy(other, as);
  }
}

void shield::front(eng::instance& shot, eng::kind as) {
  const bool stopped = as == family(fam::hero_bullet) || as == family(fam::ice_bullet) ||
                       (as == family(fam::piercing_bullet) && front_shields_stop(shot.type_name()));
  weapons::attack* a = weapons::as_attack(shot);
  if (!stopped || !a) return;
  a->duration = 0;
  eng::instance* owner = w().get(ref);
  // An owner without a stato field reads as struck and is left alone. One already struck is not
  // rewound, so repeated hits do not restart its animation.
  if (!owner || eng::number_field(*owner, "stato").value_or(kStruck) == kStruck) return;
  owner->image_index = 0;
  eng::set_number_field(*owner, "stato", kStruck);
}

void shield::heavy(eng::instance& shot, eng::kind as) {
  weapons::attack* a = weapons::as_attack(shot);
  if (!a || as == family(fam::piercing_bullet)) return;
  // Set before the blow is sorted out, so the specials light the shield too.
  visible_d = kShowFrames;
  if (as != family(fam::slasher)) {
    a->duration = 0;
    return;
  }
  if (special_look(picture_name(shot))) return;  // the specials reach the gunner with full force
  if (w().random().irandom(0, kSpendRoll) < kSpendBelow) a->duration = 0;
  // For the first 80 counted contacts a damage of 5 becomes 0, while a damage of 1 stays 1 and
  // still uses up a count. After that blows keep their damage, though the roll above can still
  // spend them.
  if (not_full < kBlunting) {
    if (a->damage > 1) a->damage = 0;
    ++not_full;
  }
}

void shield::fields(eng::field_visitor& v) {
  v.field("ref", ref);
  if (row_.rule == shield_rule::heavy) {
    v.field("visible_d", visible_d);
    v.field("not_full", not_full);
  }
}

void arm_shield(enemy& owner, std::string_view type) {
  const int t = owner.w().types().find(type);
  // An unregistered type leaves the owner without a shield, which place_shield and switch_shield
  // accept.
  if (t < 0) return;
  auto* s = static_cast<shield*>(owner.w().create(t, owner.x, owner.y));
  s->ref = owner.self();
  s->follow(owner);
  owner.shield = s->self();
}

void place_shield(enemy& owner) {
  if (auto* s = owner.w().get(owner.shield); s && s->alive()) static_cast<shield*>(s)->follow(owner);
}

void switch_shield(enemy& owner, bool on) {
  eng::instance* s = owner.w().get(owner.shield);
  if (!s) return;
  if (on) {
    owner.w().activate(*s);
  } else {
    owner.w().deactivate(*s);
  }
}

}  // namespace game::enemies
