#pragma once
// For every frame of the atlas, the bands of rows that hold any visible pixel, each cut to the
// columns its rows use. A software rasteriser pays for every pixel it is sent, clear or not, and
// the stage overlays are mostly clear rows (haze in two banks, data in thin lines): sending only
// these bands draws the very same pixels for a fraction of the work. A frame with no visible
// pixel has no band, and is not drawn at all.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/sprite.hpp"

namespace art {
class atlas;
}

namespace plat {

// A rectangle of a frame, in picture pixels from its top-left corner.
struct band {
  int x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const band&, const band&) = default;
};

class visible_bands {
 public:
  // Clear runs of rows shorter than this stay inside a band: another quad would cost more than
  // the few clear pixels it saves.
  static constexpr int min_gap = 8;

  visible_bands() = default;
  // Reads every frame of every picture of the table from the atlas's pages.
  visible_bands(const eng::sprite_table& pictures, const art::atlas& atlas);

  std::span<const band> of(eng::sprite_id id, int frame) const;  // empty for an unknown frame

 private:
  std::vector<band> bands_;
  std::vector<std::uint32_t> first_band_;  // per frame (all pictures' frames in order), plus one past the end
  std::vector<std::uint32_t> first_frame_;  // per picture, its frame 0 in first_band_
};

}  // namespace plat
