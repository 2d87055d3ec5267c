/*
 * Draws the line, then the rim on clear pixels that share a side with it.
 */
#include "art/silhouette.hpp"

namespace art {

void outline_legibly(canvas& c, rgba line, int lowest_row, rgba rim) {
  c.outline(line);
  // Tests read this copy, so rim pixels set below cannot seed more rim.
  const canvas lined = c;
  auto solid = [&](int x, int y) { return lined.opaque_at(x, y); };
  for (int y = 0; y <= lowest_row && y < c.h(); ++y)
    for (int x = 0; x < c.w(); ++x)
      if (!solid(x, y) && (solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1))) c.set(x, y, rim);
}

}  // namespace art
