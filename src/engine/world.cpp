#include "engine/world.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

namespace eng {

world::world(const type_registry& types, const sprite_table& sprites, const sound_table& sounds, services& svc,
             std::uint64_t seed)
    : types_(&types),
      sprites_(&sprites),
      svc_(&svc),
      by_type_(static_cast<std::size_t>(types.size())),
      type_count_(static_cast<std::size_t>(types.size()), 0),
      family_count_(kMaxFamilies, 0),
      grids_(static_cast<std::size_t>(types.size())),
      phase_boxes_(static_cast<std::size_t>(types.size())),
      rng_(seed),
      cosmetic_(seed ^ 0xC05E7100ull),
      audio_(sounds, svc.sound) {}

world::~world() = default;

// ---- screens -------------------------------------------------------------------------------

void world::add_screen(screen_def s) {
  const auto i = static_cast<std::size_t>(s.index);
  if (s.index < 0) throw std::logic_error("screen without index: " + s.name);
  if (screens_.size() <= i) screens_.resize(i + 1);
  screens_[i] = std::make_unique<screen_def>(std::move(s));
}

screen_def* world::screen_at(int index) {
  if (index < 0 || index >= static_cast<int>(screens_.size())) return nullptr;
  return screens_[static_cast<std::size_t>(index)].get();
}

int world::find_screen(std::string_view name) const {
  for (const auto& s : screens_)
    if (s && s->name == name) return s->index;
  return -1;
}

void world::start(int index) {
  pending_ = index;
  phase_ = phase::enter;
  // A screen whose start-up code goes straight on is left in the same frame; a loop of such
  // screens is a bug, so it is cut off.
  for (int hops = 0; pending_ >= 0 && hops < 64; ++hops) enter(std::exchange(pending_, -1));
  phase_ = phase::idle;
}

void world::goto_screen(int index) {
  if (!screen_at(index)) throw std::out_of_range("no screen " + std::to_string(index));
  pending_ = index;
}

void world::enter(int index) {
  screen_def* s = screen_at(index);
  if (!s) throw std::out_of_range("no screen " + std::to_string(index));
  clear_instances();
  input_.clear_regions();
  room_ = index;
  entered_ = frame_;
  room_w_ = s->width;
  room_h_ = s->height;
  view_ = s->view;
  if (s->layout && !s->layout_cleared) s->layout(*this);
  if (s->start) s->start(*this);
}

void world::clear_instances() {
  for (auto& v : by_type_) v.clear();
  for (auto& s : slots_) {
    if (s.inst) {
      s.inst.reset();
      if (++s.gen == 0) s.gen = 1;
    }
  }
  free_slots_.clear();
  for (std::uint32_t i = 0; i < slots_.size(); ++i) free_slots_.push_back(static_cast<std::uint32_t>(slots_.size()) - 1 - i);
  std::fill(type_count_.begin(), type_count_.end(), 0);
  std::fill(family_count_.begin(), family_count_.end(), 0);
  for (auto& g : grids_) g.mark_dirty();
  draw_order_.clear();
  any_dead_ = false;
  live_ = 0;
}

// ---- instances -----------------------------------------------------------------------------

instance* world::create(int type, double px, double py) {
  if (type < 0 || type >= types_->size()) throw std::out_of_range("create: unknown type");
  std::unique_ptr<instance> owned = types_->at(type).make();
  instance* p = owned.get();
  std::uint32_t s;
  if (!free_slots_.empty()) {
    s = free_slots_.back();
    free_slots_.pop_back();
  } else {
    s = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  slots_[s].inst = std::move(owned);
  p->world_ = this;
  p->type_ = type;
  p->id_ = next_id_++;
  p->self_ = {s, slots_[s].gen};
  p->x = p->xstart = p->xprevious = px;
  p->y = p->ystart = p->yprevious = py;
  p->born_frame_ = frame_;
  p->born_phase_ = static_cast<std::uint8_t>(phase_);
  auto& members = by_type_[static_cast<std::size_t>(type)];
  p->place_ = static_cast<std::uint32_t>(members.size());
  members.push_back(p);
  ++live_;
  count_change(*p, +1);
  p->on_create();
  return p;
}

instance* world::get(handle h) const {
  if (h.none() || h.slot >= slots_.size()) return nullptr;
  const slot& s = slots_[h.slot];
  if (s.gen != h.gen || !s.inst || s.inst->dead_) return nullptr;
  return s.inst.get();
}

void world::count_change(const instance& i, int delta) {
  type_count_[static_cast<std::size_t>(i.type_)] += delta;
  for (std::uint64_t fams = types_->at(i.type_).families; fams != 0; fams &= fams - 1)
    family_count_[static_cast<std::size_t>(std::countr_zero(fams))] += delta;
  if (types_->at(i.type_).grid) grids_[static_cast<std::size_t>(i.type_)].mark_dirty();
}

void world::kill(instance& i) {
  if (i.dead_) return;
  i.dead_ = true;
  if (i.active_) count_change(i, -1);
  --live_;
  any_dead_ = true;
}

int world::count(kind k) const {
  if (!k.valid()) return 0;
  return k.family ? family_count_[static_cast<std::size_t>(k.id)] : type_count_[static_cast<std::size_t>(k.id)];
}

instance* world::first(kind k) const {
  for (int t : types_->types_of(k))
    for (instance* p : by_type_[static_cast<std::size_t>(t)])
      if (!p->dead_ && p->active_) return p;
  return nullptr;
}

instance* world::nearest(kind k, double px, double py, const instance* except) const {
  instance* best = nullptr;
  double bd = std::numeric_limits<double>::infinity();
  for (int t : types_->types_of(k))
    for (instance* p : by_type_[static_cast<std::size_t>(t)]) {
      if (p->dead_ || !p->active_ || p == except) continue;
      const double d = (p->x - px) * (p->x - px) + (p->y - py) * (p->y - py);
      if (d < bd) bd = d, best = p;
    }
  return best;
}

void world::destroy_all(kind k) {
  each(k, [](instance& i) { i.destroy(); });
}

void world::deactivate(instance& i) {
  if (i.dead_ || !i.active_) return;
  i.active_ = false;
  count_change(i, -1);
}

void world::activate(instance& i) {
  if (i.dead_ || i.active_) return;
  i.active_ = true;
  count_change(i, +1);
}

void world::deactivate(kind k) {
  for (int t : types_->types_of(k))
    for (instance* p : by_type_[static_cast<std::size_t>(t)]) deactivate(*p);
}

void world::activate(kind k) {
  for (int t : types_->types_of(k))
    for (instance* p : by_type_[static_cast<std::size_t>(t)]) activate(*p);
}

void world::sweep() {
  if (!any_dead_) return;
  any_dead_ = false;
  // Compacted by hand: std::remove_if leaves unspecified values in the tail, so the dead could
  // not be found there to be freed. The living keep their creation order.
  for (auto& v : by_type_) {
    std::size_t kept = 0;
    for (instance* p : v) {
      if (!p->dead_) {
        p->place_ = static_cast<std::uint32_t>(kept);
        v[kept++] = p;
        continue;
      }
      const std::uint32_t at = p->self_.slot;
      slot& s = slots_[at];
      if (++s.gen == 0) s.gen = 1;
      free_slots_.push_back(at);
      s.inst.reset();
    }
    v.resize(kept);
  }
}

// ---- overlap -------------------------------------------------------------------------------

box_grid* world::grid_for(int type) const {
  if (!types_->at(type).grid) return nullptr;
  box_grid& g = grids_[static_cast<std::size_t>(type)];
  if (g.dirty()) g.rebuild(by_type_[static_cast<std::size_t>(type)]);
  return &g;
}

// One table lookup for "has it a box, and which": the overlap loops below run it per candidate.
bool world::box_of(const instance& p, box& out) const {
  const sprite_id m = p.mask_index >= 0 ? p.mask_index : p.sprite_index;
  if (m < 0 || m >= static_cast<int>(sprites_->size())) return false;
  out = mask_box((*sprites_)[static_cast<std::size_t>(m)], p.x, p.y, p.image_xscale, p.image_yscale);
  return true;
}

bool world::seen(const instance* p, const instance* except) { return !p->dead_ && p->active_ && p != except; }

instance* world::scan(kind k, const box& b, const instance* except) const {
  for (int t : types_->types_of(k)) {
    if (by_type_[static_cast<std::size_t>(t)].empty()) continue;
    if (box_grid* g = grid_for(t)) {
      instance* found = nullptr;
      auto test = [&](instance* p, const box& pb) { return pb.overlaps(b) && seen(p, except) && (found = p); };
      if (g->any_in(b, test)) return found;
    } else {
      box pb;
      for (instance* p : by_type_[static_cast<std::size_t>(t)])
        if (seen(p, except) && box_of(*p, pb) && pb.overlaps(b)) return p;
    }
  }
  return nullptr;
}

instance* world::meeting(const instance& self, const box& b, kind k) const { return scan(k, b, &self); }

instance* world::collision_box(const box& b, kind k, const instance* except) const { return scan(k, b, except); }

instance* world::collision_point(double px, double py, kind k, const instance* except) const {
  for (int t : types_->types_of(k)) {
    if (by_type_[static_cast<std::size_t>(t)].empty()) continue;
    if (box_grid* g = grid_for(t)) {
      instance* found = nullptr;
      auto test = [&](instance* p, const box& pb) { return pb.contains(px, py) && seen(p, except) && (found = p); };
      if (g->any_in({px, py, px, py}, test)) return found;
    } else {
      box pb;
      for (instance* p : by_type_[static_cast<std::size_t>(t)])
        if (seen(p, except) && box_of(*p, pb) && pb.contains(px, py)) return p;
    }
  }
  return nullptr;
}

// ---- the frame -----------------------------------------------------------------------------

bool world::skip(const instance* p) const {
  return p->dead_ || !p->active_ || (p->born_frame_ == frame_ && p->born_phase_ == static_cast<std::uint8_t>(phase_));
}

template <class F>
void world::run_phase(phase ph, F&& f) {
  phase_ = ph;
  for (auto& v : by_type_)
    for (std::size_t i = 0; i < v.size(); ++i) {
      instance* p = v[i];
      if (!skip(p)) f(*p);
    }
}

void world::run_frame(std::span<const input_event> events) {
  ++frame_;
  draws_.clear();
  audio_.begin_frame(frame_);
  for (auto& v : by_type_)
    for (instance* p : v) p->xprevious = p->x, p->yprevious = p->y;

  input_.begin_frame(events);
  using K = input_event::kind;
  for (int k = 0; k < kKeyCount; ++k)
    if (input_.pressed(static_cast<key>(k)))
      run_phase(phase::input, [k](instance& i) { i.on_key_press(static_cast<key>(k)); });
  for (int k = 0; k < kKeyCount; ++k)
    if (input_.released(static_cast<key>(k)))
      run_phase(phase::input, [k](instance& i) { i.on_key_release(static_cast<key>(k)); });
  for (const auto& e : events)
    if (e.type == K::touch_down) run_phase(phase::input, [&e](instance& i) { i.on_touch_press(e.touch, e.x, e.y); });
  for (const auto& e : events)
    if (e.type == K::touch_up) run_phase(phase::input, [&e](instance& i) { i.on_touch_release(e.touch, e.x, e.y); });
  for (const auto& e : events)
    if (e.type == K::suspend || e.type == K::resume)
      run_phase(phase::input, [&e](instance& i) { i.on_app(e.type == K::resume); });

  run_phase(phase::step, [](instance& i) { i.on_step(); });
  collide();
  run_phase(phase::end_step, [](instance& i) { i.on_end_step(); });
  animate();
  follow();
  draw();

  phase_ = phase::enter;
  sweep();
  for (int hops = 0; pending_ >= 0 && hops < 64; ++hops) enter(std::exchange(pending_, -1));
  phase_ = phase::idle;
}

// The boxes of a type's members as of now. Collision handlers move at most the two instances they
// are called for, and the world re-boxes those two after each call (reboxed), so one walk of the
// phase's boxes serves every collider. Members created by a handler are boxed as they appear. A
// member without a box gets one that meets nothing.
const std::vector<box>& world::boxes_now(int type) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  constexpr box meets_nothing{inf, inf, -inf, -inf};
  type_boxes& tb = phase_boxes_[static_cast<std::size_t>(type)];
  const auto& v = by_type_[static_cast<std::size_t>(type)];
  std::size_t from = 0;
  if (tb.epoch == box_epoch_) {
    if (tb.bb.size() == v.size()) return tb.bb;
    from = std::min(tb.bb.size(), v.size());
  }
  tb.epoch = box_epoch_;
  tb.sorted = false;
  tb.bb.resize(v.size());
  for (std::size_t i = from; i < v.size(); ++i)
    if (!box_of(*v[i], tb.bb[i])) tb.bb[i] = meets_nothing;
  return tb.bb;
}

// The places of the type's members whose boxes overlap b, in creation order. Small types are
// walked; larger ones searched by left edge: a box that reaches past b.l starts after
// b.l - widest.
void world::overlapping(int type, const box& b, std::vector<std::uint32_t>& out) {
  out.clear();
  const std::vector<box>& bb = boxes_now(type);
  constexpr std::size_t kWalked = 16;
  if (bb.size() <= kWalked) {
    for (std::size_t j = 0; j < bb.size(); ++j)
      if (b.overlaps(bb[j])) out.push_back(static_cast<std::uint32_t>(j));
    return;
  }
  type_boxes& tb = phase_boxes_[static_cast<std::size_t>(type)];
  if (!tb.sorted) {
    tb.by_left.resize(bb.size());
    tb.widest = 0;
    for (std::size_t j = 0; j < bb.size(); ++j) {
      tb.by_left[j] = static_cast<std::uint32_t>(j);
      const double w = bb[j].r - bb[j].l;
      if (std::isfinite(w) && w > tb.widest) tb.widest = w;
    }
    std::sort(tb.by_left.begin(), tb.by_left.end(), [&bb](std::uint32_t x, std::uint32_t y) {
      return bb[x].l < bb[y].l || (bb[x].l == bb[y].l && x < y);
    });
    tb.sorted = true;
  }
  const double from = b.l - tb.widest;
  auto it = std::lower_bound(tb.by_left.begin(), tb.by_left.end(), from,
                             [&bb](std::uint32_t j, double v) { return bb[j].l < v; });
  for (; it != tb.by_left.end() && bb[*it].l < b.r; ++it)
    if (b.overlaps(bb[*it])) out.push_back(*it);
  std::sort(out.begin(), out.end());
}

// After a handler: an instance whose box changed gets it in its type's phase boxes, and its place
// in the left-edge order moves with it.
void world::reboxed(const instance& p, const box& before) {
  // Only a type whose phase boxes are held needs the new box (grid types never hold them).
  const type_boxes& tb = phase_boxes_[static_cast<std::size_t>(p.type())];
  if (tb.epoch != box_epoch_ || p.place_ >= tb.bb.size()) return;
  constexpr double inf = std::numeric_limits<double>::infinity();
  box now;
  if (!box_of(p, now)) now = box{inf, inf, -inf, -inf};
  reboxed(p, before, now);
}

void world::reboxed(const instance& p, const box& before, const box& now) {
  if (now == before) return;
  type_boxes& tb = phase_boxes_[static_cast<std::size_t>(p.type())];
  if (tb.epoch != box_epoch_ || p.place_ >= tb.bb.size()) return;  // taken afresh when next asked
  std::vector<box>& bb = tb.bb;
  const bool moved_left = bb[p.place_].l != now.l;
  bb[p.place_] = now;
  if (!tb.sorted) return;
  const double w = now.r - now.l;
  if (std::isfinite(w) && w > tb.widest) tb.widest = w;
  if (!moved_left) return;
  auto& order = tb.by_left;
  order.erase(std::find(order.begin(), order.end(), p.place_));
  const auto at = std::lower_bound(order.begin(), order.end(), p.place_, [&bb](std::uint32_t x, std::uint32_t y) {
    return bb[x].l < bb[y].l || (bb[x].l == bb[y].l && x < y);
  });
  order.insert(at, p.place_);
}

void world::collide() {
  phase_ = phase::collision;
  ++box_epoch_;  // the step and end step moved things since the last frame
  for (int t = 0; t < types_->size(); ++t) {
    const auto& kinds = types_->at(t).collides;
    if (kinds.empty()) continue;
    auto& v = by_type_[static_cast<std::size_t>(t)];
    for (std::size_t i = 0; i < v.size(); ++i) {
      instance* a = v[i];
      if (skip(a)) continue;
      // Kinds with nobody there are passed over; a's box is taken once one has somebody.
      box ab;
      bool boxed = false;
      for (kind k : kinds) {
        if (count(k) == 0) continue;
        if (!boxed && !(boxed = box_of(*a, ab))) break;
        if (!collide_kind(*a, ab, k)) break;
      }
    }
  }
}

// Runs a's collision handler for each instance of the kind overlapping it, each once even when
// the grid lists it in several cells. False when a is done for the frame: it died, left, or lost
// its box in a handler.
bool world::collide_kind(instance& a, box& ab, kind k) {
  const std::uint32_t stamp = ++stamp_counter_;
  bool done = false;
  bool stale = false;  // a handler moved a, or made new members: the candidates are asked afresh
  // b_before: b's box as it stands, which the caller has at hand (a copy: a handler's births
  // may move the table it came from).
  auto visit = [&](instance* b, const box b_before) {
    if (b == &a || b->dead_ || !b->active_ || b->stamp_ == stamp) return false;
    b->stamp_ = stamp;
    const box a_before = ab;
    a.on_collision(*b, k);
    done = a.dead_ || !a.active_ || !box_of(a, ab);
    if (!done) reboxed(a, a_before, ab);
    reboxed(*b, b_before);
    stale = done || ab != a_before;
    return done;
  };
  for (int ot : types_->types_of(k)) {
    // Families list many types, most of them absent at any moment: those cost one test.
    if (by_type_[static_cast<std::size_t>(ot)].empty()) continue;
    if (box_grid* g = grid_for(ot)) {
      // A handler may change the grid (break a block, then ask the grid), which would rebuild
      // it under our feet; so the candidates are taken first.
      met_.clear();
      g->any_in(ab, [this](instance* b, const box& bb) {
        met_.push_back({b, bb});
        return false;
      });
      for (const auto& e : met_)
        if (ab.overlaps(e.bb) && visit(e.who, e.bb)) break;
    } else {
      const auto& ov = by_type_[static_cast<std::size_t>(ot)];
      // Visited members are stamped, so asking again after a move or a birth visits the rest.
      for (bool again = true; again && !done;) {
        again = false;
        const std::size_t members = ov.size();
        overlapping(ot, ab, places_);  // handlers never run a collision test themselves
        for (std::uint32_t j : places_) {
          stale = false;
          // The phase boxes follow every move a handler makes, so b's is its box now.
          if (visit(ov[j], phase_boxes_[static_cast<std::size_t>(ot)].bb[j])) break;
          if (stale || ov.size() != members) {
            again = true;
            break;
          }
        }
      }
    }
    if (done) return false;
  }
  return true;
}

void world::animate() {
  run_phase(phase::animation, [](instance& i) {
    const int n = i.image_number();
    if (n <= 0) return;
    i.image_index += i.image_speed;
    if (i.image_index >= n) {
      i.image_index -= n;
      if (i.image_index < 0.0) i.image_index = 0;
      i.on_animation_end();
    } else if (i.image_index < 0.0) {
      i.image_index += n;
      i.on_animation_end();
    }
  });
}

void world::follow() {
  phase_ = phase::camera;
  if (!view_.follow.valid()) return;
  if (const instance* t = first(view_.follow)) view_.follow_point(t->x, t->y, room_w_, room_h_);
}

// Depth descending, then id ascending, as one number.
std::uint64_t world::draw_key(const instance& p) {
  const std::uint32_t ascending = static_cast<std::uint32_t>(p.depth) ^ 0x80000000u;
  return (static_cast<std::uint64_t>(~ascending) << 32) | p.id_;
}

void world::draw() {
  phase_ = phase::draw;
  draw_order_.clear();
  for (auto& v : by_type_)
    for (instance* p : v)
      if (!p->dead_ && p->active_ && p->visible) draw_order_.push_back({draw_key(*p), p});
  // Deeper first; ties in creation order (ids are unique, so no stable sort is needed). Sorting
  // packed keys rather than following pointers keeps the sort in the cache.
  std::sort(draw_order_.begin(), draw_order_.end(),
            [](const drawn& a, const drawn& b) { return a.key < b.key; });
  layer_ = layer::room;
  for (const drawn& d : draw_order_)
    if (!d.who->dead_) d.who->on_draw();
  layer_ = layer::screen;
  for (const drawn& d : draw_order_)
    if (!d.who->dead_) d.who->on_draw_screen();
  layer_ = layer::room;
}

// ---- drawing -------------------------------------------------------------------------------

void world::draw_sprite(sprite_id s, double frame, double px, double py, double xs, double ys, double angle, rgb tint,
                        double alpha) {
  sprite_cmd(s, frame, px, py, xs, ys, angle, tint, alpha);
}

draw_cmd* world::sprite_cmd(sprite_id s, double frame, double px, double py, double xs, double ys, double angle,
                            rgb tint, double alpha) {
  if (s < 0 || s >= static_cast<int>(sprites_->size())) return nullptr;
  const int n = (*sprites_)[static_cast<std::size_t>(s)].frames;
  int f = static_cast<int>(std::floor(frame + kRealTolerance)) % std::max(1, n);
  if (f < 0) f += n;
  draw_cmd c;
  c.kind = draw_kind::sprite;
  c.lay = layer_;
  c.sprite = s;
  c.frame = f;
  c.x = static_cast<float>(px);
  c.y = static_cast<float>(py);
  c.xscale = static_cast<float>(xs);
  c.yscale = static_cast<float>(ys);
  c.angle = static_cast<float>(angle);
  c.alpha = static_cast<float>(alpha);
  c.tint = tint;
  c.margin = margin_draws_ && layer_ == layer::screen;
  return &draws_.push(c);
}

void world::draw_sprite_tiled(sprite_id s, double frame, double px, double py, double xs, double ys, rgb tint,
                              double alpha) {
  if (layer_ == layer::room)
    draw_sprite_tiled_in(s, frame, px, py, view_.x, view_.y, view_.x + view_.w, view_.y + view_.h, xs, ys, tint, alpha);
  else
    draw_sprite_tiled_in(s, frame, px, py, 0, 0, svc_->device_w, svc_->device_h, xs, ys, tint, alpha);
}

void world::draw_sprite_tiled_in(sprite_id s, double frame, double px, double py, double l, double t, double r,
                                 double b, double xs, double ys, rgb tint, double alpha) {
  if (draw_cmd* c = sprite_cmd(s, frame, px, py, xs, ys, 0, tint, alpha)) {
    c->kind = draw_kind::tiled;
    c->clip_l = static_cast<float>(l);
    c->clip_t = static_cast<float>(t);
    c->clip_r = static_cast<float>(r);
    c->clip_b = static_cast<float>(b);
  }
}

void world::draw_text(int font, double px, double py, std::string_view text, halign ha, valign va, double scale,
                      rgb tint, double alpha) {
  draw_cmd c;
  c.kind = draw_kind::text;
  c.lay = layer_;
  c.margin = margin_draws_ && layer_ == layer::screen;
  c.font = font;
  c.x = static_cast<float>(px);
  c.y = static_cast<float>(py);
  c.xscale = c.yscale = static_cast<float>(scale);
  c.ha = ha;
  c.va = va;
  c.tint = tint;
  c.alpha = static_cast<float>(alpha);
  draws_.push_text(c, text);
}

void world::draw_rect(double x1, double y1, double x2, double y2, rgb tint, double alpha, bool outline) {
  draw_cmd c;
  c.kind = draw_kind::rect;
  c.lay = layer_;
  c.margin = margin_draws_ && layer_ == layer::screen;
  c.x = static_cast<float>(x1);
  c.y = static_cast<float>(y1);
  c.x2 = static_cast<float>(x2);
  c.y2 = static_cast<float>(y2);
  c.tint = tint;
  c.alpha = static_cast<float>(alpha);
  c.outline = outline;
  draws_.push(c);
}

void world::draw_line(double x1, double y1, double x2, double y2, rgb tint, double alpha) {
  draw_rect(x1, y1, x2, y2, tint, alpha);
  draws_.back().kind = draw_kind::line;
}

}  // namespace eng
