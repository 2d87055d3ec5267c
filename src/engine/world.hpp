#pragma once
// The object runtime: one active screen, its instances in the global type order, and the frame
// loop (input, step, collisions, end step, animation, camera, drawing, screen change).
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/audio.hpp"
#include "engine/camera.hpp"
#include "engine/draw.hpp"
#include "engine/grid.hpp"
#include "engine/input.hpp"
#include "engine/instance.hpp"
#include "engine/rng.hpp"
#include "engine/screen.hpp"
#include "engine/services.hpp"
#include "engine/sprite.hpp"
#include "engine/type_registry.hpp"

namespace eng {

inline constexpr int kFrameRate = 30;  // logic frames per second; every "N seconds" is N * kFrameRate

enum class phase : std::uint8_t { idle, input, step, collision, end_step, animation, camera, draw, enter };

class world {
 public:
  world(const type_registry& types, const sprite_table& sprites, const sound_table& sounds, services& svc,
        std::uint64_t seed);
  virtual ~world();
  world(const world&) = delete;
  world& operator=(const world&) = delete;

  // Screens.
  void add_screen(screen_def s);
  screen_def* screen_at(int index);
  int find_screen(std::string_view name) const;  // -1 when unknown
  void start(int index);          // enters the first screen before frame 0
  void goto_screen(int index);    // carried out at the end of the frame
  int pending_screen() const { return pending_; }
  int room() const { return room_; }
  int room_entered() const { return entered_; }
  double room_width() const { return room_w_; }
  double room_height() const { return room_h_; }
  void set_room_size(double w, double h) { room_w_ = w; room_h_ = h; }

  // Frames.
  void run_frame(std::span<const input_event> events);
  int frame() const { return frame_; }
  phase current_phase() const { return phase_; }

  // Instances.
  template <class T>
  T* create(double x, double y) { return static_cast<T*>(create(type_tag<T>::id, x, y)); }
  instance* create(int type, double x, double y);
  instance* get(handle h) const;  // alive instances only (deactivated ones too)
  template <class T>
  T* get_as(handle h) const {
    instance* i = get(h);
    return i && i->type() == type_tag<T>::id ? static_cast<T*>(i) : nullptr;
  }
  bool exists(kind k) const { return count(k) > 0; }
  int count(kind k) const;
  instance* first(kind k) const;
  template <class T>
  T* first_of() const { return static_cast<T*>(first(of<T>())); }
  instance* nearest(kind k, double px, double py, const instance* except = nullptr) const;
  // Calls f(instance&) for every alive, active instance of the kind, in the global order.
  template <class F>
  void each(kind k, F&& f) {
    for (int t : types_->types_of(k)) {
      auto& v = by_type_[static_cast<std::size_t>(t)];
      for (std::size_t i = 0; i < v.size(); ++i) {
        instance* p = v[i];
        if (!p->dead_ && p->active_) f(*p);
      }
    }
  }
  template <class T, class F>
  void each_of(F&& f) {
    each(of<T>(), [&](instance& i) { f(static_cast<T&>(i)); });
  }
  void destroy_all(kind k);
  void deactivate(kind k);
  void activate(kind k);
  void deactivate(instance& i);
  void activate(instance& i);
  int instance_count() const { return live_; }
  // Every alive instance (active or not) in the global order, for the dump.
  template <class F>
  void each_alive(F&& f) const {
    for (const auto& v : by_type_)
      for (instance* p : v)
        if (!p->dead_) f(*p);
  }

  // Overlap queries (plain arithmetic on half-open boxes).
  instance* meeting(const instance& self, const box& b, kind k) const;
  instance* collision_box(const box& b, kind k, const instance* except = nullptr) const;
  instance* collision_point(double px, double py, kind k, const instance* except = nullptr) const;

  // Drawing, for draw handlers: the layer is the one being drawn.
  void draw_sprite(sprite_id s, double frame, double px, double py, double xs = 1, double ys = 1,
                   double angle = 0, rgb tint = c_white, double alpha = 1);
  // Copies of the picture repeated in both directions, one at (px, py), covering the clip
  // rectangle (l, t)-(r, b); with no clip given, the view on the room layer or the device on the
  // screen layer.
  void draw_sprite_tiled(sprite_id s, double frame, double px, double py, double xs = 1, double ys = 1,
                         rgb tint = c_white, double alpha = 1);
  void draw_sprite_tiled_in(sprite_id s, double frame, double px, double py, double l, double t, double r,
                            double b, double xs = 1, double ys = 1, rgb tint = c_white, double alpha = 1);
  void draw_text(int font, double px, double py, std::string_view text, halign ha = halign::left,
                 valign va = valign::top, double scale = 1, rgb tint = c_white, double alpha = 1);
  void draw_rect(double x1, double y1, double x2, double y2, rgb tint, double alpha = 1, bool outline = false);
  void draw_line(double x1, double y1, double x2, double y2, rgb tint, double alpha = 1);
  layer drawing_layer() const { return layer_; }
  // Screen-layer draws made while this is on may show in the letterbox margins; everything
  // else is kept to the fitted picture.
  void draw_in_margins(bool on) { margin_draws_ = on; }

