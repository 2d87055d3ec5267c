#include "game/heroes/conveyor.hpp"

#include "art/registry.hpp"
#include "game/heroes/block.hpp"
#include "game/core/depths.hpp"
#include "game/heroes/hero.hpp"

namespace game::heroes {
namespace {
constexpr double kBeltSpeed = 0.5;  // picture frames per game frame: the treads' crawl
}  // namespace

void conveyor::setup(eng::sprite_id belt, int direction) {
  sprite_index = belt;
  image_speed = kBeltSpeed;
  depth = kBeltDepth;
  direction_ = direction;
}

// A belt never carries the hero into a wall: pushed into a block it would be stuck inside it.
void conveyor::on_collision(eng::instance& other, eng::kind) {
  auto* h = dynamic_cast<hero*>(&other);
  if (h && h->grounded && !h->place_meeting(h->x + direction_, h->y, eng::of<Block>())) h->x += direction_;
}

void conveyor::on_draw() {
  const eng::box b = bbox();
  w().draw_sprite_tiled_in(sprite_index, image_index, b.l, b.t, b.l, b.t, b.r, b.b);
}

void follow_line_right::on_create() {
  static const eng::sprite_id belt = art::pic("sp_follow_line_right");
  setup(belt, +1);
}

void follow_line_left::on_create() {
  static const eng::sprite_id belt = art::pic("sp_follow_line_left");
  setup(belt, -1);
}

}  // namespace game::heroes
