/*
 * Moves the grenade until its `duration` is spent, then lets its destruction release the bomblets,
 * which fly straight and use `duration` as a count of bounces left. A block contact that zeroes
 * the grenade's `duration` therefore takes effect at its next step.
 */
#include "game/weapons/cluster.hpp"

#include <array>

#include "art/registry.hpp"
#include "game/core/sfx.hpp"
#include "game/reactor/visual_explosion.hpp"

namespace game::weapons {
namespace {

constexpr long long kLiftLo = -7, kLiftHi = -5;
constexpr double kGravity = 1;
constexpr double kBombletBounces = 3;
constexpr int kBounceRest = 6;

struct bomblet_dir {
  double velx, vely;
};
constexpr std::array<bomblet_dir, 6> kBomblets{{{6.5, 5.5}, {0, 7.5}, {6.5, -5.5}, {-6.5, -5.5}, {-6.5, 5.5}, {0, -7.5}}};

}  // namespace

void bullet_cluster::start(heroes::hero* h) { throw_from(h, kLiftLo, kLiftHi); }

void bullet_cluster::on_step() {
  if (duration <= 0) {
    destroy();
    return;
  }
  x += vel;
  y += vvel;
  vvel += kGravity;
  duration -= 1;
}

// The burst hangs on destruction itself, so whatever destroys the grenade releases the six
// bomblets.
void bullet_cluster::on_destroy() {
  static const eng::sound_id burst = art::snd("sound_zeta_grenade");
  create<explosion1>(x, y);
  play_sfx(w(), burst, 8);
  for (const bomblet_dir& d : kBomblets) create<bullet_cluster_bam>(x, y)->aim(d.velx, d.vely);
}

void bullet_cluster_bam::start(heroes::hero* /*h*/) { duration = kBombletBounces; }

void bullet_cluster_bam::on_step() {
  if (duration <= 0) {
    destroy();
    return;
  }
  x += velx;
  y += vely;
  // Looks one step ahead, after moving. The rest stops a bomblet still near the block from turning
  // straight back: set to 6, it allows the next bounce on the seventh frame after. A corner can
  // spend two bounces in one frame.
  if (bouncex == 0 && block_meeting(x + velx, y)) {
    velx = -velx;
    duration -= 1;
    bouncex = kBounceRest;
  } else if (bouncex > 0) {
    --bouncex;
  }
  if (bouncey == 0 && block_meeting(x, y + vely)) {
    vely = -vely;
    duration -= 1;
    bouncey = kBounceRest;
  } else if (bouncey > 0) {
    --bouncey;
  }
  if (outside_room()) destroy();  // bounce allowance unspent: it would fly on for ever
}

void bullet_cluster_bam::guided_fields(eng::field_visitor& v) {
  v.field("velx", velx);
  v.field("vely", vely);
  v.field("bouncex", bouncex);
  v.field("bouncey", bouncey);
}

}  // namespace game::weapons
