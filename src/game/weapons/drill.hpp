#pragma once
// Nick's drill missile: it hangs where it was fired for half a second, bursts into its drilling
// look with three launch puffs and then speeds up straight ahead by half a pixel a frame, through
// walls and front shields alike, until 5 seconds after it was fired.
#include <array>
#include <cstddef>
#include <string_view>

#include "game/core/object.hpp"
#include "game/weapons/guided_shot.hpp"

namespace game::weapons {

class nic_drill : public guided_shot {
 public:
  nic_drill() : guided_shot(guided("nic_drill")) {}
  void on_step() override;
  void aim(double v, double /*y_spread*/) override { vel = v; }

  eng::real vel = 0;
  int delay = 0;
  int stato = 0;

 protected:
  void start(heroes::hero* h) override;
  void touched_block() override {}
  void guided_fields(eng::field_visitor& v) override;

 private:
  enum class phase { hanging = 0, launch = 1, drilling = 2 };
};

// A launch puff: after a tenth of a second it fades by 0.05 a frame; all the while it drifts up,
// down, or backwards against the hero's facing.
struct puff_row {
  std::string_view type;
  double dx_back = 0;  // px a frame against the hero's facing
  double dy = 0;       // px a frame down
};
inline constexpr std::array kDrillPuffs{
    puff_row{.type = "drill_pr01", .dy = -5},
    puff_row{.type = "drill_pr02", .dy = 5},
    puff_row{.type = "drill_pr03", .dx_back = 5},
};

class drill_puff : public object {
 public:
  void on_create() override;
  void on_step() override;
  void fields(eng::field_visitor& v) override { v.field("delay", delay); }
  int delay = 0;

 protected:
  virtual const puff_row& row() const = 0;
};

template <std::size_t I>
class drill_puff_of final : public drill_puff {
  static_assert(I < kDrillPuffs.size());
  const puff_row& row() const override { return kDrillPuffs[I]; }
};

}  // namespace game::weapons
