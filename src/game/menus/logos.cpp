#include "game/menus/logos.hpp"

#include "art/registry.hpp"
#include "game/core/depths.hpp"
#include "game/core/screen_ids.hpp"

namespace game::menus {
namespace {

constexpr double kStep = 0.1;
constexpr int kSkipBelow = 200;  // a held touch ends the sequence once the first picture is over
constexpr double kBar = 150;     // the black bars right of and below the design area

// How the opacity moves, by the timer after its drop; the last band falls without a floor.
struct opacity_band {
  int from, to;  // timer range, both ends included
  int dir;       // +1 rises while below 1, -1 falls while above 0
  bool floor;    // falling stops at 0
};
constexpr std::array kBands{
    opacity_band{.from = 211, .to = 299, .dir = 1, .floor = true},
    opacity_band{.from = 200, .to = 210, .dir = -1, .floor = true},
    opacity_band{.from = 111, .to = 199, .dir = 1, .floor = true},
    opacity_band{.from = 101, .to = 110, .dir = -1, .floor = true},
    opacity_band{.from = 10, .to = 100, .dir = 1, .floor = true},
    opacity_band{.from = 0, .to = 9, .dir = -1, .floor = false},
};

// The picture shown while the timer is above each mark.
struct logo_row {
  int above;
  std::string_view picture;
};
constexpr std::array kLogos{
    logo_row{.above = 200, .picture = "sp_logo_studio"},
    logo_row{.above = 100, .picture = "sp_logo_sponsor"},
    logo_row{.above = -1, .picture = "sp_logo_second"},
};

bool touch_held(const eng::world& w) {
  for (const auto& t : w.input().touches())
    if (t.down) return true;
  return false;
}

}  // namespace

void menu_begin::on_create() {
  timer = kTimer;
  alfa = 0;
  depth = kTitleDepth;
}

void menu_begin::on_step() {
  if (timer == 0) {
    w().goto_screen(main_menu);
    return;
  }
  --timer;
  for (const opacity_band& b : kBands) {
    if (timer < b.from || timer > b.to) continue;
    if (b.dir > 0 && alfa < 1) alfa += kStep;
    if (b.dir < 0 && (!b.floor || alfa > 0)) alfa -= kStep;
    break;
  }
  if (timer < kSkipBelow && touch_held(w())) w().goto_screen(main_menu);
}

void menu_begin::on_draw() {
  static const std::array<eng::sprite_id, kLogos.size()> ids{art::pic(kLogos[0].picture), art::pic(kLogos[1].picture),
                                                             art::pic(kLogos[2].picture)};
  for (std::size_t i = 0; i < kLogos.size(); ++i) {
    if (timer <= kLogos[i].above) continue;
    w().draw_sprite(ids[i], 0, 0, 0, 1, 1, 0, eng::c_white, static_cast<double>(alfa));
    break;
  }
  // Wider screens see past the design: nothing of the room may show there.
  w().draw_rect(kMenuDesignW, 0, kMenuDesignW + kBar, kMenuDesignH + kBar, eng::c_black);
  w().draw_rect(0, kMenuDesignH, kMenuDesignW, kMenuDesignH + kBar, eng::c_black);
}

}  // namespace game::menus
