// The hero selection's pictures: each hero's weapon and turret icon sheets (the frame is the slot
// or the turret kind), the information panel, the screen's backdrop and the hero portraits.
#include "art/loadout_art.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "art/hero_poses.hpp"
#include "art/menu_kit.hpp"
#include "art/registry.hpp"

namespace art {
namespace loadout {
namespace {

using namespace menu_kit;

// Greys shared by the icons of every hero; only the accent colour passed in tells one hero's
// weapon from another's.
constexpr rgba metal = hex(0x9aa6b8), metal_dark = hex(0x566274), metal_lite = hex(0xd8e0ea);

// What a weapon looks like; the slot tables below choose one per hero and slot.
enum class look {
  // The order here carries no meaning, because paint_look switches on the names. That switch has
  // no default, so a look added without a case of its own leaves the icon blank.
  pistol, machinegun, cannon, gatling, fist, flank, flamer, rail, spread, thunder, cluster, ripper, napalm,
  ice, shuriken, saber, kusarigama, missile, burster, drill, mine, storm,
};

// Rows are heroes and columns are slots, so kLooks[3][4] is the kusarigama. The rows must keep the
// order of the colours in loadout::heroes, since paint_weapon uses one index for both. Slots 1, 2,
// 5 and 6 hold the same look in every row; the other four set the heroes apart.
constexpr std::array<std::array<look, 8>, 5> kLooks{{
    {look::pistol, look::machinegun, look::cannon, look::gatling, look::fist, look::flank, look::flamer, look::rail},
    {look::pistol, look::machinegun, look::cannon, look::spread, look::thunder, look::flank, look::flamer,
     look::cluster},
    {look::pistol, look::machinegun, look::cannon, look::ripper, look::napalm, look::flank, look::flamer, look::ice},
    {look::shuriken, look::machinegun, look::cannon, look::saber, look::kusarigama, look::flank, look::flamer,
     look::missile},
    {look::burster, look::machinegun, look::cannon, look::drill, look::mine, look::flank, look::flamer, look::storm},
}};

// Lets a shape be written as a braced list of points at the call; the copy lives just long enough
// for one fill.
void poly(canvas& c, std::initializer_list<vec2> pts, rgba colour) {
  const std::vector<vec2> v(pts);
  c.fill_polygon(v, colour);
}

// A gun's body with its grip: most weapons start from it.
void body(canvas& c, int x, int y, int w, int h, rgba accent) {
  // x and y are the housing's top left corner, and the grip hangs 7 rows below h, so a gun takes h
  // + 7 rows in all.
  c.fill_rect(x, y, w, h, metal);
  c.fill_rect(x, y, w, 2, metal_lite);
  c.fill_rect(x + 3, y + h, 5, 7, metal_dark);
  // The accent block keeps clear of the two highlight rows on top and of two rows below, so h has
  // to exceed 4 for it to show. With x = 10, y = 11, w = 16 and h = 7 it covers columns 20 to 23
  // and rows 13 to 15.
  c.fill_rect(x + w - 6, y + 2, 4, h - 4, accent);
}

// Draws the bare shape at fixed coordinates meant for a weapon_w by weapon_h canvas, with the
// guns' muzzles to the right. Later shapes cover earlier ones, so the order of the calls within a
// case matters. Edge light and outline are left to paint_weapon, which adds them once the whole
// shape stands.
void paint_look(canvas& c, look l, rgba accent) {
  switch (l) {
    case look::pistol:
      body(c, 10, 11, 16, 7, accent);
      c.fill_rect(26, 12, 6, 4, metal_dark);
      c.fill_circle(33, 14, 2, accent);
      break;
    case look::machinegun:
      body(c, 7, 11, 20, 7, accent);
      c.fill_rect(27, 13, 9, 3, metal_dark);
      c.fill_rect(14, 18, 4, 8, metal_dark);  // the magazine
      c.fill_rect(3, 12, 4, 5, metal_dark);
      break;
    case look::cannon:
      body(c, 6, 12, 16, 9, accent);
      c.fill_rect(22, 10, 14, 11, metal_dark);
      c.fill_rect(34, 9, 3, 13, metal);
      break;
    case look::gatling:
      body(c, 5, 11, 14, 9, accent);
      // Three barrels at rows 10, 14 and 18, the middle one lighter so that it seems nearest. The
      // two upright bands come afterwards because they have to cross over the barrels.
      for (int k = 0; k < 3; ++k) c.fill_rect(19, 10 + k * 4, 17, 2, k == 1 ? metal_lite : metal_dark);
      c.fill_rect(19, 9, 3, 13, metal);
      c.fill_rect(32, 9, 2, 13, metal);
      break;
    case look::fist:
      c.fill_rect(6, 12, 12, 8, metal_dark);
      c.fill_rect(18, 9, 12, 14, accent);
      for (int k = 0; k < 3; ++k) c.fill_rect(30, 10 + k * 4, 4, 3, metal_lite);
      poly(c, {{2, 12}, {6, 14}, {6, 18}, {2, 20}}, hex(0xffa43a));  // the rocket flame
      break;
    case look::flank:
      body(c, 6, 12, 16, 8, accent);
      c.fill_rect(22, 11, 14, 3, metal_dark);
      c.fill_rect(22, 17, 14, 3, metal_dark);
      poly(c, {{34, 8}, {38, 6}, {38, 9}}, metal_lite);
      poly(c, {{34, 22}, {38, 25}, {38, 22}}, metal_lite);
      break;
    case look::flamer:
      c.fill_rect(4, 8, 9, 16, hex(0xc83a2a));  // the tank
      c.fill_rect(4, 8, 9, 2, hex(0xff8a6a));
      body(c, 13, 13, 14, 6, accent);
      c.fill_rect(27, 14, 6, 4, metal_dark);
      poly(c, {{33, 13}, {39, 10}, {38, 16}, {39, 22}, {33, 19}}, hex(0xffa43a));
      break;
    case look::rail:
      body(c, 4, 13, 14, 7, accent);
      c.fill_rect(18, 11, 19, 3, metal_dark);
      c.fill_rect(18, 18, 19, 3, metal_dark);
      // The glowing bar fills rows 15 and 16, leaving one empty row between it and each rail.
      c.fill_rect(18, 15, 19, 2, hex(0x3ee8ff));
      break;
    case look::spread:
      body(c, 6, 12, 14, 8, accent);
      poly(c, {{20, 13}, {36, 6}, {37, 10}, {22, 16}}, metal_dark);
      c.fill_rect(20, 15, 17, 3, metal_dark);
      poly(c, {{20, 19}, {36, 26}, {37, 22}, {22, 17}}, metal_dark);
      break;
    case look::thunder:
      body(c, 5, 12, 14, 8, accent);
      // Coils 3 wide at a step of 4, so a column stays open between them; k = 0 and 2 are yellow,
      // 1 and 3 dark.
      for (int k = 0; k < 4; ++k) c.fill_rect(19 + k * 4, 10, 3, 12, k % 2 ? metal_dark : hex(0xffe14a));
      poly(c, {{35, 8}, {39, 14}, {36, 14}, {39, 22}, {33, 15}, {36, 15}}, hex(0xffe14a));
      break;
    case look::cluster:
      body(c, 4, 13, 12, 7, accent);
      c.fill_circle(22, 16, 7, metal_dark);
      c.fill_circle(22, 16, 3, accent);
      // The muzzle starts at column 28, inside the drum's right edge at 29, so the two join
      // without a gap.
      c.fill_rect(28, 12, 9, 8, metal);
      break;
    case look::ripper:
      body(c, 4, 13, 12, 7, accent);
      c.fill_rect(16, 15, 6, 3, metal_dark);
      // Eight teeth, one every 45 degrees, on a circle of radius 8 round (29, 16).
      for (int k = 0; k < 8; ++k) {
        const double a = k * 3.14159265 / 4;
        // Rounding keeps the ring even: 8 * cos(45°) is 5.66 and becomes 6, which puts tooth 1 at
        // (35, 22). Plain truncation would pull the diagonal teeth in to 5.
        c.fill_circle(29 + static_cast<int>(std::lround(8 * std::cos(a))),
                      16 + static_cast<int>(std::lround(8 * std::sin(a))), 2, metal_lite);
      }
      // The blade goes on after the teeth and hides their inner halves, so only the tips stick out
      // past its radius of 7.
      c.fill_circle(29, 16, 7, metal);
      c.fill_circle(29, 16, 2, metal_dark);
      break;
    case look::napalm:
      body(c, 5, 14, 12, 7, accent);
      c.fill_rect(10, 7, 8, 7, hex(0xc83a2a));
      c.fill_rect(17, 11, 18, 8, metal_dark);
      c.fill_rect(33, 10, 4, 10, metal);
      break;
    case look::ice:
      body(c, 4, 13, 14, 8, accent);
      c.fill_rect(18, 12, 10, 8, metal_dark);
      // The last point, (31, 16), lies inside the shape and cuts a notch into the back of the
      // shard.
      poly(c, {{28, 10}, {38, 16}, {28, 22}, {31, 16}}, hex(0xa8f0ff));
      poly(c, {{30, 6}, {33, 11}, {29, 11}}, hex(0xe8fcff));
      break;
    case look::shuriken:
      // Tips and inner corners alternate round the centre (20, 16): the tips lie 14 pixels out,
      // the corners 3 across and 3 down or up.
      poly(c, {{20, 2}, {23, 13}, {34, 16}, {23, 19}, {20, 30}, {17, 19}, {6, 16}, {17, 13}}, metal);
      c.fill_circle(20, 16, 3, metal_dark);
      c.fill_circle(20, 16, 1, accent);
      break;
    case look::saber:
      c.fill_rect(4, 14, 9, 5, metal_dark);
      c.fill_rect(12, 11, 3, 11, accent);
      poly(c, {{15, 14}, {35, 12}, {38, 15}, {15, 19}}, hex(0xff6a3a));
      // The pale core lies within the orange blade, so it has to be painted second.
      poly(c, {{15, 15}, {34, 13}, {36, 15}, {15, 17}}, hex(0xffe0a0));
      break;
    case look::kusarigama:
      // Links of radius 2 set 4 apart just touch, and each sits one pixel higher than the last,
      // from (6, 22) to (22, 18).
      for (int k = 0; k < 5; ++k) c.circle(6 + k * 4, 22 - k, 2, metal_dark);
      c.fill_rect(24, 12, 3, 12, hex(0x8a5a2a));
      poly(c, {{22, 10}, {36, 6}, {38, 9}, {27, 13}}, metal_lite);
      break;
    case look::missile:
      c.fill_rect(4, 10, 28, 10, metal_dark);
      c.fill_rect(4, 10, 28, 2, metal);
      c.fill_rect(12, 20, 5, 6, metal_dark);
      poly(c, {{30, 12}, {38, 15}, {30, 18}}, hex(0xe8485a));
      c.fill_rect(6, 12, 3, 6, accent);
      break;
    case look::burster:
      body(c, 6, 11, 16, 8, accent);
      for (int k = 0; k < 3; ++k) c.fill_rect(22, 10 + k * 4, 12, 2, metal_dark);
      break;
    case look::drill:
      body(c, 4, 12, 12, 8, accent);
      c.fill_rect(16, 11, 6, 10, metal_dark);
      poly(c, {{22, 10}, {38, 16}, {22, 22}}, hex(0xd8c060));
      // The grooves shorten with the cone: they span rows 11 to 21, then 12 to 20, then 13 to 19.
      for (int k = 0; k < 3; ++k) c.line(24 + k * 4, 11 + k, 26 + k * 4, 21 - k, hex(0x8a7a30));
      break;
    case look::mine:
      c.fill_ellipse(20, 19, 13, 7, metal_dark);
      // Two rows higher and one pixel smaller each way than the dark ellipse under it, which
      // leaves a dark rim showing below and gives the mine its thickness.
      c.fill_ellipse(20, 17, 12, 6, metal);
      c.fill_circle(20, 14, 3, hex(0xe8485a));
      for (int k = -1; k <= 1; ++k) c.fill_rect(19 + k * 8, 9, 2, 4, metal_dark);
      break;
    case look::storm:
      c.fill_rect(6, 7, 26, 18, metal_dark);
      // Nine tubes in a grid, at columns 12, 20 and 28 and rows 11, 16 and 21; the middle row
      // takes the hero's accent.
      for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k) c.fill_circle(12 + k * 8, 11 + r * 5, 2, r == 1 ? accent : hex(0xe8485a));
      c.fill_rect(14, 25, 6, 4, metal_dark);
      break;
  }
}

}  // namespace

// Draws the weapon on a canvas of its own, finishes it there and lays it in the middle of c.
// Whatever c already holds, such as the tile, stays out of the edge light and the outline.
void paint_weapon(canvas& c, int hero, int slot) {
  // Clamped while still signed, because a negative number turned into size_t would become a huge
  // index. Out of range values take the nearest entry: hero 7 draws as hero 4, slot -1 as slot 0.
  const auto h = static_cast<std::size_t>(std::clamp(hero, 0, 4));
  const auto s = static_cast<std::size_t>(std::clamp(slot, 0, 7));
  canvas gun(weapon_w, weapon_h);
  paint_look(gun, kLooks[h][s], heroes[h]);
  // The light comes before the outline, since an outline drawn first would itself be the edge of
  // the shape.
  gun.light_edges(white, hex(0x6a7890));
  gun.outline(dark);
  // Centred on any larger canvas: on one of 60 by 40 the weapon lands at (10, 4), on its own size
  // at (0, 0).
  c.blit(gun, (c.w() - weapon_w) / 2, (c.h() - weapon_h) / 2);
}

// Works like paint_weapon, on its own canvas, but does not clamp: kinds 0 to 6 have a case each,
// and 7 or any other number gets the default gun.
void paint_turret(canvas& c, int kind) {
  canvas t(turret_w, turret_h);
  const int cx = turret_w / 2;
  // The tripod and the housing every turret shares, then the gun of its kind.
  t.line(cx, 16, cx - 9, 23, metal_dark);
  // The legs end on row 23, the last row of the canvas, so the tripod stands on its lower edge.
  t.line(cx, 16, cx + 9, 23, metal_dark);
  t.fill_rect(cx - 1, 14, 3, 9, metal_dark);
  // Painted after the legs and the post because it hides the joint at row 16 where they meet.
  t.fill_ellipse(cx - 2, 11, 8, 6, metal);
  t.fill_rect(cx - 9, 6, 10, 2, metal_lite);
  // Each gun begins 3 or 4 pixels right of cx, within the housing, whose right edge reaches cx +
  // 6. Moving one further out would leave it floating.
  switch (kind) {
    case 0: t.fill_rect(cx + 4, 9, 10, 3, metal_dark); break;
    case 1:
      for (int k = -1; k <= 1; ++k) t.fill_rect(cx + 4, 10 + k * 3, 10, 2, metal_dark);
      break;
    case 2: t.fill_rect(cx + 4, 7, 13, 7, metal_dark); break;
    case 3:
      t.fill_rect(cx + 3, 5, 12, 8, metal_dark);
      poly(t, {{cx + 15.0, 6}, {cx + 19.0, 9}, {cx + 15.0, 12}}, hex(0xe8485a));
      break;
    case 4:
      for (int k = 0; k < 3; ++k) t.fill_rect(cx + 4, 7 + k * 3, 14, 2, k == 1 ? metal_lite : metal_dark);
      break;
    case 5:
      t.fill_rect(cx + 4, 8, 15, 2, metal_dark);
      t.fill_rect(cx + 4, 12, 15, 2, metal_dark);
      // Fills rows 10 and 11, exactly the gap between the two rails.
      t.fill_rect(cx + 4, 10, 15, 2, hex(0x3ee8ff));
      break;
    case 6:
      t.fill_circle(cx + 10, 10, 6, metal_lite);
      t.fill_circle(cx + 10, 10, 2, metal_dark);
      break;
    default:
      t.fill_rect(cx + 4, 9, 9, 3, metal_dark);
      // The rear barrel covers columns 4 to 11 and the housing starts at 10, so they overlap and
      // read as one piece.
      t.fill_rect(cx - 16, 9, 8, 3, metal_dark);  // two-way fire
      break;
  }
  t.light_edges(white, hex(0x6a7890));
  t.outline(dark);
  c.blit(t, (c.w() - turret_w) / 2, (c.h() - turret_h) / 2);
}

}  // namespace loadout

