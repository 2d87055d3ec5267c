#pragma once
// The cell generators of the areas: whenever no energy cell is out, each puts a new one on one
// of its fixed spots, drawn at random. Each area's layout holds one of them.
#include <span>

#include "game/core/object.hpp"

namespace game {

struct cell_spot {
  double x, y;  // room pixels
};

class energy_generator : public object {
 public:
  void on_step() override;

 protected:
  virtual std::span<const cell_spot> spots() const = 0;
};

class energy_generator_lv1 : public energy_generator {
  std::span<const cell_spot> spots() const override;
};
class energy_generator_lv2 : public energy_generator {
  std::span<const cell_spot> spots() const override;
};
class energy_generator_lv4 : public energy_generator {
  std::span<const cell_spot> spots() const override;
};
class energy_generator_lv5 : public energy_generator {
  std::span<const cell_spot> spots() const override;
};

}  // namespace game
