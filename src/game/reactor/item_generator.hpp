#pragma once
// The drops of destroyed enemies: a generator created where one died draws what to leave, leaves
// it and is gone. Small enemies leave one pickup; heavy ones use the big generator, which draws
// three times, for a place left of, right of and under the wreck.
#include <algorithm>
#include <array>
#include <span>

#include "game/core/object.hpp"
#include "game/reactor/pickup_drops.hpp"

namespace game {

// Draws up to `last_draw` (and above the row before) leave `pickup`.
struct drop_range {
  int last_draw;
  drop pickup;
};

// One draw of 0 to the last row's last_draw, leaving its pickup at the generator plus (dx, dy).
struct drop_place {
  double dx, dy;
  std::span<const drop_range> draws;
};

constexpr bool ascending(std::span<const drop_range> t) {
  return !t.empty() && t.front().last_draw >= 0 &&
         std::ranges::is_sorted(t, std::ranges::less{}, &drop_range::last_draw) &&
         std::ranges::adjacent_find(t, std::ranges::equal_to{}, &drop_range::last_draw) == t.end();
}

inline constexpr drop_range kSmallDraws[] = {
    {.last_draw = 2, .pickup = drop::health}, {.last_draw = 3, .pickup = drop::speed},
    {.last_draw = 5, .pickup = drop::weapon}, {.last_draw = 7, .pickup = drop::supply},
    {.last_draw = 15, .pickup = drop::coin},
};
inline constexpr drop_range kLeftDraws[] = {
    {.last_draw = 4, .pickup = drop::health}, {.last_draw = 7, .pickup = drop::speed},
    {.last_draw = 9, .pickup = drop::weapon}, {.last_draw = 13, .pickup = drop::coin},
};
inline constexpr drop_range kRightDraws[] = {
    {.last_draw = 1, .pickup = drop::health}, {.last_draw = 2, .pickup = drop::speed},
    {.last_draw = 3, .pickup = drop::supply}, {.last_draw = 12, .pickup = drop::coin},
    {.last_draw = 13, .pickup = drop::nothing},
};
// Never a speed boost under the wreck.
inline constexpr drop_range kUnderDraws[] = {
    {.last_draw = 2, .pickup = drop::health}, {.last_draw = 4, .pickup = drop::supply},
    {.last_draw = 6, .pickup = drop::weapon}, {.last_draw = 13, .pickup = drop::coin},
};

inline constexpr drop_place kSmallDrop[] = {{.dx = 0, .dy = 1, .draws = kSmallDraws}};
inline constexpr drop_place kBigDrop[] = {
    {.dx = -15, .dy = 1, .draws = kLeftDraws},
    {.dx = 15, .dy = 1, .draws = kRightDraws},
    {.dx = 0, .dy = 15, .draws = kUnderDraws},
};
static_assert(std::ranges::all_of(kSmallDrop, [](const drop_place& p) { return ascending(p.draws); }));
static_assert(std::ranges::all_of(kBigDrop, [](const drop_place& p) { return ascending(p.draws); }));

class drop_generator : public object {
 public:
  explicit drop_generator(std::span<const drop_place> places) : places_(places) {}
  void on_create() override;

 private:
  std::span<const drop_place> places_;
};

class item_generator : public drop_generator {
 public:
  item_generator() : drop_generator(kSmallDrop) {}
};

class big_item_generator : public drop_generator {
 public:
  big_item_generator() : drop_generator(kBigDrop) {}
};

}  // namespace game
