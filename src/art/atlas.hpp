#pragma once
// Every frame of every picture (the fonts' glyph sheets included) packed into as few RGBA
// pages as possible, painted in place. The renderer builds it once and draws everything from
// its pages; nothing else ever makes pixels. Frames are painted on several threads at once.
#include <vector>

#include "art/canvas.hpp"
#include "engine/sprite.hpp"

namespace art {

class registry;

struct atlas_rect {
  int page = 0;
  int x = 0, y = 0, w = 0, h = 0;
};

class atlas {
 public:
  static constexpr int default_page_size = 2048;
  static constexpr int padding = 1;  // clear pixels between frames, so filtering never bleeds

  // Paints and packs the game's whole catalogue.
  explicit atlas(int page_size = default_page_size);
  // The same for any registry. Throws std::length_error when a picture is bigger than a page.
  atlas(const registry& r, int page_size);

  // RGBA8 pages, bytes in r, g, b, a order; a page is page_size wide and as tall as it needs.
  const std::vector<canvas>& pages() const { return pages_; }
  const atlas_rect& at(eng::sprite_id id, int frame) const;  // throws std::out_of_range
  // Lets a page's pixels go once a renderer holds a copy it can never lose: the page becomes an
  // empty canvas, and the frames' places stay.
  void release_pixels(std::size_t page);

 private:
  struct item {
    eng::sprite_id id;
    int frame;
    int w, h;
    std::size_t rect;
  };
  void paint_all(const registry& r, const std::vector<item>& items);

  std::vector<canvas> pages_;
  std::vector<atlas_rect> rects_;
  std::vector<int> first_rect_;  // per picture, its frame 0 in rects_
};

}  // namespace art
