#include "art/atlas.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "art/registry.hpp"

namespace art {
namespace {

struct item {
  eng::sprite_id id;
  int frame;
  int w, h;
  std::size_t rect;
};

struct shelf {
  int page, y, h, x;  // x: the next free column
};

// Shelf packing, tallest first: each frame goes on the first shelf with room, else on a new
// shelf below the last one of the current page, else on a new page.
class packer {
 public:
  explicit packer(int size) : size_(size) {}

  atlas_rect place(int w, int h, const std::string& name) {
    const int pw = w + atlas::padding, ph = h + atlas::padding;
    if (pw + atlas::padding > size_ || ph + atlas::padding > size_)
      throw std::length_error("picture " + name + " is larger than an atlas page");
    for (auto& s : shelves_)
      if (ph <= s.h && s.x + pw <= size_) return take(s, w, h);
    if (shelves_.empty() || bottom_ + ph > size_) {
      ++pages_;
      bottom_ = atlas::padding;
    }
    shelves_.push_back({pages_ - 1, bottom_, ph, atlas::padding});
    bottom_ += ph;
    return take(shelves_.back(), w, h);
  }

  int pages() const { return pages_; }
  // How much of a page its shelves use.
  int used_height(int page) const {
    int h = 0;
    for (const auto& s : shelves_)
      if (s.page == page) h = std::max(h, s.y + s.h);
    return h;
  }

 private:
  static atlas_rect take(shelf& s, int w, int h) {
    const atlas_rect r{s.page, s.x, s.y, w, h};
    s.x += w + atlas::padding;
    return r;
  }

  int size_;
  int pages_ = 0;
  int bottom_ = 0;
  std::vector<shelf> shelves_;
};

}  // namespace

atlas::atlas(int page_size) : atlas(catalog(), page_size) {}

atlas::atlas(const registry& r, int page_size) {
  const auto& table = r.sprites();
  std::vector<item> items;
  for (std::size_t id = 0; id < table.size(); ++id) {
    first_rect_.push_back(static_cast<int>(rects_.size()));
    for (int f = 0; f < table[id].frames; ++f) {
      items.push_back({static_cast<eng::sprite_id>(id), f, table[id].w, table[id].h, rects_.size()});
      rects_.emplace_back();
    }
  }
  std::stable_sort(items.begin(), items.end(), [](const item& a, const item& b) { return a.h != b.h ? a.h > b.h : a.w > b.w; });
  packer pack(page_size);
  for (const auto& it : items) rects_[it.rect] = pack.place(it.w, it.h, table[static_cast<std::size_t>(it.id)].name);
  for (int p = 0; p < pack.pages(); ++p) pages_.emplace_back(page_size, pack.used_height(p));
  for (const auto& it : items) {
    const atlas_rect& at = rects_[it.rect];
    canvas frame = canvas::view(pages_[static_cast<std::size_t>(at.page)], at.x, at.y, at.w, at.h);
    r.paint(it.id, it.frame, frame);
  }
}

const atlas_rect& atlas::at(eng::sprite_id id, int frame) const {
  const auto pic = static_cast<std::size_t>(id);
  if (id < 0 || pic >= first_rect_.size()) throw std::out_of_range("the atlas has no picture " + std::to_string(id));
  const int first = first_rect_[pic];
  const int end = pic + 1 < first_rect_.size() ? first_rect_[pic + 1] : static_cast<int>(rects_.size());
  if (frame < 0 || first + frame >= end)
    throw std::out_of_range("the atlas has no frame " + std::to_string(frame) + " of picture " + std::to_string(id));
  return rects_[static_cast<std::size_t>(first + frame)];
}

}  // namespace art
