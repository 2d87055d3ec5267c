#pragma once
// A real number whose comparisons forgive rounding: timers stepped by 0.1 or opacities by 0.05
// must meet the whole-number marks the rules test for.
#include <type_traits>

namespace eng {

inline constexpr double kRealTolerance = 1e-5;

constexpr bool feq(double a, double b) { return (a > b ? a - b : b - a) < kRealTolerance; }
constexpr bool flt(double a, double b) { return a < b && !feq(a, b); }
constexpr bool fgt(double a, double b) { return a > b && !feq(a, b); }
constexpr bool fle(double a, double b) { return a < b || feq(a, b); }
constexpr bool fge(double a, double b) { return a > b || feq(a, b); }

struct real {
  double v = 0.0;
  constexpr real() = default;
  constexpr real(double d) : v(d) {}  // NOLINT: a real is used wherever a double is
  constexpr operator double() const { return v; }  // NOLINT
  constexpr real& operator+=(double d) { v += d; return *this; }
  constexpr real& operator-=(double d) { v -= d; return *this; }
  constexpr real& operator*=(double d) { v *= d; return *this; }
  constexpr real& operator/=(double d) { v /= d; return *this; }
  constexpr real& operator++() { v += 1; return *this; }
  constexpr real& operator--() { v -= 1; return *this; }
};

template <class T>
concept arithmetic = std::is_arithmetic_v<T>;

constexpr bool operator==(real a, real b) { return feq(a.v, b.v); }
constexpr bool operator<(real a, real b) { return flt(a.v, b.v); }
constexpr bool operator>(real a, real b) { return fgt(a.v, b.v); }
constexpr bool operator<=(real a, real b) { return fle(a.v, b.v); }
constexpr bool operator>=(real a, real b) { return fge(a.v, b.v); }
// Against plain numbers of any kind, so that `alpha >= 1` never falls back to exact comparison.
template <arithmetic T> constexpr bool operator==(real a, T b) { return feq(a.v, static_cast<double>(b)); }
template <arithmetic T> constexpr bool operator<(real a, T b) { return flt(a.v, static_cast<double>(b)); }
template <arithmetic T> constexpr bool operator<(T a, real b) { return flt(static_cast<double>(a), b.v); }
template <arithmetic T> constexpr bool operator>(real a, T b) { return fgt(a.v, static_cast<double>(b)); }
template <arithmetic T> constexpr bool operator>(T a, real b) { return fgt(static_cast<double>(a), b.v); }
template <arithmetic T> constexpr bool operator<=(real a, T b) { return fle(a.v, static_cast<double>(b)); }
template <arithmetic T> constexpr bool operator<=(T a, real b) { return fle(static_cast<double>(a), b.v); }
template <arithmetic T> constexpr bool operator>=(real a, T b) { return fge(a.v, static_cast<double>(b)); }
template <arithmetic T> constexpr bool operator>=(T a, real b) { return fge(static_cast<double>(a), b.v); }

}  // namespace eng
