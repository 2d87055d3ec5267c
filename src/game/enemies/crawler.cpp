/*
 * Drives a tracked vehicle whose step runs in a fixed order: brace, move, carry the shield along,
 * then halt and fire if on the ground. The halt counter and the reload counter are independent, so
 * bracing does not delay a lob.
 */
#include "game/enemies/crawler.hpp"

#include "art/registry.hpp"
#include "game/core/depths.hpp"
#include "game/enemies/projectiles/enemy_shot.hpp"
#include "game/enemies/shields.hpp"

namespace game::enemies {
namespace {
constexpr int kReload = 30;        // frames between lobs
constexpr int kFirstLob = 70;
constexpr double kBraceStep = 0.5;  // off the halt counter a step
constexpr double kHaltReach = 145;
constexpr double kLobBack = 10, kLobUp = 5;  // px behind and above its origin
constexpr int kLobMin = 3, kLobMax = 6;      // px a frame
constexpr double kCrawlAnim = 0.3;
}  // namespace

void crawler::on_create() {
  sprite_index = art::pic("sp_crawler_walk");
  mask_index = outline();
  image_speed = kCrawlAnim;
  depth = kEnemyDepth;
  enemy::on_create();
  reload = kFirstLob;
  arm_shield(*this, "shield_crawler");
}

eng::sprite_id crawler::outline() const {
  static const eng::sprite_id still = art::pic("sp_crawler_block");
  return still;
}

void crawler::behave() {
  // Read before the decrement, so a remainder of 0.5 still holds it for this step.
  const bool standing = stato > 0;
  if (standing) stato -= kBraceStep;
  tracked_move(*this, standing);
  // Placed after the move and before the ground test, so the shield keeps up in the air too.
  place_shield(*this);
  if (!grounded) return;
  halt_near_reactor(kHaltReach);
  lob();
  static const eng::sprite_id walk = art::pic("sp_crawler_walk"), block = art::pic("sp_crawler_block");
  sprite_index = hsp != 0 ? walk : block;
}

void crawler::lob() {
  // Counts grounded steps only. From 30, thirty steps count down and the next one fires, so lobs
  // are 31 such steps apart.
  if (reload > 0) {
    --reload;
    return;
  }
  reload = kReload;
  // The negative offset and speed send the shell out behind it.
  fire_shot(*this, "bullet_crawler", -kLobBack, -kLobUp, -static_cast<double>(w().random().irandom(kLobMin, kLobMax)));
}

void crawler::own_fields(eng::field_visitor& v) {
  v.field("stato", stato);
  v.field("reload", reload);
}

}  // namespace game::enemies
