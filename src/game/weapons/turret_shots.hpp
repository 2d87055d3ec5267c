#pragma once
// The support turret's shots, one row each, on the hero's shot model: a shot of the turret takes
// the turret's facing when it is made (the turret then sets its speed) and makes the turret's
// own muzzle flash. The few behaviours a row cannot say have a class here or in the hero's
// shot files (the cannon shell, the stretching rail).
#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "game/weapons/shot.hpp"
#include "game/weapons/shot_shell.hpp"
#include "game/weapons/shot_stretch.hpp"

namespace game::weapons {

// The class a turret shot's row stands for.
enum class turret_shot_kind { plain, shell, missile, rail, chainsaw };

enum class turret_flash {
  none,
  turned,  // `flash_t`, facing the way the turret faces
  fixed,   // `flash_t2`, always facing right
};

struct turret_shot_row {
  shot_row shot;
  turret_shot_kind kind = turret_shot_kind::plain;
  turret_flash flash = turret_flash::none;
  double flash_dx = 0;      // × facing, from the shot's point
  bool solid_only = false;  // stopped by solid blocks only: passes one-way platforms
};

inline constexpr std::array kTurretShots{
    turret_shot_row{.shot = {.type = "standard_turret", .picture = "standard_turret", .hero_looks = true,
                             .damage = 2, .speed = 8, .duration = 45, .end = end_phase::puff,
                             .sound = "gun0_sound"},
                    .flash = turret_flash::turned},
    turret_shot_row{.shot = {.type = "bullet_z2", .picture = "bullet_z2", .damage = 1, .speed = 11,
                             .drift = {.lo = -0.3, .hi = 0.3}, .spin = 50, .duration = 45, .end = end_phase::puff,
                             .sound = "gun0_sound"}},
    turret_shot_row{.shot = {.type = "bullet_shell2", .picture = "bullet_shell2", .hero_looks = true, .damage = 2,
                             .speed = 8, .duration = 40, .end = end_phase::own, .explosion = 7,
                             .sound = "gun0_sound", .scale = 1.2},
                    .kind = turret_shot_kind::shell,
                    .flash = turret_flash::turned},
    turret_shot_row{.shot = {.type = "bullet_turret", .picture = "bullet_turret", .damage = 3, .speed = 4,
                             .faces_speed = true, .duration = 36, .end = end_phase::hit, .explosion = 7,
                             .sound = "sound_missile_turret", .priority = 9},
                    .kind = turret_shot_kind::missile,
                    .solid_only = true},
    turret_shot_row{.shot = {.type = "gaitling_turret", .picture = "gaitling_turret", .hero_looks = true,
                             .damage = 0.5, .speed = 16, .drift = {.lo = -1.8, .hi = 1.8}, .duration = 35,
                             .end = end_phase::hit, .explosion = 7, .sound = "gun4_sound"},
                    .flash = turret_flash::turned,
                    .flash_dx = -10},
    turret_shot_row{.shot = {.type = "bullet_rail_t", .picture = "bullet_rail_t", .cls = fam::piercing_bullet,
                             .damage = 4, .reduced = 0.5, .rearm = 6, .speed = 8, .duration = 14, .counted = true,
                             .end = end_phase::vanish, .blocks = at_block::ignore, .sound = "rail_shoot",
                             .priority = 8},
                    .kind = turret_shot_kind::rail,
                    .flash = turret_flash::turned},
    // It always comes back or vanishes by itself, wherever it flies.
    turret_shot_row{.shot = {.type = "bullet_chainsaw", .picture = "bullet_chainsaw", .cls = fam::piercing_bullet,
                             .damage = 4, .reduced = 0, .rearm = 4, .speed = 8, .duration = 16, .counted = true,
                             .end = end_phase::own, .blocks = at_block::ignore, .leaves_room = false,
                             .sound = "sound_blade_turret", .priority = 9},
                    .kind = turret_shot_kind::chainsaw},
    turret_shot_row{.shot = {.type = "pierce_turret", .picture = "pierce_turret", .cls = fam::piercing_bullet,
                             .hero_looks = true, .damage = 1.5, .reduced = 0, .rearm = 3, .step = 0.5,
                             .speed = 12, .duration = 40, .end = end_phase::vanish, .sound = "sound_neva_gun"},
                    .flash = turret_flash::fixed},
};

constexpr std::size_t turret_shot_index(std::string_view type) {
  for (std::size_t i = 0; i < kTurretShots.size(); ++i)
    if (kTurretShots[i].shot.type == type) return i;
  return kTurretShots.size();
}

// The hero's flash would face the hero: the turret's own flashes stand in for it. A shell or a
// chainsaw ends its own way; nothing else does.
static_assert(std::ranges::all_of(kTurretShots, [](const turret_shot_row& r) {
  const bool own = r.kind == turret_shot_kind::shell || r.kind == turret_shot_kind::chainsaw;
  return !r.shot.flash && (r.shot.end == end_phase::own) == own && r.shot.speed > 0 &&
         (r.shot.end != end_phase::hit || r.shot.explosion > 0) &&
         (r.shot.rearm == 0 || r.shot.cls != fam::hero_bullet) && (!r.solid_only || r.shot.blocks == at_block::stop);
}));

// A turret shot takes the turret's facing and speed and makes its muzzle flash.
void take_turret(shot& s, const turret_shot_row& r);

class bullet_shell2 : public bullet_shell {
 protected:
  shell_blast blast() const override { return {.damage = 0.5, .gone_at_zero = true}; }
};

// The turret's missile: it starts 5 px above or below the muzzle, speeds up by 2 px a frame
// and leaves a puff of smoke behind it on every fourth frame.
class bullet_turret : public shot {
 protected:
  void start(heroes::hero* h) override;
  void fly() override;
  void own_fields(eng::field_visitor& v) override;

