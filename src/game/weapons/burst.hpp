#pragma once
// The eight-bolt bursts: a flash that throws eight bolts outwards at once. The bolts pass
// through enemies, deal nothing for their first five frames and then their full damage once
// every five frames of contact; they fly 11 frames, then stand and fade for 6. One burst hurts
// everybody (enemies, the hero and the turret), the other enemies only. Nothing here hurts the
// reactor.
#include <algorithm>
#include <array>
#include <string_view>

#include "game/core/object.hpp"
#include "game/weapons/attack.hpp"

namespace game::weapons {

struct burst_row {
  std::string_view burst;  // type of the burst, also its picture
  std::string_view bolt;   // type of its bolts, also their picture
  double damage;           // a bolt's full damage
  bool hurts_hero;
  bool hurts_turret;
};

inline constexpr std::array kBursts{
    burst_row{.burst = "exp_dmg_all", .bolt = "bolt_all", .damage = 4, .hurts_hero = true, .hurts_turret = true},
    burst_row{.burst = "exp_damage_other", .bolt = "bolt_other", .damage = 5, .hurts_hero = false, .hurts_turret = false},
};
static_assert(std::ranges::all_of(kBursts, [](const burst_row& b) { return b.damage > 0 && b.burst != b.bolt; }));

struct bolt_dir {
  double velx, vely, angle;
};
inline constexpr std::array<bolt_dir, 8> kBoltDirs{{
    {3, 0, 0}, {2, -2, 45}, {0, -3, 90}, {-2, -2, 135}, {-3, 0, 180}, {-2, 2, 225}, {0, 3, 270}, {2, 2, 315},
}};

class bolt : public attack {
 public:
  void on_create() override;
  void on_step() override;
  void on_collision(eng::instance& other, eng::kind as) override;

  eng::real velx = 0, vely = 0;
  contact_throttle thr;

 protected:
  virtual const burst_row& row() const = 0;
  void own_fields(eng::field_visitor& v) override;

 private:
  throttle_row throttle() const;
};

class burst : public object {
 public:
  void on_create() override;
  void on_step() override;
  void fields(eng::field_visitor& v) override { v.field("duration", duration); }
  int duration = 0;

 protected:
  virtual const burst_row& row() const = 0;
};

template <std::size_t I>
class bolt_of final : public bolt {
  const burst_row& row() const override { return kBursts[I]; }
};

template <std::size_t I>
class burst_of final : public burst {
  const burst_row& row() const override { return kBursts[I]; }
};

using exp_dmg_all = burst_of<0>;
using bolt_all = bolt_of<0>;
using exp_damage_other = burst_of<1>;
using bolt_other = bolt_of<1>;
static_assert(kBursts[0].burst == "exp_dmg_all" && kBursts[1].burst == "exp_damage_other");

}  // namespace game::weapons
