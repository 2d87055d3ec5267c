#pragma once
// What keeps a figure legible on every backdrop, drawn into its picture once: a dark one-pixel
// line round the silhouette, and round the line a pale, half-clear rim. Before a dark scene the
// rim holds the shape apart, before a bright one the line does. The heroes wear it; any other
// figure (an enemy, a turret) can.
#include "art/canvas.hpp"

namespace art {

// Pale and half clear: it lifts a dark backdrop by about half where it lies, and hardly shows
// on a bright one, where the line does the work.
inline constexpr rgba legible_rim{236, 242, 255, 120};

// Outlines the figure already painted in `c` with `line` and lays the rim round the line. The
// rim goes no lower than `lowest_row`, so that a standing figure gets no pale stripe under its
// soles. Paint the figure's lights first: the line and the rim only take clear pixels.
void outline_legibly(canvas& c, rgba line, int lowest_row, rgba rim = legible_rim);

}  // namespace art
