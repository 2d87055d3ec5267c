#include "game/stage/overlay.hpp"

#include <cstddef>

#include "art/registry.hpp"
#include "game/core/fitting.hpp"
#include "game/core/game_state.hpp"

namespace game {
namespace {

constexpr int kSecond = eng::kFrameRate;
constexpr int kBannerUntil = 4 * kSecond;  // the outcome shows while the pause has more than this left
constexpr eng::rgb kRed{255, 0, 0};

// Area 1 places its timer by the interface rule and its survived banner a little higher; the
// other areas place the digits in raw device pixels, without the letterbox margin.
struct overlay_row {
  bool interface_timer;
  double timer_x0, timer_dx, timer_y;  // first place and step, in percent or in design pixels
  double survived_y, refill_y;         // divisors of the view height
};
inline constexpr std::array kOverlays{
    overlay_row{.interface_timer = true, .timer_x0 = 44, .timer_dx = 3, .timer_y = 3, .survived_y = 2.5, .refill_y = 1.6},
    overlay_row{.interface_timer = false, .timer_x0 = 206, .timer_dx = 12, .timer_y = 12, .survived_y = 2.3, .refill_y = 1.7},
    overlay_row{.interface_timer = false, .timer_x0 = 206, .timer_dx = 12, .timer_y = 12, .survived_y = 2.3, .refill_y = 1.7},
    overlay_row{.interface_timer = false, .timer_x0 = 206, .timer_dx = 12, .timer_y = 12, .survived_y = 2.3, .refill_y = 1.7},
    overlay_row{.interface_timer = false, .timer_x0 = 206, .timer_dx = 12, .timer_y = 12, .survived_y = 2.3, .refill_y = 1.7},
};
static_assert(kOverlays.size() == static_cast<std::size_t>(kAreaCount));

const overlay_row& overlay_of(const wave_generator& d) {
  const int a = d.row().area;
  return kOverlays[static_cast<std::size_t>(a >= 0 && a < kAreaCount ? a : 0)];
}

// sp_endlevel1's frames.
enum banner : int { kill_all_banner = 0, perfect_banner = 1, survived_banner = 2, game_over_banner = 3, cleared_banner = 4 };
// sp_refill's frames.
enum refill : int { refill_eleven = 0, refill_full = 1 };
// sp_credits_plus's frame for the pause after each wave, by outcome; the stage clear shows the last.
struct badge_row {
  int perfect, kill_all;
};
inline constexpr std::array<badge_row, kWaveCount> kCreditBadges{
    {{.perfect = 1, .kill_all = 0}, {.perfect = 2, .kill_all = 1}, {.perfect = 3, .kill_all = 2},
     {.perfect = 4, .kill_all = 3}, {.perfect = 5, .kill_all = 4}}};
constexpr int kClearedBadge = 5;

int phase_number(const wave_generator& d) { return static_cast<int>(d.stato); }
bool last_chance(int s) { return s >= 2 && s <= 14 && s % 3 == 2; }
bool between_waves(int s) { return s >= 3 && s <= 15 && s % 3 == 0; }

}  // namespace

timer_reading timer_value(const wave_generator& d) {
  const int s = phase_number(d);
  if (last_chance(s)) return {.frames = d.actual_time, .red = d.actual_time % 2 != 0};
  // The count-down and the pauses after waves 1 to 4 count infratimer; the pause after wave 5
  // and the closing keep the wave's last value.
  if (s == 0 || (between_waves(s) && s != static_cast<int>(stage_phase::pause5))) return {.frames = d.infratimer};
  return {.frames = d.actual_time};
}

std::array<int, kTimerPlaces> timer_digits(int frames) {
  std::array<int, kTimerPlaces> out{};
  out.fill(kNoDigit);
  const int s = frames / kSecond;
  int reach = 1000;
  for (int k = 0; k < kTimerPlaces; ++k, reach /= 10)
    if (s >= reach) out[static_cast<std::size_t>(k)] = (s / reach) % 10;
  return out;
}

void draw_stage_timer(const wave_generator& d) {
  static const eng::sprite_id numbers = art::pic("numbers");
  const GameState& g = d.gs();
  const overlay_row& o = overlay_of(d);
  const timer_reading t = timer_value(d);
  const std::array<int, kTimerPlaces> digits = timer_digits(t.frames);
  const double sc = gui_scale(g);
  for (int k = 0; k < kTimerPlaces; ++k) {
    const int digit = digits[static_cast<std::size_t>(k)];
    if (digit == kNoDigit) continue;
    const double place = o.timer_x0 + o.timer_dx * k;
    // Areas 2 to 5 add no margin: on a letterboxed device their digits may stand in it.
    const gui_pos p = o.interface_timer ? gui_point(g, place, o.timer_y) : gui_pos{place * g.wd, o.timer_y * g.ht};
    d.w().draw_in_margins(!o.interface_timer);
    d.w().draw_sprite(numbers, digit, p.x, p.y, sc, sc, 0, t.red ? kRed : eng::c_white);
    d.w().draw_in_margins(false);
  }
}

void draw_stage_banners(const wave_generator& d) {
  static const eng::sprite_id endlevel = art::pic("sp_endlevel1"), reward = art::pic("sp_reward"),
                              credits = art::pic("sp_credits_plus"), refill = art::pic("sp_refill");
  const GameState& g = d.gs();
  eng::world& w = d.w();
  const double vx = w.view().x, vy = w.view().y;
  const auto at = [&](eng::sprite_id pic, int frame, double dx, double dy) {
    w.draw_sprite(pic, frame, vx + g.standardx / dx * g.wd / g.scale, vy + g.standardy / dy * g.ht / g.scale);
  };
  if (g.health <= 0) {
    at(endlevel, game_over_banner, 2, 2);
    return;
  }
  const int s = phase_number(d);
  const bool closing = d.stato == stage_phase::closing;
  if (!(d.infratimer > kBannerUntil || closing)) return;
  if (closing) {
    at(endlevel, cleared_banner, 2, 2.5);
    at(reward, 0, 2.4, 2);
    at(credits, kClearedBadge, 1.6, 2);
    return;
  }
  if (!between_waves(s)) return;
  const badge_row& badge = kCreditBadges[static_cast<std::size_t>(s / 3 - 1)];
  if (d.perfect != 0) {
    at(endlevel, perfect_banner, 2, 2.5);
    at(reward, 0, 2.4, 2);
    at(credits, badge.perfect, 1.6, 2);
  } else if (d.kill_all != 0) {
    at(endlevel, kill_all_banner, 2, 2.5);
    at(reward, 0, 2.4, 2);
    at(credits, badge.kill_all, 1.6, 2);
    at(refill, refill_full, 2, 1.4);
  } else {
    const overlay_row& o = overlay_of(d);
    at(endlevel, survived_banner, 2, o.survived_y);
    at(refill, refill_eleven, 2, o.refill_y);
  }
}

void wave_generator::on_draw() { draw_stage_banners(*this); }
void wave_generator::on_draw_screen() { draw_stage_timer(*this); }

}  // namespace game
