#pragma once
// The area backdrops bg_set1 ... bg_set6: the area's image pinned to the view (shaken sideways by
// g_shake, deep behind everything) and, in most areas, a tiled overlay that scrolls on its own.
#include <array>
#include <cstddef>

#include "game/core/depths.hpp"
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
  const char* image;    // the area's picture
  double offset_y;      // image offset from the view's top, pixels
  const char* overlay;  // the tiled overlay's picture, or nullptr
  overlay_motion motion;
  double overlay_alpha;
};

// Areas 1 to 5 (bg_set1, bg_set2, bg_set3, bg_set4, bg_set6). Areas 2 and 5 share the rain.
inline constexpr std::array<backdrop_row, 5> kBackdrops{{
    {"elita_back00", 0, "bg_overlay_haze", overlay_motion::half_view, 1},
    {"elita_back02", -30, "bg_overlay_rain", overlay_motion::falls, 1},
    {"elita_back04", 0, "bg_overlay_data", overlay_motion::runs_right, 1},
    {"elita_back07", 0, nullptr, overlay_motion::none, 1},
    {"elita_back09", -10, "bg_overlay_rain", overlay_motion::falls_wide, 0.8},
}};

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

template <std::size_t Area>
class bg_set : public backdrop {
 public:
  bg_set() : backdrop(kBackdrops[Area]) {}
};

using bg_set1 = bg_set<0>;
using bg_set2 = bg_set<1>;
using bg_set3 = bg_set<2>;
using bg_set4 = bg_set<3>;
using bg_set6 = bg_set<4>;

}  // namespace game
