/*
 * Checks how sprite frames are packed into atlas pages, on the full catalogue and on small
 * registries built in the tests. The path is the same for both: every_frame asks the atlas where
 * each frame went, expect_packed checks sizes, bounds and overlaps, and the test then reads pixels
 * back from the pages. The read-back is needed because frames of one sprite have equal sizes, so
 * two swapped frames would still pass the geometry checks.
 */
#include "art/atlas.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "art/registry.hpp"

namespace art {
namespace {

struct placed {
  eng::sprite_id id;
  int frame;
  atlas_rect at;
};

std::vector<placed> every_frame(const registry& r, const atlas& a) {
  std::vector<placed> out;
  // A sprite's id is its index in sprites(), so the checks below can go back from a placed frame
  // to its name and size.
  for (std::size_t id = 0; id < r.sprites().size(); ++id)
    for (int f = 0; f < r.sprites()[id].frames; ++f)
      out.push_back({static_cast<eng::sprite_id>(id), f, a.at(static_cast<eng::sprite_id>(id), f)});
  return out;
}

// Each frame sits inside its page with the picture's size, and no two frames (with their
// padding) share a pixel.
void expect_packed(const registry& r, const atlas& a) {
  const auto frames = every_frame(r, a);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const auto& p = frames[i];
    const auto& m = r.sprites()[static_cast<std::size_t>(p.id)];
    SCOPED_TRACE(m.name + " frame " + std::to_string(p.frame));
    ASSERT_GE(p.at.page, 0);
    ASSERT_LT(p.at.page, static_cast<int>(a.pages().size()));
    const canvas& page = a.pages()[static_cast<std::size_t>(p.at.page)];
    EXPECT_EQ(p.at.w, m.w);
    EXPECT_EQ(p.at.h, m.h);
    EXPECT_TRUE(p.at.x >= atlas::padding && p.at.y >= atlas::padding && p.at.x + p.at.w <= page.w() &&
                p.at.y + p.at.h <= page.h());
    for (std::size_t j = i + 1; j < frames.size(); ++j) {
      const auto& q = frames[j].at;
      if (q.page != p.at.page) continue;
      // Being clear on one axis is enough. The padding is added once per pair, so neighbours may
      // share a single strip of it.
      const bool apart = p.at.x + p.at.w + atlas::padding <= q.x || q.x + q.w + atlas::padding <= p.at.x ||
                         p.at.y + p.at.h + atlas::padding <= q.y || q.y + q.h + atlas::padding <= p.at.y;
      ASSERT_TRUE(apart) << "overlaps " << r.sprites()[static_cast<std::size_t>(frames[j].id)].name;
    }
  }
}

TEST(Atlas, PlacesEveryFrameOfTheCatalogueApartWithItsOwnPixels) {
  const atlas a;
  expect_packed(catalog(), a);
  for (const auto& p : every_frame(catalog(), a)) {
    const auto& m = sprites()[static_cast<std::size_t>(p.id)];
    canvas alone(m.w, m.h);
    paint(p.id, p.frame, alone);
    const canvas& page = a.pages()[static_cast<std::size_t>(p.at.page)];
    for (int y = 0; y < m.h; ++y)
      for (int x = 0; x < m.w; ++x)
        ASSERT_EQ(page.get(p.at.x + x, p.at.y + y), alone.get(x, y)) << m.name << " frame " << p.frame;
  }
}

// Each frame paints its number into its own pixels, so a mix-up of frames shows.
void paint_numbered(canvas& c, int frame) { c.clear(rgba{static_cast<std::uint8_t>(frame), 1, 2, 255}); }

TEST(Atlas, SpillsOntoMorePagesWhenOneIsFull) {
  registry r;
  r.picture({.name = "tall", .w = 20, .h = 50, .frames = 3, .paint = paint_numbered});
  r.picture({.name = "small", .w = 9, .h = 7, .frames = 12, .paint = paint_numbered});
  r.picture({.name = "wide", .w = 60, .h = 5, .frames = 2, .paint = paint_numbered});
  // Without any padding the frames cover 3 * 1000 + 12 * 63 + 2 * 300 = 4356 pixels, more than the
  // 4096 of a 64 by 64 page, so a second page is certain.
  const atlas a(r, 64);
  EXPECT_GT(a.pages().size(), 1u);
  expect_packed(r, a);
  for (const auto& p : every_frame(r, a))
    EXPECT_EQ(a.pages()[static_cast<std::size_t>(p.at.page)].get(p.at.x, p.at.y).r, p.frame);
  // Both calls are one past the end: "tall" has frames 0 to 2, and the three pictures have ids 0
  // to 2.
  EXPECT_THROW(a.at(0, 3), std::out_of_range);
  EXPECT_THROW(a.at(3, 0), std::out_of_range);
}

TEST(Atlas, RefusesAPictureBiggerThanAPage) {
  registry r;
  // The picture is exactly as wide as the page; the padding that has to go beside it is what makes
  // it too big.
  r.picture({.name = "huge", .w = 64, .h = 10, .paint = paint_numbered});
  EXPECT_THROW(atlas(r, 64), std::length_error);
}

}  // namespace
}  // namespace art
