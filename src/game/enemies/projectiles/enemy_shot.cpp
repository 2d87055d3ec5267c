#include "game/enemies/projectiles/enemy_shot.hpp"

#include "art/registry.hpp"
#include "game/core/depths.hpp"
#include "game/core/families.hpp"
#include "game/core/sfx.hpp"
#include "game/enemies/enemy.hpp"
#include "game/enemies/turret_side.hpp"
#include "game/heroes/block.hpp"
#include "game/heroes/hero.hpp"
#include "game/reactor/engine.hpp"
#include "game/reactor/visual_explosion.hpp"
#include "game/weapons/attack.hpp"

namespace game::enemies {
namespace {

constexpr double kRocketThrust = 0.3;  // px per frame added to a rocket's speed after each move
constexpr double kArcGravity = 0.5;
constexpr double kArcLob = -6;      // the crawler's shell starts upwards
constexpr double kFadeStep = 0.025;  // a spent lab bolt fades out in 40 frames
constexpr std::string_view kBlast = "explosion_dmg";
constexpr int kShotDepth = kEnemyDepth - 1;  // in front of the enemies that fire them

constexpr std::array<std::string_view, 5> kSpecialLooks{"sp_neva_beam_0", "sp_neva_beam_1", "sp_neva_beam_2",
                                                        "sp_zeta_balst_effect", "sp_shuri"};
constexpr std::string_view kSparkLook = "sp_zeta_balst_effect";

// A sound of the catalogue by name, or none while its art is not made yet.
eng::sound_id sound_named(std::string_view name) { return name.empty() ? -1 : art::catalog().find_sound(name); }

}  // namespace

bool special_look(std::string_view picture) { return std::ranges::find(kSpecialLooks, picture) != kSpecialLooks.end(); }
bool spark_look(std::string_view picture) { return picture == kSparkLook; }

std::string_view picture_name(const eng::instance& i) {
  const auto& s = i.w().sprites();
  return i.sprite_index >= 0 && static_cast<std::size_t>(i.sprite_index) < s.size()
             ? std::string_view(s[static_cast<std::size_t>(i.sprite_index)].name)
             : std::string_view{};
}

void enemy_shot::on_create() {
  const enemy_shot_row& r = row();
  sprite_index = art::pic(r.picture);
  image_speed = 0;
  depth = kShotDepth;
  damage = r.hero;
  if (r.moves == motion::arc) y_speed = kArcLob;
  if (const eng::sound_id s = sound_named(r.sound); s >= 0) play_sfx(w(), s, r.priority);
}

void enemy_shot::fired_by(const enemy& shooter) {
  ref = shooter.self();
  owner_facing = shooter.facing();
  face_vel();
}

void enemy_shot::face_vel() {
  if (vel != 0) image_xscale = vel < 0 ? -1 : 1;
}

void enemy_shot::on_step() {
  fly();
  if (outside_room()) {
    // Nothing of it can be seen or hurt out there, however it would end.
    if (row().end == ending::fade) {
      destroy();
      return;
    }
    duration = 0;
  }
  end();
}

void enemy_shot::fly() {
  const enemy_shot_row& r = row();
  switch (r.moves) {
    case motion::rocket:
      x += vel;
      vel += vel < 0 ? -kRocketThrust : kRocketThrust;
      break;
    case motion::arc:
      x += vel;
      y += y_speed;
      y_speed += kArcGravity;
      break;
    default: x += vel * r.speed_factor; break;
  }
  face_vel();
}

void enemy_shot::end() {
  if (duration > 0) return;
  switch (row().end) {
    case ending::fade:
      image_alpha -= kFadeStep;
      if (image_alpha > 0) return;
      break;
    case ending::explosion: create<explosion2>(x, y); break;
    case ending::vanish:
    case ending::blast: break;
  }
  destroy();
}

// However it ends, even cut by a blade, an explosive shell bursts where it is.
void enemy_shot::on_destroy() {
  if (row().end != ending::blast) return;
  if (const int t = w().types().find(kBlast); t >= 0) w().create(t, x, y);
}

bool enemy_shot::outside_room() const {
  if (!has_box()) return false;
  const eng::box b = bbox();
  return b.r <= 0 || b.l >= w().room_width() || b.b <= 0 || b.t >= w().room_height();
}

void enemy_shot::on_collision(eng::instance& other, eng::kind as) {
  if (as == family(fam::hero_bullet) || as == family(fam::ice_bullet) || as == family(fam::slasher)) {
    meet_player_shot(other, as);
    return;
  }
  touched(other, as);
}

// A bullet or shell is spent by whatever it touches, whether or not it did damage.
void enemy_shot::touched(eng::instance& other, eng::kind as) {
  const enemy_shot_row& r = row();
  if (as == family(fam::target)) {
    if (other.is_a(family(fam::player))) {
      hurt_hero(other);
    } else if (is_turret(other)) {
      hurt_turret(other);
    } else {
      return;
    }
  } else if (as == eng::of<engine>()) {
    auto& reactor = static_cast<engine&>(other);
    if (r.reactor > 0 && reactor.hit == 0) {
      gs().health -= r.reactor;
      reactor.hit = kReactorGuard;
    }
  }
  if (r.stops) duration = 0;
}

void enemy_shot::hurt_hero(eng::instance& hero) {
  auto& h = static_cast<heroes::hero&>(hero);
  if (h.invincible != 0) return;
  gs().health -= damage;
  h.hit = kHeroHit;
}

void enemy_shot::hurt_turret(eng::instance& turret) { enemies::hurt_turret(turret, row().turret, row().turret_hit); }

// Rockets and player shots cancel each other; Zeta's sparks fly through rockets. Flames burn
// player shots away and are not touched themselves; the three specials pass them.
void enemy_shot::meet_player_shot(eng::instance& shot, eng::kind as) {
  weapons::attack* a = weapons::as_attack(shot);
  if (!a) return;
  const bool blow = as == family(fam::slasher);
  if (row().moves == motion::rocket) {
    if (blow && spark_look(picture_name(shot))) return;
    a->duration = 0;
    duration = 0;
  } else if (row().moves == motion::flame) {
    if (blow && special_look(picture_name(shot))) return;
    a->duration = 0;
  }
}

void enemy_shot::fields(eng::field_visitor& v) {
  v.field("vel", vel);
  v.field("damage", damage);
  if (row().moves != motion::flame) v.field("duration", duration);
  if (row().moves == motion::arc) v.field("y_speed", y_speed);
  v.field("ref", ref);
  own_fields(v);
}

enemy_shot* fire_shot(enemy& shooter, std::string_view type, double dx, double dy, double vel) {
  const int t = shooter.w().types().find(type);
  if (t < 0 || !find_enemy_shot(type)) return nullptr;
  const int f = shooter.facing();
  auto* s = static_cast<enemy_shot*>(shooter.w().create(t, shooter.x + dx * f, shooter.y + dy));
  if (s->row().moves != motion::flame) s->vel = vel * f;  // a flame draws its own speed
  s->fired_by(shooter);
  return s;
}

void parry(eng::instance& projectile) {
  if (!projectile.is_a(family(fam::foe_bullet)) || !find_enemy_shot(projectile.type_name())) return;
  auto& s = static_cast<enemy_shot&>(projectile);
  if (s.row().moves != motion::flame) s.duration = 0;
}

}  // namespace game::enemies
