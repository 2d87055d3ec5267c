#pragma once
// An object of the game: built-in variables, the handlers the runtime calls, and the few
// actions every object has (destroy, overlap tests, drawing). Types override the handlers.
#include <cstdint>
#include <string_view>

#include "engine/box.hpp"
#include "engine/draw.hpp"
#include "engine/fields.hpp"
#include "engine/handle.hpp"
#include "engine/input.hpp"
#include "engine/kind.hpp"
#include "engine/real.hpp"
#include "engine/sprite.hpp"

namespace eng {

class world;

class instance {
 public:
  virtual ~instance() = default;

  // Handlers.
  virtual void on_create() {}
  virtual void on_destroy() {}
  virtual void on_step() {}
  virtual void on_end_step() {}
  virtual void on_collision(instance& /*other*/, kind /*as*/) {}
  virtual void on_animation_end() {}
  virtual void on_draw() { draw_self(); }
  virtual void on_draw_screen() {}
  virtual void on_key_press(key /*k*/) {}
  virtual void on_key_release(key /*k*/) {}
  virtual void on_touch_press(int /*touch*/, float /*x*/, float /*y*/) {}    // device pixels
  virtual void on_touch_release(int /*touch*/, float /*x*/, float /*y*/) {}  // device pixels
  virtual void on_app(bool /*resumed*/) {}  // the app left (false) or came back to (true) the foreground
  // The type's own named fields, for the dump and for level properties.
  virtual void fields(field_visitor& /*v*/) {}

  // Built-in variables.
  double x = 0, y = 0;
  double xstart = 0, ystart = 0, xprevious = 0, yprevious = 0;
  sprite_id sprite_index = no_sprite;
  sprite_id mask_index = no_sprite;  // none: the current picture is the mask
  real image_index = 0;
  real image_speed = 1;
  double image_xscale = 1, image_yscale = 1, image_angle = 0;
  real image_alpha = 1;
  rgb image_blend{};
  int depth = 0;
  bool visible = true;

  // Identity.
  int type() const { return type_; }
  std::uint32_t id() const { return id_; }
  handle self() const { return self_; }
  bool alive() const { return !dead_; }
  bool active() const { return active_; }
  world& w() const { return *world_; }
  std::string_view type_name() const;
  bool is_a(kind k) const;

  // Actions.
  void destroy();  // runs the destroy handler now; the instance is skipped from then on
  bool has_box() const;
  box bbox() const;  // half-open; meaningless when !has_box()
  box bbox_at(double px, double py) const;  // the box it would have with its origin at (px, py)
  bool place_meeting(double px, double py, kind k) const;
  instance* instance_place(double px, double py, kind k) const;
  int image_number() const;
  void draw_self() const;

 private:
  friend class world;
  world* world_ = nullptr;
  int type_ = -1;
  std::uint32_t id_ = 0;
  handle self_{};
  bool dead_ = false;
  bool active_ = true;
  int born_frame_ = 0;
  std::uint8_t born_phase_ = 0;
  mutable std::uint32_t stamp_ = 0;
  std::uint32_t place_ = 0;  // its index among its type's instances, in creation order
};

}  // namespace eng
