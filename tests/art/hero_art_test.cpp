#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "art/registry.hpp"

namespace art {
namespace {

// The frame every hero pose shares: the hero controller and the one-way platforms compute
// feet and reach from it.
constexpr int pose_size = 48, pose_origin = 24;
constexpr int box_l = 14, box_t = 6, box_r = 33, box_b = 45;

struct pose_case {
  const char* name;
  int frames;
  bool grounded;  // stands on the floor in every frame
  int top = box_t;  // a crouch's box is as tall as the crouched figure, its top the figure's top
};

// The idle poses hold one slow breath: at the controller's 0.35 picture frames a game frame,
// 32 frames make the hero blink about every three seconds.
constexpr int idle_frames = 32;

constexpr pose_case poses[] = {
    {"sp_elita_stand", idle_frames, true}, {"sp_elita_run", 8, true}, {"sp_elita_jump", 2, false},
    {"sp_elita_duck", 2, true, 20}, {"sp_elita_hit", 2, true},
    {"sp_elita_stand2", idle_frames, true}, {"sp_elita_run2", 8, true}, {"sp_elita_jump2", 2, false},
    {"sp_elita_roll", 6, true},
    {"sp_zeta_stand", idle_frames, true}, {"sp_zeta_run", 8, true}, {"sp_zeta_jump", 2, false},
    {"sp_zeta_duck", 2, true, 20}, {"sp_zeta_hit", 2, true},
    {"sp_neva_stand", idle_frames, true}, {"sp_neva_run", 8, true}, {"sp_neva_jump", 2, false},
    {"sp_neva_duck", 2, true, 20}, {"sp_neva_hit", 2, true},
    {"sp_oni_stand", idle_frames, true}, {"sp_oni_run", 8, true}, {"sp_oni_jump", 2, false},
    {"sp_oni_duck", 2, true, 19}, {"sp_oni_hit", 2, true},
    {"sp_nic_stand", idle_frames, true}, {"sp_nic_run", 8, true}, {"sp_nic_jump", 2, false},
    {"sp_nic_shield", 2, true, 20}, {"sp_nic_parry", 3, true, 20}, {"sp_nic_hit", 2, true},
};

canvas painted(eng::sprite_id id, int frame) {
  const auto& m = sprites()[static_cast<std::size_t>(id)];
  canvas c(m.w, m.h);
  paint(id, frame, c);
  return c;
}

// The bounding box of a frame's pixels at least as opaque as min_alpha, grown by each further
// frame; r < 0 while empty. A hero's figure is its fully opaque pixels; the half-clear rim round
// it is not part of the body.
struct extent {
  int l = 1 << 30, t = 1 << 30, r = -1, b = -1;
  void add(const canvas& c, int min_alpha = 1) {
    for (int y = 0; y < c.h(); ++y)
      for (int x = 0; x < c.w(); ++x)
        if (c.get(x, y).a >= min_alpha) l = std::min(l, x), t = std::min(t, y), r = std::max(r, x), b = std::max(b, y);
  }
};
extent extent_of(const canvas& c, int min_alpha = 1) {
  extent e;
  e.add(c, min_alpha);
  return e;
}
constexpr int solid = 255;

double luma(rgba c) { return (0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b) / 255; }

constexpr int sides[][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

bool same_pixels(const canvas& a, const canvas& b) {
  for (int y = 0; y < a.h(); ++y)
    for (int x = 0; x < a.w(); ++x)
      if (a.get(x, y) != b.get(x, y)) return false;
  return true;
}

double brightness(const canvas& c) {
  double sum = 0;
  for (int y = 0; y < c.h(); ++y)
    for (int x = 0; x < c.w(); ++x) {
      const rgba p = c.get(x, y);
      if (p.a) sum += p.r + p.g + p.b;
    }
  return sum;
}

TEST(HeroArt, EveryPoseHasTheSharedFrameAndItsFrameCount) {
  for (const auto& p : poses) {
    SCOPED_TRACE(p.name);
    const auto& m = sprites()[static_cast<std::size_t>(pic(p.name))];
    EXPECT_EQ(m.w, pose_size);
    EXPECT_EQ(m.h, pose_size);
    EXPECT_EQ(m.ox, pose_origin);
    EXPECT_EQ(m.oy, pose_origin);
    EXPECT_EQ(m.frames, p.frames);
    EXPECT_EQ(m.bbox_l, box_l);
    EXPECT_EQ(m.bbox_t, p.top);
    EXPECT_EQ(m.bbox_r, box_r);
    EXPECT_EQ(m.bbox_b, box_b);
  }
}

TEST(HeroArt, SharedPicturesHaveTheirSizesOriginsAndFrames) {
  struct other {
    const char* name;
    int w, h, ox, oy, frames;
  };
  for (const other& o : {other{"sp_elita_die", 64, 64, 32, 40, 10}, other{"sp_elita_rocket", 24, 16, 4, 8, 2},
                         other{"sp_nic_shield_fx", 32, 48, 16, 24, 4}}) {
    SCOPED_TRACE(o.name);
    const auto& m = sprites()[static_cast<std::size_t>(pic(o.name))];
    EXPECT_EQ(m.w, o.w);
    EXPECT_EQ(m.h, o.h);
    EXPECT_EQ(m.ox, o.ox);
    EXPECT_EQ(m.oy, o.oy);
    EXPECT_EQ(m.frames, o.frames);
  }
}

// Nick guards where the others duck.
TEST(HeroArt, NickHasNoDuckPose) {
  EXPECT_THROW(pic("sp_nic_duck"), std::out_of_range);
}

// The body stays inside the box's rows, so a hero's feet are where the controller puts them:
// a grounded frame (stand frame 0 among them) rests on the box's bottom row, 45, and nothing,
// not even the rim, lies under it. A crouch's box reaches exactly as high as the crouched figure
// does in any of its frames.
TEST(HeroArt, BodiesStayInsideTheBoxRowsAndGroundedFramesRestOnItsBottom) {
  for (const auto& p : poses) {
    const eng::sprite_id id = pic(p.name);
    extent all;
    for (int f = 0; f < p.frames; ++f) {
      SCOPED_TRACE(std::string(p.name) + " frame " + std::to_string(f));
      const canvas c = painted(id, f);
      const extent e = extent_of(c, solid);
      all.add(c, solid);
      ASSERT_GE(e.r, 0) << "nothing painted";
      EXPECT_GE(e.t, p.top);
      EXPECT_LE(e.b, box_b);
      EXPECT_LE(extent_of(c).b, box_b);
      if (p.grounded) {
        EXPECT_EQ(e.b, box_b);
      }
    }
    if (p.top != box_t) {
      EXPECT_EQ(all.t, p.top) << p.name;
    }
  }
}

// A hero's edge is a dark line, and the line never meets the backdrop bare: a pale half-clear
// rim lies round it everywhere above the soles.
TEST(HeroArt, EveryPoseIsOutlinedDarkAndRingedByARim) {
  constexpr double darkest_line = 0.12;  // luma of the outline at most
  for (const auto& p : poses) {
    const eng::sprite_id id = pic(p.name);
    for (int f = 0; f < p.frames; ++f) {
      SCOPED_TRACE(std::string(p.name) + " frame " + std::to_string(f));
      const canvas c = painted(id, f);
      int bare = 0, light = 0;
      for (int y = 0; y < c.h(); ++y)
        for (int x = 0; x < c.w(); ++x) {
          if (c.get(x, y).a != solid) continue;
          for (const auto& [dx, dy] : sides) {
            if (!c.inside(x + dx, y + dy) || c.get(x + dx, y + dy).a == solid) continue;
            light += luma(c.get(x, y)) > darkest_line;
            bare += c.get(x + dx, y + dy).a == 0 && y + dy <= box_b;
          }
        }
      EXPECT_EQ(light, 0) << "edge pixels that are not the dark line";
      EXPECT_EQ(bare, 0) << "edge pixels with no rim beside them";
    }
  }
}

// Before any area's backdrop, anywhere on it, a hero's edge stands out: where the dark line
// sinks into a dark scene the pale rim lifts it, and on a bright one the line shows.
TEST(HeroArt, EveryHeroReadsAgainstEveryBackdrop) {
  constexpr double min_contrast = 0.2;  // luma difference of the line or the rim from the scene
  const char* heroes[] = {"sp_elita_stand", "sp_zeta_stand", "sp_neva_stand", "sp_oni_stand", "sp_nic_stand"};
  const char* backdrops[] = {"elita_back00", "elita_back02", "elita_back04", "elita_back07", "elita_back09"};
  std::vector<canvas> scenes;
  for (const char* b : backdrops) scenes.push_back(painted(pic(b), 0));
  for (const char* name : heroes) {
    const canvas c = painted(pic(name), 0);
    // Each place where the figure's edge meets what lies beyond it: the edge's colour and what
    // covers the scene just outside it.
    std::vector<std::pair<rgba, rgba>> edges;
    for (int y = 0; y < c.h(); ++y)
      for (int x = 0; x < c.w(); ++x)
        for (const auto& [dx, dy] : sides)
          if (c.get(x, y).a == solid && c.inside(x + dx, y + dy) && c.get(x + dx, y + dy).a != solid &&
              y + dy <= box_b)
            edges.emplace_back(c.get(x, y), c.get(x + dx, y + dy));
    std::sort(edges.begin(), edges.end(), [](auto a, auto b) {
      return std::tie(a.first.r, a.first.g, a.first.b, a.second.r, a.second.g, a.second.b, a.second.a) <
             std::tie(b.first.r, b.first.g, b.first.b, b.second.r, b.second.g, b.second.b, b.second.a);
    });
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    ASSERT_FALSE(edges.empty()) << name;
    for (std::size_t s = 0; s < scenes.size(); ++s) {
      double worst = 1;
      for (int y = 0; y < scenes[s].h(); ++y)
        for (int x = 0; x < scenes[s].w(); ++x) {
          const rgba back = scenes[s].get(x, y);
          for (const auto& [edge, beyond] : edges) {
            const double line = std::abs(luma(edge) - luma(back));
            const double rim = std::abs(luma(over(back, beyond)) - luma(back));
            worst = std::min(worst, std::max(line, rim));
          }
        }
      EXPECT_GE(worst, min_contrast) << name << " before " << backdrops[s];
    }
  }
}

// Nick's shield stops enemy shots by its box: the box must be the wall the player sees.
TEST(HeroArt, ShieldGlowBoxIsThePaintedWall) {
  const eng::sprite_id id = pic("sp_nic_shield_fx");
  const auto& m = sprites()[static_cast<std::size_t>(id)];
  extent wall;
  for (int f = 0; f < m.frames; ++f) wall.add(painted(id, f));
  EXPECT_EQ(m.bbox_l, wall.l);
  EXPECT_EQ(m.bbox_t, wall.t);
  EXPECT_EQ(m.bbox_r, wall.r);
  EXPECT_EQ(m.bbox_b, wall.b);
}

// Animations have real frames: no frame repeats the one before it, and in a loop the first
// frame does not repeat the last either (a held frame at the seam shows as a hitch). Only the
// death plays once; everything else loops.
TEST(HeroArt, EveryFrameDiffersFromTheOneBefore) {
  std::vector<const char*> names;
  for (const auto& p : poses) names.push_back(p.name);
  for (const char* n : {"sp_elita_die", "sp_elita_rocket", "sp_nic_shield_fx"}) names.push_back(n);
  for (const char* name : names) {
    const eng::sprite_id id = pic(name);
    const int frames = sprites()[static_cast<std::size_t>(id)].frames;
    const bool loops = std::string(name) != "sp_elita_die";
    for (int f = 1; f < frames + (loops ? 1 : 0); ++f)
      EXPECT_FALSE(same_pixels(painted(id, f - 1), painted(id, f % frames))) << name << " frame " << f % frames;
  }
}

TEST(HeroArt, HitFlashFrameIsBrighterThanTheRecoil) {
  for (const char* name : {"sp_elita_hit", "sp_zeta_hit", "sp_neva_hit", "sp_oni_hit", "sp_nic_hit"}) {
    const eng::sprite_id id = pic(name);
    EXPECT_GT(brightness(painted(id, 1)), brightness(painted(id, 0)) * 1.2) << name;
  }
}

// Colour is what tells the heroes apart: no two share a stand frame's dominant colour (the
// figure's own, not the rim all of them wear).
TEST(HeroArt, HeroesDifferInTheirMainColour) {
  const char* names[] = {"sp_elita_stand", "sp_zeta_stand", "sp_neva_stand", "sp_oni_stand", "sp_nic_stand"};
  std::vector<rgba> mean;
  for (const char* name : names) {
    const canvas c = painted(pic(name), 0);
    double r = 0, g = 0, b = 0, n = 0;
    for (int y = 0; y < c.h(); ++y)
      for (int x = 0; x < c.w(); ++x)
        if (const rgba p = c.get(x, y); p.a == solid) r += p.r, g += p.g, b += p.b, ++n;
    ASSERT_GT(n, 0) << name;
    mean.push_back({static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n), static_cast<std::uint8_t>(b / n), 255});
  }
  constexpr int min_distance = 40;  // summed channel difference
  for (std::size_t i = 0; i < mean.size(); ++i)
    for (std::size_t j = i + 1; j < mean.size(); ++j) {
      const int d = std::abs(mean[i].r - mean[j].r) + std::abs(mean[i].g - mean[j].g) + std::abs(mean[i].b - mean[j].b);
      EXPECT_GE(d, min_distance) << names[i] << " vs " << names[j];
    }
}

}  // namespace
}  // namespace art
