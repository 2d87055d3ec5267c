#pragma once
// Paints the atlas on a worker thread from the moment it is made, and reads what the renderer
// needs from its pixels there too. Painting every picture takes tens of milliseconds; the desktop
// starts it before the window and its GL context exist, so the first frame does not wait for
// the two one after the other.
#include <future>
#include <memory>

#include "art/atlas.hpp"
#include "platform/visible_bands.hpp"

namespace art {
class registry;
}

namespace plat {

struct painted_art {
  std::unique_ptr<art::atlas> atlas;
  visible_bands bands;
};

class atlas_painter {
 public:
  // Starts painting the art at once, on pages of the given size. Destroying the painter waits
  // for the painting to end (as std::async's futures do).
  explicit atlas_painter(const art::registry& art, int page_size = art::atlas::default_page_size);

  int page_size() const { return page_size_; }
  // The painted art, waiting for it if need be; rethrows what painting threw. Once only.
  painted_art take();

 private:
  int page_size_;
  std::future<painted_art> job_;
};

}  // namespace plat
