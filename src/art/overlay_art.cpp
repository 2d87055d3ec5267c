// The stage overlays: the timer's digits (pale, so a red tint reads red), the outcome banners
// (kill_all, perfect, survived, game over, stage cleared), the reward label, the credits badge
// and the refill badge. Every one sits on a dark panel, so it reads over a fight.
#include <array>
#include <cstdint>
#include <string>

#include "art/canvas.hpp"
#include "art/menu_kit.hpp"
#include "art/palette.hpp"
#include "art/registry.hpp"

namespace art {
namespace {

namespace mk = menu_kit;
constexpr rgba kGold = hex(0xffd04a);

// ---- the timer's digits ----------------------------------------------------------------------

constexpr int kDigitW = 12, kDigitH = 18;

void paint_digit(canvas& c, int frame) {
  const std::string d(1, static_cast<char>('0' + frame));
  mk::letter(c, d, kDigitW / 2, 2, 2, mk::white, hex(0xb8c4d4));
}

// ---- the banners ------------------------------------------------------------------------------

constexpr int kBannerW = 300, kBannerH = 40;

struct banner_row {
  const char* text;
  std::uint32_t colour;
};
// By frame: kill_all, perfect, survived, game over, stage cleared.
constexpr std::array<banner_row, 5> kBanners{{
    {"ALL ENEMIES DESTROYED", 0x3fd67a},
    {"PERFECT WAVE", 0xffd04a},
    {"WAVE SURVIVED", 0x3ee8ff},
    {"GAME OVER", 0xe8485a},
    {"STAGE CLEARED", 0xffd04a},
}};

void paint_banner(canvas& c, int frame) {
  const banner_row& b = kBanners[static_cast<std::size_t>(frame)];
  const rgba colour = hex(b.colour);
  mk::panel(c, 1, 1, kBannerW - 2, kBannerH - 2, colour, 215);
  // A bright rule under the top edge and over the bottom one, as on a caution sign.
  const ramp r = make_ramp(colour);
  c.hline(4, kBannerW - 5, 3, r[0]);
  c.hline(4, kBannerW - 5, kBannerH - 4, r[2]);
  mk::letter(c, b.text, kBannerW / 2, (kBannerH - 14) / 2, 2, mk::white, mix(mk::white, colour, 0.6));
  c.outline(mk::dark);
}

// ---- the badges -----------------------------------------------------------------------------

constexpr int kRewardW = 88, kRewardH = 22;

void paint_reward(canvas& c, int) {
  mk::panel(c, 1, 1, kRewardW - 2, kRewardH - 2, kGold, 200);
  mk::letter(c, "REWARD", kRewardW / 2, 5, 2, mk::white, kGold);
}

constexpr int kBadgeW = 96, kBadgeH = 30;
constexpr int kBadgeFrames = 6;

// The credits paid grow from wave to wave: frame f shows f + 1 coins beside "+CR" (one frame
// serves a perfect wave and the kill_all wave after it, so it shows the size, not the sum).
void paint_credits_plus(canvas& c, int frame) {
  mk::panel(c, 1, 1, kBadgeW - 2, kBadgeH - 2, kGold, 200);
  mk::letter(c, "+CR", 22, 8, 2, mk::white, kGold);
  const ramp gold = make_ramp(kGold);
  const int coins = frame + 1;
  for (int i = 0; i < coins; ++i) {
    const int x = 45 + i * 8, y = kBadgeH / 2;
    c.fill_circle(x, y, 4, gold[1]);
    c.circle(x, y, 4, gold[3]);
    c.set(x - 1, y - 2, gold[0]), c.set(x - 2, y - 1, gold[0]);
  }
  c.outline(mk::dark);
}

constexpr int kRefillW = 150, kRefillH = 26;

// A repair cross and what the wave gave back: 11 points of health, or all of it.
void paint_refill(canvas& c, int frame) {
  mk::panel(c, 1, 1, kRefillW - 2, kRefillH - 2, mk::green, 200);
  const ramp g = make_ramp(mk::green);
  c.fill_rect(10, 8, 12, 10, transparent);
  c.fill_rect(13, 6, 6, 14, g[0]);
  c.fill_rect(9, 10, 14, 6, g[0]);
  c.fill_rect(14, 7, 4, 12, mk::white);
  c.fill_rect(10, 11, 12, 4, mk::white);
  mk::letter(c, frame == 0 ? "HEALTH +11" : "HEALTH FULL", 86, 6, 2, mk::white, mk::green);
  c.outline(mk::dark);
}

}  // namespace

void add_overlay_art(registry& r) {
  r.picture({.name = "numbers", .w = kDigitW, .h = kDigitH, .frames = 10, .paint = paint_digit});
  r.picture({.name = "sp_endlevel1", .w = kBannerW, .h = kBannerH, .ox = kBannerW / 2.0, .oy = kBannerH / 2.0,
             .frames = static_cast<int>(kBanners.size()), .paint = paint_banner});
  r.picture({.name = "sp_reward", .w = kRewardW, .h = kRewardH, .ox = kRewardW / 2.0, .oy = kRewardH / 2.0,
             .paint = paint_reward});
  r.picture({.name = "sp_credits_plus", .w = kBadgeW, .h = kBadgeH, .ox = kBadgeW / 2.0, .oy = kBadgeH / 2.0,
             .frames = kBadgeFrames, .paint = paint_credits_plus});
  r.picture({.name = "sp_refill", .w = kRefillW, .h = kRefillH, .ox = kRefillW / 2.0, .oy = kRefillH / 2.0,
             .frames = 2, .paint = paint_refill});
}

}  // namespace art
