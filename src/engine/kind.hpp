#pragma once
// What a query or a collision asks for: one object type, or a family of types.
#include <cstdint>

namespace eng {

struct kind {
  std::int16_t id = -1;
  bool family = false;
  constexpr bool valid() const { return id >= 0; }
  friend constexpr bool operator==(kind, kind) = default;
};

constexpr kind type_kind(int t) { return {static_cast<std::int16_t>(t), false}; }
constexpr kind family_kind(int f) { return {static_cast<std::int16_t>(f), true}; }

inline constexpr int kMaxFamilies = 64;

}  // namespace eng
