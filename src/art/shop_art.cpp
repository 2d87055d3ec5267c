// The shop's and the area selection's pictures: the dialog box with YES and NO (YES greyed when
// the credits fall short), the pictures of what is for sale (each hero's weapons, the turrets,
// the heroes), the area selector's frame, its select button and title, and the selection
// screens' START and BACK plates.
#include <array>
#include <string_view>

#include "art/hero_poses.hpp"
#include "art/loadout_art.hpp"
#include "art/menu_kit.hpp"
#include "art/registry.hpp"

namespace art {
namespace {

using namespace menu_kit;

constexpr rgba kGrey = hex(0x5a6478);

// The veil over the whole room and the dialog box on it, in one picture: the software renderer
// pays for every pixel it blends, and the box would be blended twice over the veil's pixels.
constexpr int kRoomW = 480, kRoomH = 320;
constexpr int kDialogW = 300, kDialogH = 250;
constexpr int kDialogX = 90, kDialogY = 20;  // the box's corner, the dialog's point at the room's centre
constexpr std::uint8_t kVeil = 153;          // 0.6 of full
void paint_dialog(canvas& c, int) {
  c.fill_rect(0, 0, kRoomW, kRoomH, hex(0x000000, kVeil));
  canvas box(kDialogW, kDialogH);
  panel(box, 0, 0, kDialogW, kDialogH, amber, 170);  // what is offered still shows through
  box.hline(8, kDialogW - 9, 8, with_alpha(amber, 140));
  box.hline(8, kDialogW - 9, kDialogH - 9, with_alpha(amber, 140));
  c.blit(box, kDialogX, kDialogY);
}

// YES: frame 0 at rest, 1 lit (it blinks between them once accepted), 2 greyed: too dear.
constexpr int kAnswerW = 72, kAnswerH = 28;
void paint_yes(canvas& c, int frame) {
  if (frame == 2) {
    plate(c, 0, kGrey, "YES", 2);
    c.fill_rect(2, 2, kAnswerW - 4, kAnswerH - 4, hex(0x000000, 110));
    return;
  }
  plate(c, frame == 1 ? 2 : 0, green, "YES", 2);
}

void paint_no(canvas& c, int frame) { plate(c, frame == 1 ? 2 : 0, red, "NO", 2); }

// What is for sale, on a round badge: the weapon of a hero's slot, or a turret kind.
constexpr int kSaleW = 64, kSaleH = 48;
void badge(canvas& c, rgba colour) {
  c.fill_ellipse(kSaleW / 2, kSaleH / 2, kSaleW / 2 - 1, kSaleH / 2 - 1, hex(0x101830, 235));
  c.ellipse(kSaleW / 2, kSaleH / 2, kSaleW / 2 - 1, kSaleH / 2 - 1, colour);
  c.ellipse(kSaleW / 2, kSaleH / 2, kSaleW / 2 - 2, kSaleH / 2 - 2, mix(colour, dark, 0.5));
}

template <int H>
void paint_sale_weapon(canvas& c, int frame) {
  badge(c, loadout::heroes[H]);
  loadout::paint_weapon(c, H, frame);
}

void paint_sale_turret(canvas& c, int frame) {
  badge(c, green);
  loadout::paint_turret(c, frame);
}

// The hero standing in the badge, at its own size.
template <hero_paint::hero H>
void sale_hero(canvas& c) {
  canvas pose(hero_paint::pose_w, hero_paint::pose_h);
  hero_paint::paint_pose<H, hero_paint::pose::stand>(pose, 0);
  c.blit(pose, (kSaleW - hero_paint::pose_w) / 2, 0);
}

void paint_sale_hero(canvas& c, int frame) {
  using hero_paint::hero;
  badge(c, loadout::heroes[static_cast<std::size_t>(frame < 5 ? frame : 0)]);
  switch (frame) {
    case 0: sale_hero<hero::elita>(c); break;
    case 1: sale_hero<hero::zeta>(c); break;
    case 2: sale_hero<hero::neva>(c); break;
    case 3: sale_hero<hero::oni>(c); break;
    default: sale_hero<hero::nic>(c); break;
  }
}

// The area selector: a frame round the preview with a lit foot.
constexpr int kSelectorW = 214, kSelectorH = 134;
void paint_selector(canvas& c, int) {
  panel(c, 0, 0, kSelectorW, kSelectorH, cyan, 200);
  c.fill_rect(40, kSelectorH - 5, kSelectorW - 80, 2, cyan);
}

constexpr int kTitleW = 220, kTitleH = 26;
void paint_title(canvas& c, int) { letter(c, "SELECT AREA", kTitleW / 2, 3, 2, white, cyan); }

struct plate_row {
  std::string_view name, label;
  int w, h, scale;
  rgba colour;
  bool centred;
};
constexpr std::array kPlates{
    plate_row{.name = "sp_level_selected", .label = "SELECT", .w = 130, .h = 36, .scale = 2, .colour = amber,
              .centred = true},
    plate_row{.name = "sp_start_b", .label = "START", .w = 128, .h = 36, .scale = 3, .colour = amber,
              .centred = false},
    plate_row{.name = "sp_back_b", .label = "BACK", .w = 84, .h = 28, .scale = 2, .colour = steel, .centred = false},
};

template <std::size_t I>
void paint_plate(canvas& c, int frame) {
  plate(c, frame, kPlates[I].colour, kPlates[I].label, kPlates[I].scale);
}

}  // namespace

void add_shop_art(registry& r) {
  r.picture({.name = "sp_unlock_dialog", .w = kRoomW, .h = kRoomH, .ox = kRoomW / 2.0, .oy = kRoomH / 2.0,
             .paint = paint_dialog});
  r.picture({.name = "sp_unlock_yes", .w = kAnswerW, .h = kAnswerH, .ox = kAnswerW / 2.0, .oy = kAnswerH / 2.0,
             .frames = 3, .paint = paint_yes});
  r.picture({.name = "sp_unlock_no", .w = kAnswerW, .h = kAnswerH, .ox = kAnswerW / 2.0, .oy = kAnswerH / 2.0,
             .frames = 2, .paint = paint_no});
  struct sale_row {
    std::string_view name;
    paint_fn paint;
    int frames;
  };
  constexpr std::array sales{
      sale_row{"sp_unlock_Elika", paint_sale_weapon<0>, 8}, sale_row{"sp_unlock_Zeta", paint_sale_weapon<1>, 8},
      sale_row{"sp_unlock_Neva", paint_sale_weapon<2>, 8},  sale_row{"sp_unlock_oni", paint_sale_weapon<3>, 8},
      sale_row{"sp_unlock_nick", paint_sale_weapon<4>, 8},  sale_row{"sp_unlock_turret", paint_sale_turret, 8},
      sale_row{"sp_unlock_char", paint_sale_hero, 5},
  };
  for (const sale_row& s : sales)
    r.picture({.name = s.name, .w = kSaleW, .h = kSaleH, .ox = kSaleW / 2.0, .oy = kSaleH / 2.0, .frames = s.frames,
               .paint = s.paint});
  r.picture({.name = "sp_select_level", .w = kSelectorW, .h = kSelectorH, .ox = kSelectorW / 2.0, .oy = 72,
             .paint = paint_selector});
  r.picture({.name = "sp_starting_game", .w = kTitleW, .h = kTitleH, .ox = kTitleW / 2.0, .oy = kTitleH / 2.0,
             .paint = paint_title});
  constexpr paint_fn plates[] = {paint_plate<0>, paint_plate<1>, paint_plate<2>};
  static_assert(std::size(plates) == kPlates.size());
  for (std::size_t i = 0; i < kPlates.size(); ++i) {
    const plate_row& p = kPlates[i];
    r.picture({.name = p.name, .w = p.w, .h = p.h, .ox = p.centred ? p.w / 2.0 : 0, .oy = p.centred ? p.h / 2.0 : 0,
               .frames = button_frames, .paint = plates[i]});
  }
}

}  // namespace art
