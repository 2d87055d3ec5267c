#pragma once
// The painters' own dice: fixed seeds, so every start paints the same stars and windows. It is
// not the game's generator and never touches it.
#include <cstdint>

namespace art {

class pattern_rng {
 public:
  explicit pattern_rng(std::uint32_t seed) : s_(seed ? seed : 1) {}
  std::uint32_t next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
  }
  int range(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<std::uint32_t>(hi - lo + 1)); }  // both ends
  double unit() { return next() / 4294967296.0; }                                                                   // [0, 1)
  bool chance(int n, int m) { return range(1, m) <= n; }

 private:
  std::uint32_t s_;
};

}  // namespace art
