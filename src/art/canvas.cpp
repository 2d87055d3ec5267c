/*
 * Draws pixel-art shapes and whole-picture effects on a grid of RGBA pixels that is either owned
 * or a window into another canvas. Rows are reached through stride_, since a window's rows lie one
 * parent row apart. Shapes and blits end in put(), which clips and applies the ink; clear, light,
 * the edge and shading effects, flood and the mirrors write pixels directly and ignore it. A
 * window holds a bare pointer, so its parent must outlive it and keep its buffer.
 */
#include "art/canvas.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "art/palette.hpp"

namespace art {

canvas::canvas(int w, int h, rgba fill)
    : own_(static_cast<std::size_t>(std::max(w, 0)) * static_cast<std::size_t>(std::max(h, 0)), fill),
      px_(own_.data()),
      w_(std::max(w, 0)),
      h_(std::max(h, 0)),
      stride_(std::max(w, 0)) {}

// A copy always owns its pixels, even a copy of a window: it is a snapshot.
canvas::canvas(const canvas& o) : canvas(o.w_, o.h_) {
  ink_ = o.ink_;
  // Copied row by row because the source may be a window with a wider stride; the copy's own
  // stride is its width.
  for (int y = 0; y < h_; ++y) std::copy(o.row(y), o.row(y) + w_, row(y));
}

canvas& canvas::operator=(const canvas& o) {
  // Assigning to a window does not paint its parent: the window lets go of it and owns the copied
  // pixels. Use blit to paint.
  if (this != &o) *this = canvas(o);
  return *this;
}

// A moved vector keeps its buffer, so px_ stays valid for owned pixels too.
canvas::canvas(canvas&& o) noexcept
    : own_(std::move(o.own_)), px_(std::exchange(o.px_, nullptr)), w_(std::exchange(o.w_, 0)),
      h_(std::exchange(o.h_, 0)), stride_(std::exchange(o.stride_, 0)), ink_(o.ink_) {}

canvas& canvas::operator=(canvas&& o) noexcept {
  // This frees the pixels owned so far, so windows onto them become invalid. A moved window is
  // still a window onto the same parent.
  own_ = std::move(o.own_);
  px_ = std::exchange(o.px_, nullptr);
  w_ = std::exchange(o.w_, 0);
  h_ = std::exchange(o.h_, 0);
  stride_ = std::exchange(o.stride_, 0);
  ink_ = o.ink_;
  return *this;
}

canvas canvas::view(canvas& parent, int x, int y, int w, int h) {
  const int x0 = std::clamp(x, 0, parent.w_), y0 = std::clamp(y, 0, parent.h_);
  // Using x0 and y0 as lower bounds keeps the size from going negative. With a parent 10 wide, x =
  // -2 and w = 5 give x0 = 0 and x1 = 3, a window 3 wide whose column 0 is the parent's column 0.
  const int x1 = std::clamp(x + w, x0, parent.w_), y1 = std::clamp(y + h, y0, parent.h_);
  canvas v;
  v.px_ = parent.px_ + y0 * parent.stride_ + x0;
  v.w_ = x1 - x0;
  v.h_ = y1 - y0;
  v.stride_ = parent.stride_;
  return v;
}

void canvas::put(int x, int y, rgba c) {
  if (!inside(x, y)) return;
  rgba& p = px_[y * stride_ + x];
  p = ink_ == ink::replace ? c : over(p, c);
}

void canvas::light(int x, int y, rgba c, double amount) {
  if (!inside(x, y) || amount <= 0) return;
  // Fixed point: this runs for every pixel of every glow.
  const int a = static_cast<int>(std::min(amount, 1.0) * 256 + 0.5);
  rgba& p = px_[y * stride_ + x];
  // a runs from 0 to 256. An amount of 0.5 gives 128, so a source of 200 adds 100, and 180 + 100
  // stops at 255. Alpha is kept, so a clear pixel stays clear.
  auto ch = [a](std::uint8_t d, std::uint8_t s) { return static_cast<std::uint8_t>(std::min(255, d + ((s * a) >> 8))); };
  p = {ch(p.r, c.r), ch(p.g, c.g), ch(p.b, c.b), p.a};
}

void canvas::clear(rgba c) {
  for (int y = 0; y < h_; ++y) std::fill(row(y), row(y) + w_, c);
}

void canvas::hline(int x0, int x1, int y, rgba c) {
  if (y < 0 || y >= h_) return;
  if (x0 > x1) std::swap(x0, x1);
  x0 = std::max(x0, 0);
  x1 = std::min(x1, w_ - 1);
  for (int x = x0; x <= x1; ++x) put(x, y, c);
}

void canvas::fill_rect(int x, int y, int w, int h, rgba c) {
  for (int yy = y; yy < y + h; ++yy) hline(x, x + w - 1, yy, c);
}

void canvas::rect(int x, int y, int w, int h, rgba c) {
  if (w <= 0 || h <= 0) return;
  hline(x, x + w - 1, y, c);
  if (h > 1) hline(x, x + w - 1, y + h - 1, c);
  // The sides skip the corner rows, and the width and height tests skip a repeated edge, so a
  // translucent colour is blended only once per pixel.
  for (int yy = y + 1; yy < y + h - 1; ++yy) {
    put(x, yy, c);
    if (w > 1) put(x + w - 1, yy, c);
  }
}

void canvas::line(int x0, int y0, int x1, int y1, rgba c) {
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    put(x0, y0, c);
    if (x0 == x1 && y0 == y1) return;
    // Both tests use the error from before either step, and both may pass for a diagonal move.
    // From (0,0) to (3,1) the pixels are (0,0), (1,0), (2,1) and (3,1).
    const int e2 = 2 * err;
    if (e2 >= dy) err += dy, x0 += sx;
    if (e2 <= dx) err += dx, y0 += sy;
  }
}