  // Parts of the runtime.
  camera& view() { return view_; }
  const camera& view() const { return view_; }
  rng& random() { return rng_; }        // every draw the rules name
  rng& cosmetic() { return cosmetic_; } // looks only: never changes what happens
  input_state& input() { return input_; }
  const input_state& input() const { return input_; }
  audio& sound() { return audio_; }
  const audio& sound() const { return audio_; }
  services& svc() { return *svc_; }
  draw_list& draws() { return draws_; }
  const draw_list& draws() const { return draws_; }
  const sprite_table& sprites() const { return *sprites_; }
  const type_registry& types() const { return *types_; }

 private:
  friend class instance;
  void enter(int index);
  void clear_instances();
  void sweep();
  void kill(instance& i);
  void count_change(const instance& i, int delta);
  bool skip(const instance* p) const;
  template <class F>
  void run_phase(phase ph, F&& f);
  void collide();
  bool collide_kind(instance& a, box& ab, kind k);
  void animate();
  void follow();
  void draw();
  box_grid* grid_for(int type) const;
  draw_cmd* sprite_cmd(sprite_id s, double frame, double px, double py, double xs, double ys, double angle, rgb tint,
                       double alpha);
  instance* scan(kind k, const box& b, const instance* except) const;
  bool box_of(const instance& p, box& out) const;
  static bool seen(const instance* p, const instance* except);  // alive, active and not the one left out

  const type_registry* types_;
  const sprite_table* sprites_;
  services* svc_;
  std::vector<std::unique_ptr<screen_def>> screens_;

  struct slot {
    std::unique_ptr<instance> inst;
    std::uint32_t gen = 1;
  };
  std::vector<slot> slots_;
  std::vector<std::uint32_t> free_slots_;
  std::vector<std::vector<instance*>> by_type_;
  std::vector<int> type_count_;  // alive and active
  std::vector<int> family_count_;
  mutable std::vector<box_grid> grids_;  // one per type; used for grid types only
  struct drawn {
    std::uint64_t key;
    instance* who;
  };
  static std::uint64_t draw_key(const instance& p);
  std::vector<drawn> draw_order_;
  std::vector<box_grid::entry> met_;  // grid candidates of one collision test, taken before any handler runs
  // The boxes of a type's members during the collision phase, and the members ordered by their
  // boxes' left edges, so that a collider meets only the few that lie across from it.
  struct type_boxes {
    std::uint64_t epoch = 0;
    std::vector<box> bb;                  // by place in by_type_
    std::vector<std::uint32_t> by_left;   // places, by bb[place].l
    double widest = 0;                    // the widest finite box, bounding the search to the left
    bool sorted = false;
  };
  const std::vector<box>& boxes_now(int type);
  void overlapping(int type, const box& b, std::vector<std::uint32_t>& out);
  void reboxed(const instance& p, const box& before);
  void reboxed(const instance& p, const box& before, const box& now);  // now: p's box, already taken
  std::vector<type_boxes> phase_boxes_;  // per type, for the collision phase
  std::vector<std::uint32_t> places_;    // candidates of one collision test, in creation order
  std::uint64_t box_epoch_ = 0;          // moves on once a frame: the steps moved things
  bool any_dead_ = false;
  int live_ = 0;

  camera view_{};
  rng rng_;
  rng cosmetic_;
  input_state input_;
  audio audio_;
  draw_list draws_;
  layer layer_ = layer::room;
  bool margin_draws_ = false;

  int frame_ = -1;
  phase phase_ = phase::idle;
  int room_ = -1;
  int entered_ = -1;
  int pending_ = -1;
  double room_w_ = 480, room_h_ = 320;
  std::uint32_t next_id_ = 100000;
  mutable std::uint32_t stamp_counter_ = 0;
};

}  // namespace eng
