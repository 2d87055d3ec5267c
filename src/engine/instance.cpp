#include "engine/instance.hpp"

#include <cmath>
#include <utility>

#include "engine/world.hpp"

namespace eng {

std::string_view instance::type_name() const { return world_->types().at(type_).name; }

bool instance::is_a(kind k) const { return world_->types().is_a(type_, k); }

void instance::destroy() {
  if (dead_) return;
  world_->kill(*this);
  on_destroy();
}

bool instance::has_box() const {
  const sprite_id m = mask_index >= 0 ? mask_index : sprite_index;
  return m >= 0 && m < static_cast<int>(world_->sprites().size());
}

box instance::bbox() const { return bbox_at(x, y); }

// Built from the point itself rather than by moving the current box: x + d + (px - x) rounds
// away from px + d, and boxes that only touch would then overlap.
box instance::bbox_at(double px, double py) const {
  const sprite_id m = mask_index >= 0 ? mask_index : sprite_index;
  return mask_box(world_->sprites()[static_cast<std::size_t>(m)], px, py, image_xscale, image_yscale);
}

bool instance::place_meeting(double px, double py, kind k) const { return instance_place(px, py, k) != nullptr; }

instance* instance::instance_place(double px, double py, kind k) const {
  if (!has_box()) return nullptr;
  return world_->meeting(*this, bbox_at(px, py), k);
}

int instance::image_number() const {
  if (sprite_index < 0 || sprite_index >= static_cast<int>(world_->sprites().size())) return 0;
  return world_->sprites()[static_cast<std::size_t>(sprite_index)].frames;
}

void instance::draw_self() const {
  if (sprite_index < 0) return;
  world_->draw_sprite(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, image_blend,
                      image_alpha);
}

}  // namespace eng