namespace {

using namespace menu_kit;

// A tile of the hero's colour under every icon, so the grid reads as buttons.
void tile(canvas& c, rgba colour) {
  // One pixel is left free on each side for the border drawn next.
  c.fill_rect(1, 1, c.w() - 2, c.h() - 2, hex(0x141c30, 230));
  c.rect(0, 0, c.w(), c.h(), mix(colour, dark, 0.35));
  c.hline(1, c.w() - 2, 1, with_alpha(colour, 120));
}

// A paint function is handed only the canvas and the frame, so the hero is fixed as a template
// argument and every hero gets a function of its own. The frame is the weapon slot.
template <int H>
void paint_weapon_sheet(canvas& c, int frame) {
  tile(c, loadout::heroes[H]);
  // The tile has to come first, as the icon is laid over it.
  loadout::paint_weapon(c, H, frame);
}

// The same scheme for turrets, with the frame as the turret kind; frame 7 reaches the default gun
// in paint_turret.
template <int H>
void paint_turret_sheet(canvas& c, int frame) {
  tile(c, loadout::heroes[H]);
  loadout::paint_turret(c, frame);
}

constexpr int kInfoW = 196, kInfoH = 104;
void paint_info(canvas& c, int) {
  panel(c, 0, 0, kInfoW, kInfoH, cyan, 235);
  // Ends at kInfoW - 7 = 189, which leaves 6 pixels free on the right, as on the left.
  c.hline(6, kInfoW - 7, 6, with_alpha(cyan, 120));
}

constexpr int kScreenW = 480, kScreenH = 320;

// Labelled bays for the strip, the chosen turret and the two grids.
void paint_select_back(canvas& c, int) {
  // Painted from back to front: gradient, grid lines, bays, then the frames inside the bays. A
  // panel moved after its frames would cover them.
  c.gradient_v(0, 0, kScreenW, kScreenH, hex(0x0c1428), hex(0x03050c), 8);
  for (int x = 0; x < kScreenW; x += 24) c.fill_rect(x, 0, 1, kScreenH, hex(0x16223c));
  for (int y = 0; y < kScreenH; y += 24) c.fill_rect(0, y, kScreenW, 1, hex(0x16223c));
  panel(c, 24, 64, 240, 46, amber, 200);  // strip and chosen turret
  // The frames are 44 by 36, a weapon icon with 2 pixels to spare all round. Their left edges come
  // out at 30, 86 and 143: the step is 56, and the third is moved one pixel right.
  for (int e = 0; e < 3; ++e) c.rect(52 - 22 + (e == 2 ? 1 : 0) + e * 56, 70, 44, 36, hex(0x6a5020));
  // Sized the same way for a turret, 40 by 24 plus 2 pixels all round, and centred on row 88 like
  // the three weapon frames.
  c.rect(228 - 22, 74, 44, 28, hex(0x6a5020));
  panel(c, 24, 118, 232, 98, steel, 170);   // weapons
  panel(c, 24, 220, 232, 72, green, 170);   // turrets
  letter(c, "LOADOUT", 144, 56, 1, hex(0xffe0a0), amber);
  panel(c, 272, 104, 200, 200, violet, 120);  // the portrait's bay, where the panel opens too
}

constexpr int kPortraitW = 144, kPortraitH = 150, kPortraitScale = 3;
// Paints the standing pose at its natural size on a small canvas, then copies it as blocks of s by
// s pixels, which keeps the edges hard.
template <hero_paint::hero H>
void portrait(canvas& c) {
  canvas pose(hero_paint::pose_w, hero_paint::pose_h);
  hero_paint::paint_pose<H, hero_paint::pose::stand>(pose, 0);
  // Three times the size, pixel for pixel, standing on the bay's floor.
  constexpr int s = kPortraitScale;
  // ox centres the figure; oy puts the pose's last row on the portrait's last row, however tall
  // the pose is.
  const int ox = (kPortraitW - s * hero_paint::pose_w) / 2, oy = kPortraitH - s * hero_paint::pose_h;
  for (int y = 0; y < hero_paint::pose_h; ++y)
    for (int x = 0; x < hero_paint::pose_w; ++x) {
      const rgba p = pose.get(x, y);
      // Empty pixels are skipped, so the shadow already on c stays visible round the feet.
      if (p.a) c.fill_rect(ox + s * x, oy + s * y, s, s, p);
    }
}

// The hero is a template argument and must be known at compile time, so the switch turns the frame
// number into one. The order matches loadout::heroes, and a frame past 3 shows Nick.
void paint_char_sel(canvas& c, int frame) {
  using hero_paint::hero;
  // The shadow goes down before the figure, which then stands on top of it.
  c.fill_ellipse(kPortraitW / 2, kPortraitH - 4, 36, 5, hex(0x000000, 120));
  switch (frame) {
    case 0: portrait<hero::elita>(c); break;
    case 1: portrait<hero::zeta>(c); break;
    case 2: portrait<hero::neva>(c); break;
    case 3: portrait<hero::oni>(c); break;
    default: portrait<hero::nic>(c); break;
  }
}

}  // namespace

