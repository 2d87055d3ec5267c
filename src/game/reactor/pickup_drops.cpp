#include "game/reactor/pickup_drops.hpp"

#include <algorithm>

#include "engine/type_rows.hpp"
#include "game/core/rules.hpp"
#include "game/heroes/hero.hpp"
#include "game/reactor/bar.hpp"
#include "game/reactor/engine.hpp"

namespace game {
namespace {
constexpr int kHealthMin = 2, kHealthMax = 5;
constexpr int kEnergyMin = 11, kEnergyMax = 19;
constexpr double kEnergyCap = 100;  // only the energy cell goes beyond it
constexpr int kBoostFrames = 200;
constexpr int kSupply = 5 * eng::kFrameRate;
constexpr double kCoinCredits = 3;

long long draw(pickup& self, int lo, int hi) { return self.w().random().irandom(lo, hi); }
}  // namespace

namespace drops {

void health(pickup& self, eng::instance&) {
  GameState& s = self.gs();
  s.health = std::min<double>(s.health + static_cast<double>(draw(self, kHealthMin, kHealthMax)), kFullHealth);
}

// Cut back to 100 even from above it, where a cell had left it.
void weapon(pickup& self, eng::instance&) {
  const auto gain = static_cast<double>(draw(self, kEnergyMin, kEnergyMax));
  self.w().each_of<bar>([gain](bar& b) { b.energy_weapon = std::min<double>(b.energy_weapon + gain, kEnergyCap); });
}

// A boost already running is not extended.
void speed(pickup&, eng::instance& hero) {
  auto& h = static_cast<heroes::hero&>(hero);
  if (h.speed_up == 0) h.speed_up = kBoostFrames;
}

void supply(pickup& self, eng::instance&) { charge_battery(self.w(), kSupply); }

void coin(pickup& self, eng::instance&) { self.gs().money += kCoinCredits; }

}  // namespace drops

int pickup_type(drop d) { return eng::row_type<pickup_of>(kPickups, static_cast<std::size_t>(d)); }

}  // namespace game
