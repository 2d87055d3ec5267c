#include "game/heroes/block_fake.hpp"

#include "art/registry.hpp"
#include "game/heroes/block.hpp"
#include "game/core/depths.hpp"

namespace game::heroes {
namespace {

// Scales the child so that its box is the platform's.
void fit(eng::instance& child, const eng::box& b) {
  const eng::sprite_meta& m = child.w().sprites()[static_cast<std::size_t>(child.sprite_index)];
  child.image_xscale = (b.r - b.l) / (m.bbox_r + 1 - m.bbox_l);
  child.image_yscale = (b.b - b.t) / (m.bbox_b + 1 - m.bbox_t);
}

}  // namespace

void Block3::on_create() {
  static const eng::sprite_id solid = art::pic("sp_block3");
  sprite_index = solid;
  image_speed = 0;
  visible = false;  // the platform draws itself
}

void block_fake::on_create() {
  static const eng::sprite_id plank = art::pic("sp_block_fake");
  sprite_index = plank;
  image_speed = 0;
  depth = kGroundDepth;
  auto* c = create<Block3>(x, y);
  c->ref = self();
  child = c->self();
}

void block_fake::on_destroy() {
  if (eng::instance* c = w().get(child)) c->destroy();
}

void block_fake::on_step() {
  eng::instance* c = w().get(child);
  if (!c) return;
  if (!sized_) {  // the first frame: whoever placed the platform has set its size by now
    fit(*c, bbox());
    sized_ = true;
  }
  const eng::instance* h = find_hero(w());
  if (!h) return;
  foot.measure(w());
  if (eng::fgt(h->y, y - foot.offset))
    w().deactivate(*c);
  else
    w().activate(*c);
  c->x = x;
  c->y = y;
}

void block_fake::on_draw() {
  const eng::box b = bbox();
  w().draw_sprite_tiled_in(sprite_index, area_look(w()), b.l, b.t, b.l, b.t, b.r, b.b);
}

}  // namespace game::heroes