void add_loadout_art(registry& r) {
  using loadout::turret_h, loadout::turret_w, loadout::weapon_h, loadout::weapon_w;
  // These names and the three arrays below are read with the same index h, so all four must keep
  // the hero order of kLooks and loadout::heroes. A swap in one of them would compile and show the
  // wrong hero's icons.
  constexpr std::array<std::string_view, 5> weapons{"sp_wep_elika_sel", "sp_wep_zeta_sel", "sp_wep_neva_sel",
                                                     "sp_wep_oni_sel", "sp_wep_nick_sel"};
  constexpr std::array<std::string_view, 5> turrets{"sp_turret_elika_sel", "sp_turret_zeta_sel", "sp_turret_neva_sel",
                                                     "sp_turret_oni_sel", "sp_turret_nick_sel"};
  constexpr paint_fn weapon_paint[] = {paint_weapon_sheet<0>, paint_weapon_sheet<1>, paint_weapon_sheet<2>,
                                       paint_weapon_sheet<3>, paint_weapon_sheet<4>};
  constexpr paint_fn turret_paint[] = {paint_turret_sheet<0>, paint_turret_sheet<1>, paint_turret_sheet<2>,
                                       paint_turret_sheet<3>, paint_turret_sheet<4>};
  for (std::size_t h = 0; h < weapons.size(); ++h) {
    // Eight frames, one for each column of kLooks, with the origin in the middle.
    r.picture({.name = weapons[h], .w = weapon_w, .h = weapon_h, .ox = weapon_w / 2.0, .oy = weapon_h / 2.0,
               .frames = 8, .paint = weapon_paint[h]});
    r.picture({.name = turrets[h], .w = turret_w, .h = turret_h, .ox = turret_w / 2.0, .oy = turret_h / 2.0,
               .frames = 8, .paint = turret_paint[h]});
  }
  // Its origin sits above its middle, so the text centred 10 px below the point sits in the middle.
  r.picture({.name = "sp_info", .w = kInfoW, .h = kInfoH, .ox = kInfoW / 2.0, .oy = kInfoH / 2.0 - 10,
             .paint = paint_info});
  r.picture({.name = "sp_select_back", .w = kScreenW, .h = kScreenH, .paint = paint_select_back});
  // Five frames, one for each hero in paint_char_sel.
  r.picture({.name = "sp_char_sel", .w = kPortraitW, .h = kPortraitH, .ox = kPortraitW / 2.0,
             .oy = kPortraitH / 2.0, .frames = 5, .paint = paint_char_sel});
}

}  // namespace art
