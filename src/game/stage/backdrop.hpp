#pragma once
// The area backdrops bg_set1 ... bg_set6: the area's image pinned to the view (shaken sideways by
// g_shake, deep behind everything) and, in most areas, a tiled overlay that scrolls on its own.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "game/core/depths.hpp"
#include "game/core/game_state.hpp"
#include "engine/type_rows.hpp"
#include "game/core/object.hpp"

namespace game {

// Where an area's tiled overlay stands; `move` is the backdrop's scroll counter.
enum class overlay_motion {
  none,        // no overlay
  half_view,   // (0, view top / 2): follows the view vertically at half speed
  falls,       // (0, move): runs downward
  runs_right,  // (move, view top)
  falls_wide,  // (view left, move), at the backdrop zoom: runs downward
};

struct backdrop_row {
  std::string_view type;
  std::string_view image;    // the area's picture
  double offset_y;           // image offset from the view's top, pixels
  std::string_view overlay;  // the tiled overlay's picture, or empty
  overlay_motion motion;
  double overlay_alpha;
};

// Areas 1 to 5, in order. Areas 2 and 5 share the rain.
inline constexpr std::array kBackdrops{
    backdrop_row{.type = "bg_set1", .image = "elita_back00", .offset_y = 0, .overlay = "bg_overlay_haze",
                 .motion = overlay_motion::half_view, .overlay_alpha = 1},
    backdrop_row{.type = "bg_set2", .image = "elita_back02", .offset_y = -30, .overlay = "bg_overlay_rain",
                 .motion = overlay_motion::falls, .overlay_alpha = 1},
    backdrop_row{.type = "bg_set3", .image = "elita_back04", .offset_y = 0, .overlay = "bg_overlay_data",
                 .motion = overlay_motion::runs_right, .overlay_alpha = 1},
    backdrop_row{.type = "bg_set4", .image = "elita_back07", .offset_y = 0, .overlay = "",
                 .motion = overlay_motion::none, .overlay_alpha = 1},
    backdrop_row{.type = "bg_set6", .image = "elita_back09", .offset_y = -10, .overlay = "bg_overlay_rain",
                 .motion = overlay_motion::falls_wide, .overlay_alpha = 0.8},
};
static_assert(kBackdrops.size() == static_cast<std::size_t>(kAreaCount));
// An overlay is drawn exactly where it has a motion.
static_assert(std::ranges::all_of(kBackdrops, [](const backdrop_row& b) {
  return b.overlay.empty() == (b.motion == overlay_motion::none);
}));

inline constexpr double kOverlayScroll = 3;     // pixels per frame

class backdrop : public object {
 public:
  explicit backdrop(const backdrop_row& row) : row_(row) {}
  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void fields(eng::field_visitor& v) override { v.field("move", move); }
  double move = 0;

 private:
  const backdrop_row& row_;
  eng::sprite_id image_ = eng::no_sprite;
  eng::sprite_id overlay_ = eng::no_sprite;
};

template <std::size_t I>
using backdrop_of = eng::row_of<backdrop, kBackdrops, I>;

}  // namespace game