namespace {

// Inside test of a pixel-art ellipse: r·(r+1) instead of r² gives the rounder discs pixel
// artists draw by hand (no lone pixels sticking out at the four poles).
double axis_term(int d, int r) {
  // The centre line counts as inside even for radius 0; any other distance then gives 2.0, which
  // is outside and avoids dividing by zero.
  if (d == 0) return 0;
  return r == 0 ? 2.0 : d * d / (r * (r + 1.0));
}
// For radius 2, row 2 at dx = 1 gives 1/6 + 4/6, which is inside, so the pole is three pixels wide
// rather than one.
bool in_ellipse(int dx, int dy, int rx, int ry) { return axis_term(dx, rx) + axis_term(dy, ry) <= 1.0; }

// Half-width of the ellipse's row dy, or -1 when the row is outside it.
int ellipse_span(int dy, int rx, int ry) {
  if (!in_ellipse(0, dy, rx, ry)) return -1;
  int half = 0;
  while (half < rx && in_ellipse(half + 1, dy, rx, ry)) ++half;
  return half;
}

}  // namespace

void canvas::fill_ellipse(int cx, int cy, int rx, int ry, rgba c) {
  if (rx < 0 || ry < 0) return;
  for (int dy = -ry; dy <= ry; ++dy) {
    const int half = ellipse_span(dy, rx, ry);
    if (half >= 0) hline(cx - half, cx + half, cy + dy, c);
  }
}

void canvas::ellipse(int cx, int cy, int rx, int ry, rgba c) {
  if (rx < 0 || ry < 0) return;
  // A pixel of the disc belongs to the rim when a side neighbour is outside the disc.
  for (int dy = -ry; dy <= ry; ++dy) {
    const int half = ellipse_span(dy, rx, ry);
    if (half < 0) continue;
    const int above = ellipse_span(dy - 1, rx, ry), below = ellipse_span(dy + 1, rx, ry);
    // For radius 2, row 2 has nothing below it, so inner is -1 and the whole row is rim. Row 0 has
    // inner = 2, so only its two ends are drawn.
    const int inner = std::min(above, below);  // pixels with |dx| <= inner are covered above and below
    for (int dx = -half; dx <= half; ++dx)
      if (std::abs(dx) == half || std::abs(dx) > inner) put(cx + dx, cy + dy, c);
  }
}

void canvas::fill_polygon(std::span<const vec2> pts, rgba c) {
  if (pts.size() < 3) return;
  double top = pts[0].y, bottom = pts[0].y;
  for (const auto& p : pts) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  const int y0 = std::max(0, static_cast<int>(std::floor(top))), y1 = std::min(h_ - 1, static_cast<int>(std::ceil(bottom)));
  std::vector<double> xs;
  for (int y = y0; y <= y1; ++y) {
    const double sy = y + 0.5;
    xs.clear();
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
      const vec2 a = pts[j], b = pts[i];
      // The uneven comparison counts a vertex lying on the sample line once, and skips horizontal
      // edges, which would divide by zero.
      if ((a.y <= sy) != (b.y <= sy)) xs.push_back(a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(xs.begin(), xs.end());
    // Sorted crossings pair up as entry and exit. A span from 1 to 3 fills pixels 1 and 2, and a
    // neighbour starting at 3 begins with pixel 3, so shared edges are not painted twice.
    for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
      // Pixels whose centres lie in [xa, xb).
      const int xa = static_cast<int>(std::ceil(xs[k] - 0.5)), xb = static_cast<int>(std::ceil(xs[k + 1] - 0.5)) - 1;
      // hline swaps reversed ends, so an empty span passed on would paint two pixels.
      if (xa <= xb) hline(xa, xb, y, c);
    }
  }
}

