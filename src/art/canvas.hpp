#pragma once
// An RGBA8 picture with the pixel-art primitives the painters use. A canvas either owns its
// pixels or is a window onto part of another canvas (the atlas paints every frame in place
// that way); every write is clipped to the canvas, so a painter can never spill into its
// neighbours.
#include <span>
#include <vector>

#include "art/colour.hpp"

namespace art {

struct vec2 {
  double x = 0, y = 0;
};

// How primitives put their colour down: composited over what is there (a fully opaque colour
// simply replaces it), or written as is, alpha included (for cutting holes).
enum class ink { blend, replace };

class canvas {
 public:
  canvas() = default;
  canvas(int w, int h, rgba fill = transparent);
  canvas(const canvas& o);
  canvas& operator=(const canvas& o);
  canvas(canvas&& o) noexcept;
  canvas& operator=(canvas&& o) noexcept;
  ~canvas() = default;

  // A w×h window at (x, y) of parent (clipped to it); painting the window paints the parent.
  static canvas view(canvas& parent, int x, int y, int w, int h);

  int w() const { return w_; }
  int h() const { return h_; }
  int stride() const { return stride_; }  // pixels from one row to the next
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
  void set_ink(ink mode) { ink_ = mode; }

  rgba get(int x, int y) const { return inside(x, y) ? px_[y * stride_ + x] : transparent; }
  bool opaque_at(int x, int y) const { return get(x, y).a != 0; }
  void set(int x, int y, rgba c) {
    if (inside(x, y)) px_[y * stride_ + x] = c;
  }
  void put(int x, int y, rgba c);                 // by the current ink
  void light(int x, int y, rgba c, double amount);  // additive glow
  void clear(rgba c = transparent);
  rgba* row(int y) { return px_ + y * stride_; }
  const rgba* row(int y) const { return px_ + y * stride_; }

  void hline(int x0, int x1, int y, rgba c);
  void fill_rect(int x, int y, int w, int h, rgba c);
  void rect(int x, int y, int w, int h, rgba c);
  void line(int x0, int y0, int x1, int y1, rgba c);  // both ends included
  void fill_ellipse(int cx, int cy, int rx, int ry, rgba c);
  void ellipse(int cx, int cy, int rx, int ry, rgba c);
  void fill_circle(int cx, int cy, int r, rgba c) { fill_ellipse(cx, cy, r, r, c); }
  void circle(int cx, int cy, int r, rgba c) { ellipse(cx, cy, r, r, c); }
  // Any simple polygon (even-odd rule), sampled at pixel centres.
  void fill_polygon(std::span<const vec2> pts, rgba c);

  // The one-pixel dark outline: every clear pixel that touches an opaque one side-on (and
  // corner-on too, with corners) takes colour c.
  void outline(rgba c, bool corners = false);
  // Pixels lit from the top left: opaque pixels with a clear pixel above or to the left take
  // lit, those with a clear pixel below or to the right take shade (colours keep their alpha).
  void light_edges(rgba lit, rgba shade);
  // Recolours every opaque pixel by its row, from top (row 0) to bottom (last row).
  void shade_v(rgba top, rgba bottom);
  // A rectangle filled with a vertical gradient of `steps` flat bands, dithered where they meet.
  void gradient_v(int x, int y, int w, int h, rgba top, rgba bottom, int steps);
  // Replaces the 4-connected region of (x, y)'s colour with c.
  void flood(int x, int y, rgba c);

  void mirror_x();
  void mirror_y();
  // Draws src with its top-left at (x, y), composited over (blend ink) or copied (replace ink).
  void blit(const canvas& src, int x, int y);

 private:
  std::vector<rgba> own_;
  rgba* px_ = nullptr;
  int w_ = 0, h_ = 0, stride_ = 0;
  ink ink_ = ink::blend;
};

}  // namespace art
