#pragma once
// A reference to an instance that outlives it safely: a dead or missing target reads as none.
#include <cstdint>

namespace eng {

struct handle {
  std::uint32_t slot = 0;
  std::uint32_t gen = 0;  // 0 means none
  constexpr bool none() const { return gen == 0; }
  constexpr explicit operator bool() const { return gen != 0; }
  friend constexpr bool operator==(handle, handle) = default;
};

inline constexpr handle no_handle{};

}  // namespace eng
