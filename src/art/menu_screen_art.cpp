// The menu screens' pictures beyond their buttons: the three logo pictures, the game's name
// for the main menu, the score board, the area previews and the heroes' selection icons, the
// tutorial's panel, page icons and pictures, the community banners, and the selection sound.
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "art/area_backdrops.hpp"
#include "art/hero_looks.hpp"
#include "art/hero_poses.hpp"
#include "art/menu_kit.hpp"
#include "art/registry.hpp"
#include "art/texture.hpp"
#include "art/title_logo.hpp"

namespace art {
namespace {

using namespace menu_kit;

constexpr int kScreenW = 480, kScreenH = 320;

void night(canvas& c, rgba top, rgba bottom) { c.gradient_v(0, 0, c.w(), c.h(), top, bottom, 6); }

// A soft round glow added over what is there.
void glow(canvas& c, int cx, int cy, int r, rgba colour, double amount) {
  // Strength falls with the square of the distance left to the rim: at half the radius a quarter
  // of amount is added. The inside test lets a glow hang over the canvas edge.
  for (int y = cy - r; y <= cy + r; ++y)
    for (int x = cx - r; x <= cx + r; ++x) {
      const double d = std::hypot(x - cx, y - cy) / r;
      if (d < 1 && c.inside(x, y)) c.set(x, y, add(c.get(x, y), colour, amount * (1 - d) * (1 - d)));
    }
}

// ---- logos -----------------------------------------------------------------------------------

// The studio: a hexagon badge with a stylised P, the name under it.
void paint_logo_studio(canvas& c, int) {
  night(c, hex(0x0b1020), hex(0x020308));
  const int cx = kScreenW / 2, cy = 120;
  glow(c, cx, cy, 90, hex(0x2b6cff), 0.5);
  std::array<vec2, 6> hexagon{};
  for (int k = 0; k < 6; ++k) {
    // Taking off 90 degrees puts the first corner at the top, as y grows downwards: k = 0 gives
    // (240, 68).
    const double a = (60.0 * k - 90) * 3.14159265 / 180;
    hexagon[static_cast<std::size_t>(k)] = {cx + 52 * std::cos(a), cy + 52 * std::sin(a)};
  }
  c.fill_polygon(hexagon, hex(0x2a5fd0));
  std::array<vec2, 6> inner = hexagon;
  // Shrinks the hexagon towards its centre, so the blue one behind shows as a rim, about 9 pixels
  // wide at the corners (52 * 0.18).
  for (auto& p : inner) p = {cx + (p.x - cx) * 0.82, cy + (p.y - cy) * 0.82};
  c.fill_polygon(inner, hex(0x0e1830));
  letter(c, "P", cx, cy - 21, 6, white, cyan);
  letter(c, "PALLWICK", cx, 196, 5, white, hex(0x9ec4ff));
  letter(c, "G A M E S", cx, 246, 2, hex(0x9ec4ff), steel);
}

// The sponsor: a stylised arcade cabinet and the guild's name.
void paint_logo_sponsor(canvas& c, int) {
  night(c, hex(0x180a1c), hex(0x050208));
  const int cx = kScreenW / 2;
  letter(c, "SUPPORTED BY", cx, 46, 2, hex(0xc8b0d8), hex(0x8a70a0));
  glow(c, cx, 140, 70, hex(0xff3ca0), 0.45);
  c.fill_rect(cx - 30, 90, 60, 100, hex(0x5a2a78));
  c.fill_rect(cx - 24, 100, 48, 36, hex(0x0a0612));
  c.fill_rect(cx - 20, 104, 40, 28, hex(0x3ee8ff));
  c.fill_rect(cx - 12, 112, 8, 8, hex(0xffe14a));
  c.fill_rect(cx + 4, 116, 8, 8, hex(0xff4a8a));
  c.fill_rect(cx - 26, 146, 52, 10, hex(0x7a3ca0));
  c.fill_circle(cx - 12, 151, 3, hex(0xff4a5a));
  c.fill_circle(cx + 10, 151, 3, hex(0x3fd67a));
  c.outline(dark);
  letter(c, "THE OPEN ARCADE GUILD", cx, 214, 3, white, hex(0xff9ad0));
}

// The second logo: the game's own name, large, over a reactor's glow.
void paint_logo_second(canvas& c, int) {
  night(c, hex(0x04121c), hex(0x010305));
  glow(c, kScreenW / 2, 170, 160, hex(0x1ec8ff), 0.35);
  // paint_logo_name returns the name's box; the subtitle is placed from it, 10 pixels under the
  // name and given the same width, so a change to the name carries over.
  const logo_box name = paint_logo_name(c, kScreenW / 2, 110);
  paint_logo_subtitle(c, kScreenW / 2, name.y + name.h + 10, name.w);
}

constexpr int kNameW = 420, kNameH = 110;
void paint_kelvane(canvas& c, int) {
  const logo_box name = paint_logo_name(c, kNameW / 2, 4);
  paint_logo_subtitle(c, kNameW / 2, name.y + name.h + 8, name.w);
}

// ---- the score board ---------------------------------------------------------------------------

constexpr int kBoardW = 300, kBoardH = 270;
void paint_board(canvas& c, int) {
  panel(c, 0, 0, kBoardW, kBoardH, steel, 210);
  // The window the area's preview shows through, and the five places.
  c.rect(kBoardW / 2 - 34, 18, 66, 42, cyan);
  for (int i = 0; i < 5; ++i) {
    // Each bar is 39 high in a step of 40, which leaves one pixel between places; the last runs
    // from 221 to 259, inside the board's 270.
    const int top = 61 + 40 * i;  // the places' scores stand 79 + 40 i below the board's top
    c.fill_rect(14, top, kBoardW - 28, 39, hex(0x1a2746, 200));
    c.hline(14, kBoardW - 15, top, hex(0x3b6fb0, 200));
    const char rank[2] = {static_cast<char>('1' + i), 0};
    letter(c, rank, 40, top + 13, 2, i == 0 ? hex(0xffe14a) : white, i == 0 ? amber : hex(0xa8b8d8));
  }
  letter(c, "BEST", 50, 24, 2, cyan, steel);
}

// ---- area previews and hero icons ----------------------------------------------------------------

constexpr int kPreviewW = 200, kPreviewH = 120, kPreviewScale = 3;

// Sizes are multiples of s, so one drawing serves the 200-pixel previews at 3 and the 32-pixel
// icons at 1. At s = 1 the keyhole's offset s / 2 comes to 0 and it is one pixel wide.
void padlock(canvas& c, int cx, int cy, int s) {
  c.fill_rect(cx - 5 * s, cy - s, 10 * s, 8 * s, hex(0xc8a040));
  c.fill_rect(cx - 4 * s, cy, 8 * s, 6 * s, hex(0xe8c060));
  for (int k = 0; k < 2; ++k) c.ellipse(cx, cy - s, 3 * s + k, 4 * s + k, hex(0xb0b8c8));
  c.fill_rect(cx - s / 2, cy + s, std::max(1, s), 3 * s, dark);
  c.outline(dark);
}

// The area's backdrop at a third of its size, made once per area: the six frames share it (a
// function-local static is made once, safely, whichever painting thread asks first).
template <std::size_t A>
const canvas& small_backdrop() {
  static const canvas small = [] {
    const canvas& back = area_backdrop(static_cast<int>(A));
    canvas out(kPreviewW, kPreviewH);
    constexpr int n = kPreviewScale * kPreviewScale;
    for (int y = 0; y < kPreviewH; ++y)
      for (int x = 0; x < kPreviewW; ++x) {
        // Sums nine source pixels per channel and divides by n; int is needed as a sum can reach 9
        // * 255 = 2295. The source is read up to column 599 and row 359, so the backdrop has to be
        // at least 600 by 360.
        int r = 0, g = 0, b = 0;
        for (int dy = 0; dy < kPreviewScale; ++dy)
          for (int dx = 0; dx < kPreviewScale; ++dx) {
            const rgba p = back.get(x * kPreviewScale + dx, y * kPreviewScale + dy);
            r += p.r, g += p.g, b += p.b;
          }
        out.set(x, y, {static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n),
                       static_cast<std::uint8_t>(b / n), 255});
      }
    return out;
  }();
  return small;
}

// Frames 0-2 a scan line passes over the area; frames 3-5 the locked look, greyed, with a padlock.
template <std::size_t A>
void paint_preview(canvas& c, int frame) {
  const canvas& small = small_backdrop<A>();
  const bool locked = frame >= 3;
  for (int y = 0; y < kPreviewH; ++y)
    for (int x = 0; x < kPreviewW; ++x) {
      rgba px = small.get(x, y);
      if (locked) {
        // Dividing by 6 instead of 3 halves the average brightness: white gives 765 / 6 = 127. The
        // blue tint of 10 then peaks at 137, so the byte can't wrap.
        const auto grey = static_cast<std::uint8_t>((px.r + px.g + px.b) / 6);
        px = {grey, grey, static_cast<std::uint8_t>(grey + 10), 255};
      }
      c.set(x, y, px);
    }
  // Gives rows 8, 48 and 88 for both the open and the locked frames, since frame % 3 starts over
  // at 3.
  const int scan = (frame % 3) * kPreviewH / 3 + 8;
  c.hline(0, kPreviewW - 1, scan, with_alpha(white, locked ? 40 : 90));
  c.rect(0, 0, kPreviewW, kPreviewH, locked ? hex(0x5a6478) : cyan);
  c.rect(1, 1, kPreviewW - 2, kPreviewH - 2, dark);
  // A counts from 0 and the label from 1, so area 0 reads AREA 1. There is room for a single
  // digit, which limits A to 8.
  const char label[7] = {'A', 'R', 'E', 'A', ' ', static_cast<char>('1' + A), 0};
  letter(c, label, kPreviewW / 2, kPreviewH - 24, 2, white, locked ? hex(0x8890a0) : cyan);
  if (locked) padlock(c, kPreviewW / 2, kPreviewH / 2 - 10, 3);
}

constexpr int kIconSize = 32;
// Looked up by the numeric value of hero_paint::hero, so the colours must follow the order of that
// enum and cover each hero registered below.
constexpr std::array kIconRims{hex(0xe84a8a), hex(0x3ee8ff), hex(0x9a7cff), hex(0xff8a3a), hex(0x6ad06a)};

// The hero's head and shoulders on a round badge of its colour; frames 1 and 2 glow, frame 3 is
// the locked look (dark, padlocked), frame 4 the rest look again.
template <hero_paint::hero H>
void paint_hero_icon(canvas& c, int frame) {
  const auto i = static_cast<std::size_t>(H);
  const bool locked = frame == 3;
  // The badge borrows disc's frames: 1 and 2 both use its glowing frame 2, the rest use 0, and its
  // pressed frame 1 is never asked for.
  disc(c, locked ? 0 : (frame == 1 || frame == 2 ? 2 : 0), locked ? hex(0x505868) : kIconRims[i]);
  // Painted once per hero and reused by the five frames, which differ only in the disc, the
  // greying and the padlock.
  static const canvas pose = [] {
    canvas p(hero_paint::pose_w, hero_paint::pose_h);
    hero_paint::paint_pose<H, hero_paint::pose::stand>(p, 0);
    return p;
  }();
  // The upper body: the pose's top 30 rows, centred on the badge.
  canvas bust(kIconSize, kIconSize);
  // Takes 28 rows of the pose, 6 to 33, and sets them on rows 3 to 30 of the badge. The column
  // offset cuts the middle 32 columns out of the pose's width.
  for (int y = 0; y < kIconSize - 4; ++y)
    for (int x = 0; x < kIconSize; ++x) {
      rgba p = pose.get(x + (hero_paint::pose_w - kIconSize) / 2, y + 6);
      if (p.a == 0) continue;
      if (locked) {
        const auto grey = static_cast<std::uint8_t>((p.r + p.g + p.b) / 8);
        p = {grey, grey, grey, p.a};
      }
      bust.set(x, y + 3, p);
    }
  c.blit(bust, 0, 0);
  if (locked) padlock(c, kIconSize / 2, kIconSize / 2, 1);
}

// ---- tutorial -----------------------------------------------------------------------------------

constexpr int kTutW = 440, kTutH = 160;
void paint_tut_bottom(canvas& c, int) {
  panel(c, 0, 0, kTutW, kTutH, steel, 225);
  c.hline(8, kTutW - 9, 38, hex(0x3b6fb0));
}

// One icon per page, on a disc: the page's idea in one shape.
constexpr int kTutIcon = 64, kTutPages = 11;
// The shape is drawn in white on its own canvas, then shaded, outlined and laid over the disc in
// one go. Kept apart like this, the shading and outline follow the shape's edges and not the
// disc's.
void paint_tut_icon(canvas& c, int frame) {
  disc(c, 0, cyan);
  canvas icon(c.w(), c.h());
  const double cx = c.w() / 2.0, cy = c.h() / 2.0;
  auto poly = [&](std::initializer_list<vec2> pts) {
    const std::vector<vec2> v(pts);
    icon.fill_polygon(v, white);
  };
  // Frame numbers are page numbers from 0, so moving a case moves its icon to another page; frame
  // 10, the last, is drawn by default.
  switch (frame) {
    case 0:  // move: left and right arrows
      poly({{cx - 22, cy}, {cx - 10, cy - 10}, {cx - 10, cy + 10}});
      poly({{cx + 22, cy}, {cx + 10, cy - 10}, {cx + 10, cy + 10}});
      icon.fill_rect(static_cast<int>(cx) - 10, static_cast<int>(cy) - 3, 20, 6, white);
      break;
    case 1:  // attack: crosshair
      icon.circle(static_cast<int>(cx), static_cast<int>(cy), 14, white);
      icon.circle(static_cast<int>(cx), static_cast<int>(cy), 13, white);
      icon.fill_rect(static_cast<int>(cx) - 1, static_cast<int>(cy) - 20, 3, 40, white);
      icon.fill_rect(static_cast<int>(cx) - 20, static_cast<int>(cy) - 1, 40, 3, white);
      break;
    case 2:  // jump: up chevrons
      poly({{cx - 16, cy - 2}, {cx, cy - 18}, {cx + 16, cy - 2}, {cx + 10, cy + 4}, {cx, cy - 6}, {cx - 10, cy + 4}});
      poly({{cx - 16, cy + 12}, {cx, cy - 4}, {cx + 16, cy + 12}, {cx + 10, cy + 18}, {cx, cy + 8}, {cx - 10, cy + 18}});
      break;
    case 3:  // duck: down arrow onto a floor
      poly({{cx, cy + 12}, {cx - 14, cy - 2}, {cx + 14, cy - 2}});
      icon.fill_rect(static_cast<int>(cx) - 4, static_cast<int>(cy) - 18, 8, 16, white);
      icon.fill_rect(static_cast<int>(cx) - 20, static_cast<int>(cy) + 16, 40, 4, white);
      break;
    case 4: {  // special: a star
      std::vector<vec2> star;
      for (int k = 0; k < 10; ++k) {
        // Ten corners 36 degrees apart, alternately 21 and 9 from the centre, give five points; k
        // = 0 lies straight up.
        const double a = (36.0 * k - 90) * 3.14159265 / 180, r = k % 2 ? 9 : 21;
        star.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
      }
      icon.fill_polygon(star, white);
      break;
    }
    case 5:  // turret: a gun on a tripod
      icon.fill_rect(static_cast<int>(cx) - 10, static_cast<int>(cy) - 8, 20, 12, white);
      icon.fill_rect(static_cast<int>(cx) + 8, static_cast<int>(cy) - 5, 14, 5, white);
      for (int k = -1; k <= 1; ++k) icon.line(static_cast<int>(cx), static_cast<int>(cy) + 4,
                                               static_cast<int>(cx) + k * 14, static_cast<int>(cy) + 20, white);
      break;
    case 6:  // switch: two arrows chasing round
      icon.circle(static_cast<int>(cx), static_cast<int>(cy), 15, white);
      icon.circle(static_cast<int>(cx), static_cast<int>(cy), 14, white);
      poly({{cx + 15, cy - 8}, {cx + 8, cy + 2}, {cx + 22, cy + 2}});
      poly({{cx - 15, cy + 8}, {cx - 8, cy - 2}, {cx - 22, cy - 2}});
      break;
    case 7:  // battery
      icon.fill_rect(static_cast<int>(cx) - 12, static_cast<int>(cy) - 18, 24, 38, white);
      icon.fill_rect(static_cast<int>(cx) - 5, static_cast<int>(cy) - 22, 10, 4, white);
      // The window is cut by writing transparent pixels. Blending a transparent colour would leave
      // the white as it was, so the ink is switched to replace for this one rect and back again
      // for what follows.
      icon.set_ink(ink::replace);
      icon.fill_rect(static_cast<int>(cx) - 8, static_cast<int>(cy) - 14, 16, 10, transparent);
      icon.set_ink(ink::blend);
      break;
    case 8:  // items: a heart
      icon.fill_circle(static_cast<int>(cx) - 7, static_cast<int>(cy) - 5, 8, white);
      icon.fill_circle(static_cast<int>(cx) + 7, static_cast<int>(cy) - 5, 8, white);
      poly({{cx - 15, cy - 2}, {cx + 15, cy - 2}, {cx, cy + 18}});
      break;
    case 9:  // reactor: an atom
      for (int k = 0; k < 2; ++k) {
        icon.ellipse(static_cast<int>(cx), static_cast<int>(cy), 20 - k, 8 - k, white);
        icon.ellipse(static_cast<int>(cx), static_cast<int>(cy), 8 - k, 20 - k, white);
      }
      icon.fill_circle(static_cast<int>(cx), static_cast<int>(cy), 5, white);
      break;
    default:  // goal: a flag
      icon.fill_rect(static_cast<int>(cx) - 12, static_cast<int>(cy) - 20, 4, 40, white);
      poly({{cx - 8, cy - 20}, {cx + 18, cy - 12}, {cx - 8, cy - 2}});
      break;
  }
  icon.light_edges(white, hex(0x9fb2d0));
  icon.outline(dark);
  c.blit(icon, 0, 0);
}

constexpr int kTutPicW = 230, kTutPicH = 92;

struct item_mark {
  std::string_view label;
  rgba colour;
};
constexpr std::array kItems{item_mark{"HP", hex(0xe84a5a)}, item_mark{"EN", hex(0x3ee8ff)},
                            item_mark{"SPD", hex(0x3fd67a)}, item_mark{"BAT", hex(0xffe14a)},
                            item_mark{"CR", hex(0xffa43a)}};

void paint_tut_items(canvas& c, int) {
  panel(c, 0, 0, kTutPicW, kTutPicH, amber, 200);
  for (std::size_t i = 0; i < kItems.size(); ++i) {
    // The five centres run from 26 to 202; with a glow radius of 18 the last one ends at 220,
    // inside the 230-pixel panel.
    const int cx = 26 + static_cast<int>(i) * 44;
    // Painted from the back: the glow, the disc over its middle, a lighter spot up and to the
    // left, then the dark ring, which must follow the disc whose edge it covers.
    glow(c, cx, 38, 18, kItems[i].colour, 0.6);
    c.fill_circle(cx, 38, 12, kItems[i].colour);
    c.fill_circle(cx - 3, 34, 4, mix(kItems[i].colour, white, 0.6));
    c.circle(cx, 38, 12, dark);
    letter(c, kItems[i].label, cx, 62, 1, white, mix(white, kItems[i].colour, 0.5));
  }
}

// The goal: the reactor in the middle, foes coming from both sides, five wave marks under it.
void paint_tut_goal(canvas& c, int) {
  panel(c, 0, 0, kTutPicW, kTutPicH, red, 200);
  // The engine picture is looked up and painted when this picture is painted, not when it is
  // registered. Its 48 pixels are centred by starting 24 left of the middle.
  canvas reactor(48, 64);
  catalog().paint(pic("engine"), 0, reactor);
  c.blit(reactor, kTutPicW / 2 - 24, 8);
  for (int side : {-1, 1})
    for (int k = 0; k < 3; ++k) {
      // Mirrored about the centre column 115: the right side stands at 165, 185 and 205, the left
      // at 65, 45 and 25.
      const int x = kTutPicW / 2 + side * (50 + k * 20);
      c.fill_rect(x - 5, 40, 10, 14, red);
      c.fill_rect(x - 3, 36, 6, 5, hex(0xff9aa0));
      c.rect(x - 5, 40, 10, 14, dark);
    }
  // Five marks 12 wide in steps of 20 span 4 * 20 + 12 = 92, so starting 46 left of the middle
  // centres them.
  for (int k = 0; k < 5; ++k) c.fill_rect(kTutPicW / 2 - 46 + k * 20, 76, 12, 6, cyan);
}

// ---- community banners ----------------------------------------------------------------------------

constexpr int kBannerW = 200, kBannerH = 64;
void paint_banner_a(canvas& c, int) {
  c.gradient_v(0, 0, kBannerW, kBannerH, hex(0x1e4fa0), hex(0x0a1830), 5);
  // Each triangle is 48 wide at the foot and they start 40 apart, so neighbours overlap by 8 and
  // the ridge has no gap at the bottom.
  for (int k = 0; k < 6; ++k) c.fill_polygon(std::array<vec2, 3>{vec2{k * 40.0, 64}, vec2{k * 40.0 + 24, 30}, vec2{k * 40.0 + 48, 64}}, hex(0x14284a));
  glow(c, 160, 18, 18, hex(0xffd060), 0.8);
  letter(c, "SKYFORGE", kBannerW / 2, 14, 3, white, hex(0xffd060));
  letter(c, "PLAY NOW", kBannerW / 2, 44, 1, hex(0xffd060), amber);
  c.rect(0, 0, kBannerW, kBannerH, dark);
}

void paint_banner_b(canvas& c, int) {
  c.gradient_v(0, 0, kBannerW, kBannerH, hex(0x0a6a70), hex(0x032428), 5);
  for (int x = 0; x < kBannerW; ++x) {
    // The sine moves the water's top a few rows either side of 46, one wave in about 70 columns.
    // Each column is then filled from there to the bottom, so its height has to be kBannerH - y.
    const int y = 46 + static_cast<int>(4 * std::sin(x * 0.09));
    c.fill_rect(x, y, 1, kBannerH - y, hex(0x0a4a58));
  }
  letter(c, "TIDEWRIGHT", kBannerW / 2, 14, 3, white, hex(0x7af0e0));
  letter(c, "PLAY NOW", kBannerW / 2, 44, 1, hex(0x7af0e0), green);
  c.rect(0, 0, kBannerW, kBannerH, dark);
}

// A bright two-note blip: a weapon dropped into the loadout, or refused by a full one.
sound_recipe select_w() {
  // Fields not set here keep the defaults of sound_recipe.
  sound_recipe r;
  r.wave = waveform::square;
  r.duty = 0.5;
  r.frequency = 880;
  r.slide = 660;
  r.attack = 0.002;
  r.decay = 0.05;
  r.sustain = 0.35;
  r.duration = 0.08;
  r.release = 0.04;
  r.volume = 0.3;
  return r;
}

}  // namespace

