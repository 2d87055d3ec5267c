#pragma once
// Damaging blasts left by enemy shots and the small seeker: a flash that plays once and, while
// it shows, hurts the hero and the turret it covers. Enemies are not hurt.
#include <algorithm>
#include <array>
#include <string_view>

#include "game/core/object.hpp"

namespace game::weapons {

struct blast_row {
  std::string_view type;  // also its picture
  double damage;
  double scale;
};

inline constexpr std::array kBlasts{
    blast_row{.type = "mini_exp_dmg", .damage = 3, .scale = 0.5},
    blast_row{.type = "explosion_dmg", .damage = 4, .scale = 1},
};
static_assert(std::ranges::all_of(kBlasts, [](const blast_row& b) { return b.damage > 0 && b.scale > 0; }));

class blast : public object {
 public:
  void on_create() override;
  void on_animation_end() override { destroy(); }
  void on_collision(eng::instance& other, eng::kind as) override;
  void fields(eng::field_visitor& v) override { v.field("damage", damage); }
  eng::real damage = 0;

 protected:
  virtual const blast_row& row() const = 0;
};

template <std::size_t I>
class blast_of final : public blast {
  const blast_row& row() const override { return kBlasts[I]; }
};

using mini_exp_dmg = blast_of<0>;
using explosion_dmg = blast_of<1>;
static_assert(kBlasts[0].type == "mini_exp_dmg" && kBlasts[1].type == "explosion_dmg");

}  // namespace game::weapons
