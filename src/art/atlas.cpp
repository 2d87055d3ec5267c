#include "art/atlas.hpp"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "art/registry.hpp"

namespace art {
namespace {

constexpr unsigned max_painters = 8;

// Skyline packing, tallest first: each page keeps the outline of what it holds (a run of
// level segments, left to right), and a frame goes where it sits lowest, on the first page
// with room; a new page opens only when none has any.
class packer {
 public:
  explicit packer(int size) : size_(size) {}

  atlas_rect place(int w, int h, const std::string& name) {
    const int pw = w + atlas::padding, ph = h + atlas::padding;  // a frame keeps its padding right and below
    if (pw + atlas::padding > size_ || ph + atlas::padding > size_)
      throw std::length_error("picture " + name + " is larger than an atlas page");
    for (std::size_t p = 0; p < pages_.size(); ++p)
      if (auto at = lowest_spot(pages_[p], pw, ph)) return settle(p, *at, w, h);
    pages_.push_back({{atlas::padding, atlas::padding, size_ - atlas::padding}});
    return settle(pages_.size() - 1, *lowest_spot(pages_.back(), pw, ph), w, h);
  }

  int pages() const { return static_cast<int>(pages_.size()); }
  int used_height(int page) const {
    int h = 0;
    for (const auto& s : pages_[static_cast<std::size_t>(page)]) h = std::max(h, s.y);
    return h;
  }

 private:
  struct segment {
    int x, y, w;  // the outline is at height y from x to x + w
  };
  using skyline = std::vector<segment>;
  struct spot {
    std::size_t first;  // the segment the frame's left edge sits on
    int x, y, pw, ph;
  };

  std::optional<spot> lowest_spot(const skyline& sky, int pw, int ph) const {
    std::optional<spot> best;
    for (std::size_t i = 0; i < sky.size(); ++i) {
      const int x = sky[i].x;
      if (x + pw > size_) break;
      int y = 0;
      for (std::size_t j = i; j < sky.size() && sky[j].x < x + pw; ++j) y = std::max(y, sky[j].y);
      if (y + ph <= size_ && (!best || y < best->y)) best = spot{i, x, y, pw, ph};
    }
    return best;
  }

  atlas_rect settle(std::size_t page, const spot& s, int w, int h) {
    skyline& sky = pages_[page];
    const int right = s.x + s.pw;
    // Segments under the frame give way to it; one reaching past its right edge keeps the rest.
    std::size_t end = s.first;
    while (end < sky.size() && sky[end].x + sky[end].w <= right) ++end;
    if (end < sky.size() && sky[end].x < right) {
      sky[end].w -= right - sky[end].x;
      sky[end].x = right;
    }
    sky.erase(sky.begin() + static_cast<std::ptrdiff_t>(s.first), sky.begin() + static_cast<std::ptrdiff_t>(end));
    sky.insert(sky.begin() + static_cast<std::ptrdiff_t>(s.first), segment{s.x, s.y + s.ph, s.pw});
    return {static_cast<int>(page), s.x, s.y, w, h};
  }

  int size_;
  std::vector<skyline> pages_;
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
  paint_all(r, items);
}

void atlas::release_pixels(std::size_t page) {
  if (page < pages_.size()) pages_[page] = canvas();
}

// Frames own disjoint rectangles of the pages, so they paint side by side on every core;
// biggest first (the order they were packed in), so no thread is left with a big one at the end.
void atlas::paint_all(const registry& r, const std::vector<item>& items) {
  std::atomic<std::size_t> next{0};
  std::exception_ptr failure;
  std::mutex failure_lock;
  auto work = [&] {
    for (std::size_t i; (i = next.fetch_add(1)) < items.size();) {
      const item& it = items[i];
      const atlas_rect& at = rects_[it.rect];
      canvas frame = canvas::view(pages_[static_cast<std::size_t>(at.page)], at.x, at.y, at.w, at.h);
      try {
        r.paint(it.id, it.frame, frame);
      } catch (...) {
        const std::lock_guard hold(failure_lock);
        if (!failure) failure = std::current_exception();
      }
    }
  };
  const unsigned helpers = std::min(max_painters, std::max(1u, std::thread::hardware_concurrency())) - 1;
  std::vector<std::jthread> crew;
  for (unsigned k = 0; k < helpers; ++k) crew.emplace_back(work);
  work();
  crew.clear();  // joins
  if (failure) std::rethrow_exception(failure);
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
