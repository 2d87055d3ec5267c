#pragma once
// The input sampler: sets up the stage's on-screen controls (arrow buttons or the floating
// joystick, in the chosen hand layout), registers their touch regions as keys, and turns keys
// and touches into the hero's key flags once per frame.
#include <array>
#include <cstdint>

#include "game/core/object.hpp"

namespace game {

class Draw_buttons : public object {
 public:
  static constexpr int kMaxRegions = 9;

  void on_create() override;
  void on_destroy() override;
  void on_step() override;

  // Puts the touch regions where the drawings are for the current fitting values.
  void place_regions();

 private:
  void create_controls();
  void remove_regions();
  bool buttons_layout() const;

  std::array<std::uint32_t, kMaxRegions> regions_{};  // ids of the touch regions it registered
  int region_count_ = 0;
};

// After the device changed size mid-stage: every sampler's regions follow the drawings, which are
// placed afresh each frame anyway.
void replace_touch_regions(eng::world& w);

}  // namespace game
