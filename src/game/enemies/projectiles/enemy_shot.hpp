#pragma once
// The shots enemies fire, one row each: how they move, what they cost the hero, the reactor and
// the support turret, the sound they are made with and how they end. Every one belongs to the
// `foe_bullet` family. An enemy makes one by its type's name with fire_shot; the shockwave and
// the flame have files of their own, the rest share this one.
#include <algorithm>
#include <array>
#include <string_view>

#include "engine/real.hpp"
#include "game/core/object.hpp"

namespace game::enemies {

class enemy;

enum class motion {
  straight,  // x by `vel` (times the row's factor) each step
  rocket,    // straight, `vel` growing by 0.3 after each move
  arc,       // sideways by `vel`, down by `y_speed` growing by 0.5
  ground,    // the shockwave: along the ground for a life of 13 frames
  flame,     // straight through everything for one run of its animation
};

enum class ending {
  vanish,     // removed once spent
  fade,       // fades out over 40 frames, flying and hurting on
  explosion,  // removed, leaving the harmless `explosion2`
  blast,      // removed however it ends, bursting into the damaging `explosion_dmg`
};

struct enemy_shot_row {
  std::string_view type;
  std::string_view picture;
  motion moves = motion::straight;
  double speed_factor = 1;  // of `vel`, per step
  double hero = 0;          // shared health off the hero, while it is not invincible
  double reactor = 0;       // off the reactor while its `hit` is 0; 0: the reactor stops it unhurt
  double turret = 0;        // turret `hp`, while its `hit` is 0
  int turret_hit = 5;
  std::string_view sound;
  int priority = 8;
  ending end = ending::vanish;
  bool stops = true;             // spent on the hero, the turret and blocks
  bool meets_player_shots = false;  // rockets and flames answer player attacks
};

inline constexpr int kReactorGuard = 10;  // frames the reactor is safe after an enemy shot
inline constexpr int kHeroHit = 6;
inline constexpr double kSpentFlag = 70;  // `duration` of a bullet that is still live

inline constexpr std::array kEnemyShots{
    enemy_shot_row{.type = "bullet_gunner1", .picture = "bullet_gunner1", .speed_factor = 0.75, .hero = 2,
                   .reactor = 1, .turret = 2, .sound = "sound_gunner_fire"},
    enemy_shot_row{.type = "bullet_lab_gunner", .picture = "bullet_lab_gunner", .hero = 3, .reactor = 1.5,
                   .turret = 3, .sound = "sound_gunner_fire", .end = ending::fade},
    enemy_shot_row{.type = "bullet_mlrs", .picture = "bullet_mlrs", .moves = motion::rocket, .hero = 4, .reactor = 2,
                   .turret = 4, .sound = "sound_missile_turret", .end = ending::explosion,
                   .meets_player_shots = true},
    // The tank shell costs the reactor 2, not half of its 3.
    enemy_shot_row{.type = "tank_bullet", .picture = "tank_bullet", .hero = 3, .reactor = 2, .turret = 3,
                   .sound = "sound_tank_gun"},
    enemy_shot_row{.type = "bullet_heavy_g", .picture = "bullet_heavy_g", .hero = 4, .reactor = 2, .turret = 4,
                   .sound = "sound_hvy_gunner_gun", .end = ending::blast},
    enemy_shot_row{.type = "bullet_crawler", .picture = "bullet_crawler", .moves = motion::arc, .hero = 4,
                   .reactor = 2, .turret = 4, .sound = "sound_hvy_gunner_gun", .end = ending::blast},
    enemy_shot_row{.type = "wave", .picture = "wave", .moves = motion::ground, .hero = 2, .reactor = 0, .turret = 8,
                   .turret_hit = 3, .sound = "sound_napalm_grenade", .priority = 9, .stops = false},
    enemy_shot_row{.type = "flame_enm", .picture = "flame_enm", .moves = motion::flame, .hero = 3, .reactor = 0,
                   .turret = 3, .sound = {}, .stops = false, .meets_player_shots = true},
};

static_assert(std::ranges::all_of(kEnemyShots, [](const enemy_shot_row& r) {
  return !r.type.empty() && r.hero > 0 && r.turret > 0 && r.turret_hit > 0 && r.speed_factor > 0 &&
         (r.reactor == 0 || r.stops) && (r.sound.empty() == (r.moves == motion::flame));
}));

constexpr const enemy_shot_row* find_enemy_shot(std::string_view type) {
  for (const enemy_shot_row& r : kEnemyShots)
    if (r.type == type) return &r;
  return nullptr;
}
constexpr std::size_t enemy_shot_index(std::string_view type) {
  for (std::size_t i = 0; i < kEnemyShots.size(); ++i)
    if (kEnemyShots[i].type == type) return i;
  return kEnemyShots.size();
}

// What every enemy projectile shares: its row, its speed, its damage and its life, the damage
// rules on the hero, the reactor and the turret, and leaving the room.
class enemy_shot : public object {
 public:
  void on_create() override;
  void on_step() override;
  void on_collision(eng::instance& other, eng::kind as) override;
  void on_destroy() override;
  void fields(eng::field_visitor& v) override;

  virtual const enemy_shot_row& row() const = 0;
  // Made by `shooter`: it remembers its owner and the owner's facing at that moment.
  void fired_by(const enemy& shooter);

  eng::real vel = 0;
  eng::real damage = 0;
  eng::real duration = kSpentFlag;
  eng::real y_speed = 0;
  eng::handle ref;
  int owner_facing = 1;

 protected:
  virtual void fly();   // one movement step
  virtual void end();   // after the move: a spent shot is removed (or fades)
  virtual void touched(eng::instance& other, eng::kind as);
  virtual void own_fields(eng::field_visitor& /*v*/) {}
  void hurt_hero(eng::instance& hero);
  void hurt_turret(eng::instance& turret);
  bool outside_room() const;
  void face_vel();

 private:
  void meet_player_shot(eng::instance& shot, eng::kind as);
};

template <std::size_t I>
class enemy_shot_of final : public enemy_shot {
 public:
  const enemy_shot_row& row() const override { return kEnemyShots[I]; }
};

// Creates the named projectile at the shooter's position plus (dx × facing, dy), with `vel` set
// to vel × facing (a flame keeps the speed it draws); null when no such type is registered.
enemy_shot* fire_shot(enemy& shooter, std::string_view type, double dx, double dy, double vel);

// Nick's parry: the projectile is spent (a flame is not affected).
void parry(eng::instance& projectile);

// The special attacks that shields and flames spare, told apart by the picture they show.
bool special_look(std::string_view picture);
// Zeta's sparks, the one special that rockets let pass.
bool spark_look(std::string_view picture);
std::string_view picture_name(const eng::instance& i);

}  // namespace game::enemies