// Puts each picture into the registry under its name, with its size, painter and, where it has
// several, its frame count. Many painters draw with the same constants given here as w and h
// rather than asking the canvas, so the two must change together. Where ox and oy are given they
// are half the size, the picture's middle.
void add_menu_screen_art(registry& r) {
  r.picture({.name = "sp_logo_studio", .w = kScreenW, .h = kScreenH, .paint = paint_logo_studio});
  r.picture({.name = "sp_logo_sponsor", .w = kScreenW, .h = kScreenH, .paint = paint_logo_sponsor});
  r.picture({.name = "sp_logo_second", .w = kScreenW, .h = kScreenH, .paint = paint_logo_second});
  r.picture({.name = "sp_kelvane", .w = kNameW, .h = kNameH, .ox = kNameW / 2.0, .oy = kNameH / 2.0,
             .paint = paint_kelvane});
  r.picture({.name = "sp_score_board", .w = kBoardW, .h = kBoardH, .paint = paint_board});
  // Same order as preview_names: the loop pairs them by index, so paint_preview<0>, which writes
  // AREA 1, goes with sp_preview_area1. The loop counts names, so there must be a painter for each
  // of them.
  constexpr paint_fn previews[] = {paint_preview<0>, paint_preview<1>, paint_preview<2>, paint_preview<3>,
                                   paint_preview<4>};
  constexpr std::array<std::string_view, 5> preview_names{"sp_preview_area1", "sp_preview_area2", "sp_preview_area3",
                                                          "sp_preview_area4", "sp_preview_area5"};
  for (std::size_t a = 0; a < preview_names.size(); ++a)
    r.picture({.name = preview_names[a], .w = kPreviewW, .h = kPreviewH, .ox = kPreviewW / 2.0,
               .oy = kPreviewH / 2.0, .frames = 6, .paint = previews[a]});
  using hero_paint::hero;
  // Name and painter sit in one row, so they can't slip out of step. The last name is spelt nick
  // while its enumerator is nic; the string is what gets registered.
  struct icon_row {
    std::string_view name;
    paint_fn paint;
  };
  constexpr std::array icons{icon_row{"sp_choose_elita", paint_hero_icon<hero::elita>},
                             icon_row{"sp_choose_zeta", paint_hero_icon<hero::zeta>},
                             icon_row{"sp_choose_neva", paint_hero_icon<hero::neva>},
                             icon_row{"sp_choose_oni", paint_hero_icon<hero::oni>},
                             icon_row{"sp_choose_nick", paint_hero_icon<hero::nic>}};
  for (const auto& [name, paint] : icons)
    r.picture({.name = name, .w = kIconSize, .h = kIconSize, .frames = 5, .paint = paint});
  r.picture({.name = "sp_tut_bottom", .w = kTutW, .h = kTutH, .paint = paint_tut_bottom});
  // kTutPages has to match the switch in paint_tut_icon: ten numbered cases and the default make
  // 11.
  r.picture({.name = "sp_tut_icons", .w = kTutIcon, .h = kTutIcon, .ox = kTutIcon / 2.0, .oy = kTutIcon / 2.0,
             .frames = kTutPages, .paint = paint_tut_icon});
  r.picture({.name = "sp_tut_items", .w = kTutPicW, .h = kTutPicH, .paint = paint_tut_items});
  r.picture({.name = "sp_tut_goal", .w = kTutPicW, .h = kTutPicH, .paint = paint_tut_goal});
  r.picture({.name = "sp_banner_a", .w = kBannerW, .h = kBannerH, .ox = kBannerW / 2.0, .oy = kBannerH / 2.0,
             .paint = paint_banner_a});
  r.picture({.name = "sp_banner_b", .w = kBannerW, .h = kBannerH, .ox = kBannerW / 2.0, .oy = kBannerH / 2.0,
             .paint = paint_banner_b});
  r.sound("snd_select_w", select_w());
}

}  // namespace art
