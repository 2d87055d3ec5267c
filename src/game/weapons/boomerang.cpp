/*
 * Flies a blade out on `duration`, then brakes it on `explosion` while the pull back to the hero
 * already acts.
 */
#include "game/weapons/boomerang.hpp"

#include <array>

#include "art/registry.hpp"
#include "game/heroes/hero.hpp"
#include "game/weapons/shot.hpp"

namespace game::weapons {
namespace {

constexpr double kOutward = 15;
constexpr int kBraking = 10;
constexpr double kBrakeY = 0.25, kBrakeX = 0.5;
constexpr double kBackDamage = 1;
// Elita's and Zeta's blades are their own; the others throw the third kind.
constexpr std::array<std::string_view, 5> kLooks{"sp_boom0", "sp_boom1", "sp_boom2", "sp_boom2", "sp_boom2"};

}  // namespace

eng::real brake(eng::real v, double by) { return v > 0 ? v - by : v + by; }

void bullet_boom_true::start(heroes::hero* /*h*/) {
  duration = kOutward;
  explosion = kBraking;
  static const auto looks = [] {
    std::array<eng::sprite_id, kLooks.size()> a{};
    for (std::size_t i = 0; i < a.size(); ++i) a[i] = art::pic(kLooks[i]);
    return a;
  }();
  // Creation has already set the row's picture, so a `tipo2` outside 0 to 4 keeps that one.
  const int who = gs().tipo2;
  if (who >= 0 && who < static_cast<int>(looks.size())) sprite_index = looks[static_cast<std::size_t>(who)];
}

void bullet_boom_true::on_step() {
  heroes::hero* h = current_hero(w());
  // With no hero nothing runs: counters, throttle and damage keep their last values.
  if (h == nullptr) return;
  if (duration > 0) {
    fly_out();
    return;
  }
  // Ten frames take a `vel` of 12 down to 7 and a `y_spread` of -7 to -4.5; the blade can be
  // caught during them too.
  if (explosion > 0) {
    --explosion;
    x += vel;
    y += y_spread;
    y_spread = brake(y_spread, kBrakeY);
    vel = brake(vel, kBrakeX);
  }
  come_back(h->x, h->y, kBackDamage);
}

}  // namespace game::weapons
