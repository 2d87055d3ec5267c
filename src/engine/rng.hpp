#pragma once
// The game's seeded generator: the same seed and input replay a run exactly on every platform, so
// it is our own (xoshiro256**) rather than a library distribution whose output may differ.
#include <cstdint>

namespace eng {

class rng {
 public:
  explicit rng(std::uint64_t seed = 1) { reseed(seed); }
  void reseed(std::uint64_t seed);
  std::uint64_t next();
  // Uniform integer from a to b, both ends included (a may exceed b: the ends are swapped).
  long long irandom(long long a, long long b);
  // Uniform real in [a, b).
  double random_range(double a, double b);
  // True with a chance of n in m.
  bool chance(long long n, long long m);
  // Uniform real in [0, 1).
  double unit();

 private:
  std::uint64_t s_[4]{};
};

}  // namespace eng
