#include "game/enemies/tank.hpp"

#include "art/registry.hpp"
#include "game/core/depths.hpp"
#include "game/enemies/projectiles/enemy_shot.hpp"

namespace game::enemies {
namespace {
constexpr int kReload = 70;            // frames from one shell to the next
constexpr int kFiringLook = 64;        // the firing pictures show while reload is at least this
constexpr double kBand = 25;           // px up or down within which a target draws fire
constexpr double kHaltReach = 125;     // px across the reactor
constexpr double kMuzzle = 10;         // px ahead of its origin
constexpr double kShellSpeed = 6;
constexpr double kTrackAnim = 0.4;

struct tank_look {
  std::string_view drive, drive_fire, stand, stand_fire;
};
constexpr tank_look kLook{.drive = "sp_tank_move", .drive_fire = "sp_tank_move_fire", .stand = "sp_tank_stand",
                          .stand_fire = "sp_tank_stand_fire"};
}  // namespace

void foe_tank::on_create() {
  sprite_index = art::pic(kLook.stand);
  mask_index = outline();
  image_speed = kTrackAnim;
  depth = kEnemyDepth;
  enemy::on_create();
  reload = kReload;
}

eng::sprite_id foe_tank::outline() const {
  static const eng::sprite_id still = art::pic(kLook.stand);
  return still;
}

void foe_tank::behave() {
  tracked_move(*this, false);
  if (!grounded) {
    static const eng::sprite_id stand = art::pic(kLook.stand);
    sprite_index = stand;
    return;
  }
  halt_near_reactor(kHaltReach);
  fire();
  show();
}

void foe_tank::fire() {
  if (reload > 0) {
    --reload;
    return;
  }
  const eng::instance* t = choose_target(*this);
  if (!t || !eng::fle(linear_distance(t->y, y), kBand)) return;  // searched again next frame
  reload = kReload;
  fire_shot(*this, "tank_bullet", kMuzzle, 0, kShellSpeed);
}

void foe_tank::show() {
  static const eng::sprite_id drive = art::pic(kLook.drive), drive_fire = art::pic(kLook.drive_fire),
                              stand = art::pic(kLook.stand), stand_fire = art::pic(kLook.stand_fire);
  const bool firing = reload >= kFiringLook;
  sprite_index = hsp == 0 ? (firing ? stand_fire : stand) : (firing ? drive_fire : drive);
}

}  // namespace game::enemies