 private:
  int frames_ = 0;
};

// The blade turret's blade: thrown out for 16 frames, then back the same way for up to 24,
// caught by its turret on the way back; with its turret gone it simply runs out.
class bullet_chainsaw : public shot {
 public:
  void on_collision(eng::instance& other, eng::kind as) override;

  eng::handle ref;  // the turret that threw it
  int back = 0;     // 1 on the way back

 protected:
  void start(heroes::hero* h) override;
  bool own_end() override;
  void own_fields(eng::field_visitor& v) override;
};

// The triple-fire turret's generator: the first shot and a flash at once, the second 3 frames
// later and the third 6 frames later, all from its own point and the way the turret faced when
// it was made; gone on the frame after the third.
class z_generator2 : public object {
 public:
  void on_create() override;
  void on_step() override;
  void fields(eng::field_visitor& v) override {
    v.field("facing", facing);
    v.field("timer", timer);
  }

  int facing = 1;
  int timer = 0;  // frames since it was made

 private:
  void release();
};

template <turret_shot_kind K> struct turret_shot_class { using type = shot; };
template <> struct turret_shot_class<turret_shot_kind::shell> { using type = bullet_shell2; };
template <> struct turret_shot_class<turret_shot_kind::missile> { using type = bullet_turret; };
template <> struct turret_shot_class<turret_shot_kind::rail> { using type = bullet_rail; };
template <> struct turret_shot_class<turret_shot_kind::chainsaw> { using type = bullet_chainsaw; };

// The type of row I.
template <std::size_t I>
class turret_shot_of final : public turret_shot_class<kTurretShots[I].kind>::type {
  static_assert(I < kTurretShots.size());

 public:
  const shot_row& row() const override { return kTurretShots[I].shot; }
  const shot_assets& assets() const override {
    static const shot_assets a = find_assets(row());
    return a;
  }

 protected:
  void start(heroes::hero* h) override {
    turret_shot_class<kTurretShots[I].kind>::type::start(h);
    take_turret(*this, kTurretShots[I]);
  }
};

using chainsaw_shot = turret_shot_of<turret_shot_index("bullet_chainsaw")>;

}  // namespace game::weapons