namespace {

struct offset {
  int dx, dy;
};
constexpr offset sides[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

}  // namespace

void canvas::outline(rgba c, bool with_corners) {
  // Decide from the picture as it was, so the new outline does not grow an outline itself. The
  // mask has a clear border all round, so neighbours need no bounds checks.
  const int mw = w_ + 2;
  // Pixel (x, y) sits at (y + 1) * mw + x + 1: in a canvas 3 wide, mw is 5 and pixel (0, 0) is
  // entry 6.
  std::vector<std::uint8_t> solid(static_cast<std::size_t>(mw) * static_cast<std::size_t>(h_ + 2));
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) solid[static_cast<std::size_t>((y + 1) * mw + x + 1)] = row(y)[x].a != 0;
  for (int y = 0; y < h_; ++y) {
    const std::uint8_t* m = solid.data() + (y + 1) * mw + 1;
    for (int x = 0; x < w_; ++x, ++m) {
      if (*m) continue;
      bool touch = m[-1] | m[1] | m[-mw] | m[mw];
      if (!touch && with_corners) touch = m[-mw - 1] | m[-mw + 1] | m[mw - 1] | m[mw + 1];
      if (touch) row(y)[x] = c;
    }
  }
}

void canvas::light_edges(rgba lit, rgba shade) {
  const canvas before = *this;
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      const rgba p = before.get(x, y);
      if (p.a == 0) continue;
      // Lit wins when a pixel has clear neighbours on both sides. Outside the canvas counts as
      // clear, so a shape touching the border gets an edge there too.
      if (!before.opaque_at(x, y - 1) || !before.opaque_at(x - 1, y)) row(y)[x] = with_alpha(lit, p.a);
      else if (!before.opaque_at(x, y + 1) || !before.opaque_at(x + 1, y)) row(y)[x] = with_alpha(shade, p.a);
    }
}

void canvas::shade_v(rgba top, rgba bottom) {
  // At least 1, so a canvas of one row does not divide by zero and takes the top colour.
  const double span = std::max(1, h_ - 1);
  for (int y = 0; y < h_; ++y) {
    const rgba c = mix(top, bottom, y / span);
    for (int x = 0; x < w_; ++x)
      if (row(y)[x].a != 0) row(y)[x] = with_alpha(c, row(y)[x].a);
  }
}

void canvas::gradient_v(int x, int y, int w, int h, rgba top, rgba bottom, int steps) {
  const double span = std::max(1, h - 1);
  // yy counts from the rectangle's own top, so clipping does not shift the gradient: with y = -10
  // the first row drawn is yy = 10. The dither is asked for in canvas coordinates.
  for (int yy = std::max(0, -y); yy < std::min(h, h_ - y); ++yy) {
    const band_pair row_bands = band_at(top, bottom, yy / span, steps);
    for (int xx = std::max(0, -x); xx < std::min(w, w_ - x); ++xx) put(x + xx, y + yy, row_bands.at(x + xx, y + yy));
  }
}

void canvas::flood(int x, int y, rgba c) {
  if (!inside(x, y)) return;
  const rgba target = get(x, y);
  // Without this test, filled pixels would still match the target and the loop would never end.
  if (target == c) return;
  std::vector<offset> todo{{x, y}};
  while (!todo.empty()) {
    const auto p = todo.back();
    todo.pop_back();
    // Both tests are needed: get() answers transparent outside the canvas, which would match a
    // clear target.
    if (get(p.dx, p.dy) != target || !inside(p.dx, p.dy)) continue;
    set(p.dx, p.dy, c);
    for (auto o : sides) todo.push_back({p.dx + o.dx, p.dy + o.dy});
  }
}

void canvas::mirror_x() {
  for (int y = 0; y < h_; ++y) std::reverse(row(y), row(y) + w_);
}

void canvas::mirror_y() {
  // Stops at half the height, so rows are not swapped back; with 5 rows, row 2 stays in place.
  for (int y = 0; y < h_ / 2; ++y) std::swap_ranges(row(y), row(y) + w_, row(h_ - 1 - y));
}

void canvas::blit(const canvas& src, int x, int y) {
  // With replace ink the clear pixels of src are copied too and cut holes. src should not overlap
  // the target area, or pixels already written could be read again.
  for (int sy = 0; sy < src.h(); ++sy)
    for (int sx = 0; sx < src.w(); ++sx) put(x + sx, y + sy, src.get(sx, sy));
}

}  // namespace art
