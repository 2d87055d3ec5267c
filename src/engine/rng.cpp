/*
 * Expands a seed into four state words and steps them to produce 64-bit values. Every other draw
 * is built on that step, so adding, dropping or reordering calls changes all later results.
 */
#include "engine/rng.hpp"

namespace eng {
namespace {
std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void rng::reseed(std::uint64_t seed) {
  // Each call advances the local seed, so the words differ and cannot all be zero, a state the
  // generator would never leave.
  for (auto& s : s_) s = splitmix(seed);
}

std::uint64_t rng::next() {
  const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

long long rng::irandom(long long a, long long b) {
  if (a > b) { const long long t = a; a = b; b = t; }
  const std::uint64_t span = static_cast<std::uint64_t>(b - a) + 1;
  // A span of zero means the count wrapped.
  if (span == 0) return static_cast<long long>(next());
  // Rejection keeps every value equally likely.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  // For 1 to 6, the top four values are redrawn.
  std::uint64_t r = next();
  while (r >= limit) r = next();
  return a + static_cast<long long>(r % span);
}

// A double holds 53 bits exactly, so the result stays below 1.
double rng::unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

double rng::random_range(double a, double b) { return a + (b - a) * unit(); }

bool rng::chance(long long n, long long m) { return m > 0 && irandom(1, m) <= n; }

}  // namespace eng
