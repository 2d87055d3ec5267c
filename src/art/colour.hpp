#pragma once
// One RGBA8 pixel and the few colour operations every painter needs.
#include <algorithm>
#include <cstdint>

#include "engine/draw.hpp"

namespace art {

struct rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  friend constexpr bool operator==(rgba, rgba) = default;
};

inline constexpr rgba transparent{0, 0, 0, 0};

constexpr rgba opaque(eng::rgb c) { return {c.r, c.g, c.b, 255}; }

// 0xRRGGBB as an opaque colour, so palettes read like a paint program's.
constexpr rgba hex(std::uint32_t rgb, std::uint8_t alpha = 255) {
  return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
          static_cast<std::uint8_t>(rgb), alpha};
}

constexpr std::uint8_t lerp8(std::uint8_t a, std::uint8_t b, double t) {
  return static_cast<std::uint8_t>(std::clamp(a + (b - a) * t + 0.5, 0.0, 255.0));
}

// Straight interpolation of all four channels; t = 0 gives a, t = 1 gives b.
constexpr rgba mix(rgba a, rgba b, double t) {
  return {lerp8(a.r, b.r, t), lerp8(a.g, b.g, t), lerp8(a.b, b.b, t), lerp8(a.a, b.a, t)};
}

constexpr rgba with_alpha(rgba c, std::uint8_t a) { return {c.r, c.g, c.b, a}; }

// Source-over compositing of src onto dst.
constexpr rgba over(rgba dst, rgba src) {
  if (src.a == 255 || dst.a == 0) return src;
  if (src.a == 0) return dst;
  const double sa = src.a / 255.0, da = dst.a / 255.0;
  const double oa = sa + da * (1 - sa);
  auto ch = [&](std::uint8_t s, std::uint8_t d) {
    return static_cast<std::uint8_t>(std::clamp((s * sa + d * da * (1 - sa)) / oa + 0.5, 0.0, 255.0));
  };
  return {ch(src.r, dst.r), ch(src.g, dst.g), ch(src.b, dst.b),
          static_cast<std::uint8_t>(std::clamp(oa * 255 + 0.5, 0.0, 255.0))};
}

// Light added on top (glows, sparks): each channel grows by src × amount, alpha untouched.
constexpr rgba add(rgba dst, rgba src, double amount) {
  auto ch = [&](std::uint8_t d, std::uint8_t s) {
    return static_cast<std::uint8_t>(std::clamp(d + s * amount + 0.5, 0.0, 255.0));
  };
  return {ch(dst.r, src.r), ch(dst.g, src.g), ch(dst.b, src.b), dst.a};
}

}  // namespace art
