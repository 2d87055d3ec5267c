#include "game/reactor/energy_obj.hpp"

#include "game/reactor/bar.hpp"
#include "game/reactor/engine.hpp"

namespace game {
namespace {
constexpr int kBattery = 10 * eng::kFrameRate;
constexpr int kEnergyMin = 6, kEnergyMax = 10;
}  // namespace

// Weapon energy with no upper limit: the one pickup that can lift it above 100.
void charge_from_cell(pickup& self, eng::instance&) {
  charge_battery(self.w(), kBattery);
  const auto energy = static_cast<double>(self.w().random().irandom(kEnergyMin, kEnergyMax));
  self.w().each_of<bar>([energy](bar& b) { b.energy_weapon += energy; });
}

}  // namespace game
