/*
 * Turns a score into text for the call record: 1200.0 gives "1200", 0.5 gives "0.5".
 */
#include "platform/fakes.hpp"

#include <cmath>
#include <cstdio>

namespace plat {

std::string recording_leaderboard::number(double v) {
  char buf[64];
  if (std::floor(v) == v && std::fabs(v) < 1e15)
    std::snprintf(buf, sizeof buf, "%.0f", v);
  else
    std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

}  // namespace plat
