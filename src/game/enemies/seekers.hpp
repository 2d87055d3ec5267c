#pragma once
// The homing flyers: they drift toward the support turret, or the hero when there is none, one
// axis at a time, and burst on touching either. The big seeker leaves a damaging burst and now
// and then a big drop; the small one a small blast and nothing else.
#include <algorithm>
#include <array>
#include <string_view>

#include "game/enemies/enemy.hpp"

namespace game::enemies {

struct seeker_row {
  std::string_view type;
  std::string_view look;  // its flying animation
};

inline constexpr std::array kSeekers{
    seeker_row{.type = "foe_seeker", .look = "sp_seeker"},
    seeker_row{.type = "foe_seekerB", .look = "sp_seekerB"},
};
static_assert(std::ranges::all_of(kSeekers, [](const seeker_row& s) { return enemy_moves(s.type, movement::homing); }));

class seeker : public enemy {
 public:
  void on_create() override;
  void on_collision(eng::instance& other, eng::kind as) override;
  void on_end_step() override;
  eng::sprite_id outline() const override;

  eng::real vel = 1.2;  // px a frame on each axis

 protected:
  virtual const seeker_row& look() const = 0;

 private:
  void behave() override;
  void own_fields(eng::field_visitor& v) override { v.field("vel", vel); }
  bool burst_ = false;
};

template <std::size_t I>
class seeker_of final : public seeker {
  const seeker_row& look() const override { return kSeekers[I]; }
};

}  // namespace game::enemies
