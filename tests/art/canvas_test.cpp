/*
 * Checks the canvas drawing calls by painting small pictures and then counting or probing pixels.
 * The tests cover clipping to a window, the fill rules of polygons, ellipses, lines and floods,
 * outlines, and the two ways a blit can treat alpha. Several lean on one distinction: a window
 * from canvas::view writes through to its parent, while a copy has pixels of its own.
 */
#include "art/canvas.hpp"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

namespace art {
namespace {

constexpr rgba ink_c = hex(0xff0000), paper = hex(0x102030), marker = hex(0x00ff00);

int count(const canvas& c, rgba colour) {
  int n = 0;
  for (int y = 0; y < c.h(); ++y)
    for (int x = 0; x < c.w(); ++x) n += c.get(x, y) == colour;
  return n;
}

struct primitive_case {
  std::string name;
  std::function<void(canvas&)> draw;
};

// Every primitive aimed half off a window: the parent outside the window must stay as it was.
TEST(Canvas, NoPrimitiveWritesOutsideItsWindow) {
  // All three corners lie outside the 16 by 12 window, so the fill has to be cut on several sides.
  const std::array<vec2, 3> tri{{{-20, -5}, {30, 4}, {2, 40}}};
  canvas stamp(40, 40, ink_c);
  // Coordinates are the window's own. The outline and mirror cases paint a shape first, since
  // those calls only work from what is already there. The flood starts on paper that continues in
  // the parent, so only the window's edge can stop it.
  const primitive_case cases[] = {
      {"fill_rect", [](canvas& c) { c.fill_rect(-5, -5, 40, 40, ink_c); }},
      {"rect", [](canvas& c) { c.rect(-3, 2, 30, 30, ink_c); }},
      {"line", [](canvas& c) { c.line(-10, -7, 25, 30, ink_c); }},
      {"fill_ellipse", [](canvas& c) { c.fill_ellipse(10, 0, 14, 9, ink_c); }},
      {"ellipse", [](canvas& c) { c.ellipse(0, 10, 12, 12, ink_c); }},
      {"fill_polygon", [&](canvas& c) { c.fill_polygon(tri, ink_c); }},
      {"outline", [](canvas& c) { c.fill_rect(0, 0, 16, 12, ink_c), c.outline(marker, true); }},
      {"flood", [](canvas& c) { c.flood(3, 3, ink_c); }},
      {"gradient_v", [](canvas& c) { c.gradient_v(-4, -4, 30, 30, ink_c, marker, 4); }},
      {"blit", [&](canvas& c) { c.blit(stamp, -10, -10); }},
      {"mirror_x", [](canvas& c) { c.fill_rect(0, 0, 3, 3, ink_c), c.mirror_x(); }},
      {"mirror_y", [](canvas& c) { c.fill_rect(0, 0, 3, 3, ink_c), c.mirror_y(); }},
  };
  for (const auto& pc : cases) {
    SCOPED_TRACE(pc.name);
    canvas parent(40, 30, paper);
    canvas window = canvas::view(parent, 10, 8, 16, 12);
    pc.draw(window);
    for (int y = 0; y < parent.h(); ++y)
      for (int x = 0; x < parent.w(); ++x) {
        // The window starts at 10,8 and is 16 by 12, so it covers columns 10 to 25 and rows 8 to
        // 19 of the parent.
        const bool inside = x >= 10 && x < 26 && y >= 8 && y < 20;
        if (!inside) {
          ASSERT_EQ(parent.get(x, y), paper) << "at " << x << "," << y;
        }
      }
    // Without this, a primitive that clipped everything away would pass.
    EXPECT_GT(count(window, ink_c), 0) << "drew nothing inside the window";
  }
}

TEST(Canvas, PolygonsCoverThePixelsWhoseCentresTheyContain) {
  struct poly_case {
    std::string name;
    std::vector<vec2> pts;
    int pixels;
  };
  // In the triangle, row 0 has its centres at y 0.5, where the slanted edge is at x 3.5: centres
  // 0.5, 1.5 and 2.5 are inside and 3.5 is on the edge, giving 3 pixels. The next rows give 2, 1
  // and 0.
  const poly_case cases[] = {
      {"rectangle", {{2, 3}, {7, 3}, {7, 9}, {2, 9}}, 5 * 6},
      {"right triangle", {{0, 0}, {4, 0}, {0, 4}}, 3 + 2 + 1},  // centres on the slanted edge stay out
      {"concave L", {{0, 0}, {2, 0}, {2, 4}, {6, 4}, {6, 6}, {0, 6}}, 2 * 4 + 6 * 2},
  };
  for (const auto& pc : cases) {
    SCOPED_TRACE(pc.name);
    canvas c(12, 12);
    c.fill_polygon(pc.pts, ink_c);
    EXPECT_EQ(count(c, ink_c), pc.pixels);
  }
}

TEST(Canvas, OutlineRingsOpaquePixelsWithoutGrowingFromItself) {
  canvas c(9, 9);
  c.set(4, 4, ink_c);
  canvas sides = c, all = c;
  sides.outline(marker);
  all.outline(marker, true);
  // By default only the four side neighbours are marked; with true the diagonal ones join them.
  // Larger counts would mean that freshly marked pixels had been outlined in turn.
  EXPECT_EQ(count(sides, marker), 4);
  EXPECT_EQ(count(all, marker), 8);
  EXPECT_EQ(sides.get(4, 4), ink_c);
  EXPECT_EQ(sides.get(5, 4), marker);
  EXPECT_EQ(sides.get(5, 5), transparent);
}

TEST(Canvas, EllipseOutlineIsTheRimOfTheFilledEllipse) {
  // The largest reach from the centre is 12 + 9 = 21, inside the 24 pixel canvas, so clipping
  // plays no part. Radii of 0 must still give one pixel.
  for (auto [rx, ry] : {std::pair{0, 0}, {1, 1}, {5, 5}, {9, 4}, {3, 8}}) {
    SCOPED_TRACE(std::to_string(rx) + "x" + std::to_string(ry));
    canvas filled(24, 24), rim(24, 24);
    filled.fill_ellipse(12, 12, rx, ry, ink_c);
    rim.ellipse(12, 12, rx, ry, ink_c);
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 24; ++x) {
        const bool in = filled.opaque_at(x, y);
        const bool edge = in && (!filled.opaque_at(x - 1, y) || !filled.opaque_at(x + 1, y) ||
                                 !filled.opaque_at(x, y - 1) || !filled.opaque_at(x, y + 1));
        ASSERT_EQ(rim.opaque_at(x, y), edge) << x << "," << y;
      }
    EXPECT_TRUE(filled.opaque_at(12 - rx, 12) && filled.opaque_at(12 + rx, 12) && filled.opaque_at(12, 12 + ry));
    EXPECT_FALSE(filled.opaque_at(12 + rx + 1, 12) || filled.opaque_at(12, 12 - ry - 1));
  }
}

TEST(Canvas, LinesIncludeBothEndsAndStepOnePixelAtATime) {
  for (auto [x1, y1] : {std::pair{9, 3}, {2, 11}, {0, 0}, {11, 11}, {0, 7}}) {
    canvas c(12, 12);
    c.line(0, 0, x1, y1, ink_c);
    EXPECT_EQ(c.get(0, 0), ink_c);
    EXPECT_EQ(c.get(x1, y1), ink_c);
    // One pixel for each step along the longer axis, plus the start: the line to 9,3 has 10. Fewer
    // would be a gap, more a doubled corner.
    EXPECT_EQ(count(c, ink_c), std::max(x1, y1) + 1);
  }
}

TEST(Canvas, BlitCompositesAndReplaceInkCopiesAlpha) {
  canvas dst(4, 4, hex(0x000000)), src(2, 2, with_alpha(hex(0xffffff), 128));
  dst.blit(src, 1, 1);
  // White at alpha 128 over black gives about 128; the tolerance of 1 leaves room for rounding.
  EXPECT_NEAR(dst.get(1, 1).r, 128, 1);
  EXPECT_EQ(dst.get(1, 1).a, 255);
  EXPECT_EQ(dst.get(0, 0), hex(0x000000));
  dst.set_ink(ink::replace);
  // The source is a new, fully transparent canvas. Compositing it would leave the black as it was,
  // so a clear pixel shows that alpha was copied.
  dst.blit(canvas(2, 2), 2, 2);
  EXPECT_EQ(dst.get(2, 2), transparent);
}

TEST(Canvas, CopyOfAWindowIsASnapshot) {
  canvas parent(8, 8, paper);
  canvas window = canvas::view(parent, 2, 2, 4, 4);
  canvas copy = window;
  copy.clear(ink_c);
  EXPECT_EQ(parent.get(3, 3), paper);
  // The parent is still all paper here, as the copy took the clear. Its pixel 1,1 has the flooded
  // colour too but lies outside the window, which starts at 2,2.
  window.flood(0, 0, ink_c);
  EXPECT_EQ(parent.get(3, 3), ink_c);
  EXPECT_EQ(parent.get(1, 1), paper);
}

TEST(Canvas, FloodStopsAtOtherColours) {
  canvas c(10, 10);
  c.rect(2, 2, 6, 6, ink_c);
  c.flood(4, 4, marker);
  // The border runs along rows and columns 2 and 7, leaving 3 to 6 inside: 4 * 4 pixels.
  EXPECT_EQ(count(c, marker), 16);
  EXPECT_EQ(c.get(0, 0), transparent);
}

}  // namespace
}  // namespace art
