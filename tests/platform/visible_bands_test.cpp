// Each frame's visible rows come as bands cut to their columns: short clear runs stay inside a
// band, long ones split it, and a frame with nothing visible has no band.
#include "platform/visible_bands.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "art/atlas.hpp"
#include "tiny_art.hpp"

namespace plat {
void PrintTo(const band& b, std::ostream* o) { *o << "{" << b.x << "," << b.y << " " << b.w << "x" << b.h << "}"; }
}  // namespace plat

namespace {

TEST(visible_bands, split_at_long_clear_runs_only) {
  plat_test::tiny_art art;
  const art::atlas atlas(art.reg, art::atlas::default_page_size);
  const plat::visible_bands bands(art.reg.sprites(), atlas);
  const auto striped = bands.of(art.striped, 0);
  EXPECT_EQ(std::vector<plat::band>(striped.begin(), striped.end()),
            (std::vector<plat::band>{{0, 1, 4, 4}, {2, 16, 2, 2}}));
  const auto dot = bands.of(art.dot, 0);
  EXPECT_EQ(std::vector<plat::band>(dot.begin(), dot.end()), (std::vector<plat::band>{{0, 0, 2, 2}}));
  EXPECT_TRUE(bands.of(art.clear, 0).empty());
}

TEST(visible_bands, unknown_frames_have_none) {
  plat_test::tiny_art art;
  const art::atlas atlas(art.reg, art::atlas::default_page_size);
  const plat::visible_bands bands(art.reg.sprites(), atlas);
  EXPECT_TRUE(bands.of(art.dot, 1).empty());  // the dot has one frame
  EXPECT_TRUE(bands.of(static_cast<eng::sprite_id>(art.reg.sprites().size()), 0).empty());
  EXPECT_TRUE(bands.of(eng::no_sprite, 0).empty());
}

}  // namespace
