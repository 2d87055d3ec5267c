#include "game/reactor/energy_obj.hpp"

#include "art/registry.hpp"
#include "game/core/sfx.hpp"
#include "game/reactor/bar.hpp"
#include "game/reactor/engine.hpp"

namespace game {
namespace {
constexpr double kAnimSpeed = 0.3;
constexpr double kScore = 5;
constexpr int kBattery = 10 * eng::kFrameRate;
constexpr int kEnergyMin = 6, kEnergyMax = 10;
constexpr int kPickupPriority = 5;
}  // namespace

void energy_obj::on_create() {
  static const eng::sprite_id look = art::pic("energy_obj");
  sprite_index = look;
  image_speed = kAnimSpeed;
}

void energy_obj::on_step() {
  --durate;
  if (durate <= 0) destroy();
}

void energy_obj::on_collision(eng::instance&, eng::kind) {
  GameState& s = gs();
  s.score += kScore;
  charge_battery(w(), kBattery);
  const auto energy = static_cast<double>(w().random().irandom(kEnergyMin, kEnergyMax));
  w().each_of<bar>([energy](bar& b) { b.energy_weapon += energy; });
  static const eng::sound_id chime = art::snd("snd_pik4");
  play_sfx(w(), chime, kPickupPriority);
  destroy();
}

}  // namespace game
