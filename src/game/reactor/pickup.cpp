/*
 * Runs a pickup from its table row: creation copies the row's lifetime and animation speed, each
 * step counts the lifetime down and then moves a flying pickup, and a collision applies the row's
 * effect before the pickup destroys itself.
 */
#include "game/reactor/pickup.hpp"

#include <cmath>

#include "art/registry.hpp"
#include "game/core/sfx.hpp"

namespace game {
namespace {
constexpr double kScore = 5;
// A coin closes in 7 pixels a frame on each axis where the hero is more than 8 away.
constexpr double kFlyStep = 7, kFlyNear = 8;

double toward(double from, double to) {
  // The rest distance exceeds the step, so a coin cannot overshoot: from 0 toward 9 it moves to 7
  // and stays.
  if (std::abs(to - from) <= kFlyNear) return from;
  return from + (to > from ? kFlyStep : -kFlyStep);
}
}  // namespace

pickup_media find_media(const pickup_row& row) { return {art::pic(row.type), art::snd(row.sound)}; }

void pickup::on_create() {
  sprite_index = media_.look;
  image_speed = row_.image_speed;
  durate = row_.durate;
}

void pickup::on_step() {
  if (row_.gone_at_zero) {
    --durate;
    if (durate <= 0) return destroy();
  } else if (durate > 0) {
    --durate;
  } else {
    return destroy();
  }
  if (row_.flies) fly_to_hero();
}

void pickup::fly_to_hero() {
  const eng::instance* hero = w().get(gs().Hero);
  // With no hero the coin holds its place while its lifetime still runs down.
  if (!hero) return;
  x = toward(x, hero->x);
  y = toward(y, hero->y);
}

void pickup::on_collision(eng::instance& other, eng::kind) {
  row_.effect(*this, other);
  gs().score += kScore;
  play_sfx(w(), media_.sound, row_.priority);
  destroy();
}

}  // namespace game
