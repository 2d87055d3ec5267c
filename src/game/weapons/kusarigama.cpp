#include "game/weapons/kusarigama.hpp"

#include <cmath>

#include "art/registry.hpp"
#include "game/core/depths.hpp"
#include "game/heroes/hero.hpp"
#include "game/weapons/shot.hpp"
#include "game/weapons/shot_effect.hpp"

namespace game::weapons {
namespace {

constexpr double kOutward = 8;
constexpr int kHang = 4;
constexpr int kLinks = 12;
constexpr double kLinkParts = 13;
constexpr int kSecondBlade = 3;  // the second copy is drawn this many frames further on
constexpr double kHandAhead = 15, kHandDown = 7;

}  // namespace

hand_point hand_of(const eng::instance& hero, int facing) {
  return {hero.x + kHandAhead * facing, hero.y + kHandDown};
}

void true_chain::start(heroes::hero* /*h*/) {
  duration = kOutward;
  explosion = kHang;
  for (int i = 0; i < kLinks; ++i) {
    chain_c* link = create<chain_c>(x, y);
    link->dis = i;
    link->follow = self();
  }
}

void true_chain::on_step() {
  heroes::hero* h = current_hero(w());
  if (h == nullptr) return;
  if (duration > 0) {
    fly_out();
  } else if (explosion > 0) {
    --explosion;
  } else {
    come_back(h->x, h->y, row().damage);
  }
}

void true_chain::touched_enemy(eng::instance& e) { create<effect_of<effect_index("slash_fx")>>(e.x, e.y); }

// Its frame and the one three further on, so the blade reads as a spinning pair.
void true_chain::on_draw() {
  draw_self();
  const int frames = image_number();
  if (frames <= 0) return;
  const double second = std::fmod(std::floor(static_cast<double>(image_index)) + kSecondBlade, frames);
  w().draw_sprite(sprite_index, second, x, y, image_xscale, image_yscale, image_angle, image_blend, image_alpha);
}

void chain_c::on_create() {
  static const eng::sprite_id look = art::pic("chain_c");
  sprite_index = look;
  image_speed = 0;
  depth = kChainLinkDepth;
}

// Each axis takes the distance's size and the side its sickle flies to; the middle sickle has
// no vertical side and its link goes below the hand while the hero is above the link.
void chain_c::on_step() {
  const auto* s = w().get_as<true_chain>(follow);
  if (s == nullptr) {
    destroy();
    return;
  }
  const heroes::hero* h = current_hero(w());
  if (h == nullptr) return;
  const hand_point hand = hand_of(*h, h->facing());
  const double part = dis / kLinkParts;
  const double side_x = s->vel > 0 ? 1 : -1;
  double side_y;
  if (s->y_spread > 0)
    side_y = 1;
  else if (s->y_spread < 0)
    side_y = -1;
  else
    side_y = h->y < y ? 1 : -1;
  x = hand.x + side_x * std::abs(s->x - hand.x) * part;
  y = hand.y + side_y * std::abs(s->y - hand.y) * part;
}

}  // namespace game::weapons
