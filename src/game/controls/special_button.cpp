#include "game/controls/special_button.hpp"

#include <algorithm>

#include "art/registry.hpp"
#include "game/core/fitting.hpp"

namespace game {
namespace {
constexpr double kFullCharge = 25;  // last frame of the charge ring
struct placement {
  double p, q;
};
constexpr placement kRightHanded{94, 72};
constexpr placement kLeftHanded{6, 72};
}  // namespace

void special_button::on_draw_screen() {
  static const eng::sprite_id ring = art::pic("sp_bspecial");
  const GameState& s = gs();
  const placement at = s.right ? kRightHanded : kLeftHanded;
  const gui_pos p = gui_point(s, at.p, at.q);
  const double sc = gui_scale(s);
  w().draw_sprite(ring, std::clamp(static_cast<double>(frame), 0.0, kFullCharge), p.x, p.y, sc, sc, 0, eng::c_white,
                  s.interface_alpha);
}

}  // namespace game
