/*
 * Scans each atlas frame row by row and keeps the rectangles that hold visible pixels. The
 * constructor appends all bands to one flat list, recording where each frame's bands start and
 * where each picture's frames start. Lookups then go from picture to frame to a slice of that
 * list, without copying.
 */
#include "platform/visible_bands.hpp"

#include <algorithm>

#include "art/atlas.hpp"

namespace plat {
namespace {

struct row_span {
  int l = 0, r = -1;  // visible columns l..r; none when r < l
  bool empty() const { return r < l; }
};

// A fully clear row moves l up to w while r stays at w - 1, so the result counts as empty.
row_span visible_columns(const art::rgba* row, int w) {
  int l = 0, r = w - 1;
  while (l < w && row[l].a == 0) ++l;
  while (r >= l && row[r].a == 0) --r;
  return {l, r};
}

void add_bands(const art::canvas& page, const art::atlas_rect& at, std::vector<band>& out) {
  band cur;
  int last_row = -1;  // the last visible row of the band being grown
  for (int y = 0; y < at.h; ++y) {
    const row_span s = visible_columns(page.row(at.y + y) + at.x, at.w);
    if (s.empty()) continue;
    // With the last visible row at 3, row 11 leaves 7 clear rows and joins the band; row 12 leaves
    // 8 and starts another.
    if (last_row >= 0 && y - last_row - 1 >= visible_bands::min_gap) {
      out.push_back(cur);
      last_row = -1;
    }
    if (last_row < 0) {
      cur = {s.l, y, s.r - s.l + 1, 1};
    } else {
      const int l = std::min(cur.x, s.l), r = std::max(cur.x + cur.w - 1, s.r);
      cur = {l, cur.y, r - l + 1, y - cur.y + 1};
    }
    last_row = y;
  }
  if (last_row >= 0) out.push_back(cur);
}

}  // namespace

visible_bands::visible_bands(const eng::sprite_table& pictures, const art::atlas& atlas) {
  for (std::size_t id = 0; id < pictures.size(); ++id) {
    first_frame_.push_back(static_cast<std::uint32_t>(first_band_.size()));
    for (int f = 0; f < pictures[id].frames; ++f) {
      first_band_.push_back(static_cast<std::uint32_t>(bands_.size()));
      const art::atlas_rect& at = atlas.at(static_cast<eng::sprite_id>(id), f);
      add_bands(atlas.pages()[static_cast<std::size_t>(at.page)], at, bands_);
    }
  }
  // This closing entry lets the last frame find its end through first_band_[at + 1].
  first_band_.push_back(static_cast<std::uint32_t>(bands_.size()));
}

std::span<const band> visible_bands::of(eng::sprite_id id, int frame) const {
  // A table built by default has no pictures, so any id returns empty here, before the size() - 1
  // below could wrap.
  if (id < 0 || static_cast<std::size_t>(id) >= first_frame_.size() || frame < 0) return {};
  const std::size_t at = first_frame_[static_cast<std::size_t>(id)] + static_cast<std::size_t>(frame);
  const std::size_t end = static_cast<std::size_t>(id) + 1 < first_frame_.size() ? first_frame_[static_cast<std::size_t>(id) + 1]
                                                                                   : first_band_.size() - 1;
  if (at >= end) return {};
  return std::span<const band>(bands_).subspan(first_band_[at], first_band_[at + 1] - first_band_[at]);
}

}  // namespace plat
