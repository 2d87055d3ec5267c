#include "game/enemies/crawler.hpp"

#include "art/registry.hpp"
#include "game/enemies/by_name.hpp"
#include "game/weapons/attack.hpp"

namespace game::enemies {
namespace {
constexpr int kReload = 30;        // frames between lobs
constexpr int kFirstLob = 70;
constexpr eng::real kBrace = 6;    // halt counter a stopped shot sets...
constexpr double kBraceStep = 0.5; // ...and what each step takes off it: 12 frames
constexpr double kHaltReach = 145;
constexpr double kLobBack = 10, kLobUp = 5;  // px behind and above its origin
constexpr int kLobMin = 3, kLobMax = 6;      // px a frame
constexpr double kShieldAhead = 39;
constexpr double kCrawlAnim = 0.3;
constexpr int kEnemyDepth = -5;
}  // namespace

void crawler::on_create() {
  sprite_index = art::pic("sp_crawler_walk");
  mask_index = outline();
  image_speed = kCrawlAnim;
  depth = kEnemyDepth;
  enemy::on_create();
  reload = kFirstLob;
  auto* s = create<shield_crawler>(x, y);
  s->ref = self();
  shield = s->self();
}

eng::sprite_id crawler::outline() const {
  static const eng::sprite_id still = art::pic("sp_crawler_block");
  return still;
}

void crawler::brace() {
  if (stato == kBrace) return;
  image_index = 0;
  stato = kBrace;
}

void crawler::behave() {
  const bool standing = stato > 0;
  if (standing) stato -= kBraceStep;
  tracked_move(*this, standing);
  if (!grounded) return;
  halt_near_reactor(kHaltReach);
  lob();
  static const eng::sprite_id walk = art::pic("sp_crawler_walk"), block = art::pic("sp_crawler_block");
  sprite_index = hsp != 0 ? walk : block;
}

void crawler::lob() {
  if (reload > 0) {
    --reload;
    return;
  }
  reload = kReload;
  const double back = -facing();
  if (eng::instance* shell = make_named(*this, "bullet_crawler", x + kLobBack * back, y - kLobUp))
    set_number(*shell, "vel", static_cast<double>(w().random().irandom(kLobMin, kLobMax)) * back);
}

void crawler::own_fields(eng::field_visitor& v) {
  v.field("stato", stato);
  v.field("reload", reload);
}

// ---- the shield ---------------------------------------------------------------------------

void shield_crawler::on_create() {
  sprite_index = art::pic("shield_crawler");
  image_speed = 0;
  image_index = 0;
  depth = kEnemyDepth - 1;
}

void shield_crawler::on_step() {
  const auto* o = w().get_as<crawler>(ref);
  if (!o) return;
  x = o->x + kShieldAhead * o->facing();
  y = o->y;
  image_xscale = o->facing();
}

void shield_crawler::on_collision(eng::instance& other, eng::kind /*as*/) {
  if (other.type_name() == "turret_new") {
    other.destroy();
    return;
  }
  weapons::attack* a = weapons::as_attack(other);
  if (!a) return;
  a->duration = 0;
  if (auto* o = w().get_as<crawler>(ref)) o->brace();
}

}  // namespace game::enemies
