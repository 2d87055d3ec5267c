/*
 * Steps a model of the hero, frame by frame, over the boxes of a map's ground to find where it can
 * stand and whether it can fall out of the room. The boxes are copied from a world first, so later
 * changes in that world do not show. A start position is settled onto the ground, and from there a
 * search tries the inputs in each state it has not met before. A patrolling body is walked by a
 * separate, simpler step that shares the ground boxes but not the hero's rules.
 */
#include "reach.hpp"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <unordered_set>
#include <vector>

#include "art/registry.hpp"
#include "engine/real.hpp"

namespace game::testing {
namespace {

// The hero's own numbers: walk speed, jump speed, gravity (px per frame).
constexpr double kWalk = 4, kJump = -12, kGrav = 1.1;
constexpr int kDropFrames = 3;  // down and jump held together long enough to sink through a plank
constexpr int kNudgeSlack = 2;
constexpr std::size_t kMaxStates = 4'000'000;  // far beyond any area: more is a fault of the model

// Caps the pixel steps of a creep, so its loop ends even if nothing is hit: a speed of -12 allows
// 14 steps, 1.1 allows 4.
int nudge_limit(double speed) { return static_cast<int>(std::ceil(std::abs(speed))) + kNudgeSlack; }
double sign(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

bool any_overlap(const std::vector<eng::box>& boxes, const eng::box& b) {
  for (const eng::box& o : boxes)
    if (o.overlaps(b)) return true;
  return false;
}

struct hero_state {
  double x, y, vsp;
};

struct input {
  int dir = 0;
  bool jump = false, drop = false;
};

// One frame of the hero on the ground it stands on, in its controller's order: horizontal move
// with the creep to walls, ground test, ceiling, landing, one-way landing, move, jump or gravity.
class hero_model {
 public:
  hero_model(const ground_map& g, const hero_body& b) : g_(g), body_(b) {}

  // Returns whether the hero ended the frame grounded.
  bool frame(hero_state& s, const input& in) const {
    const double y0 = s.y;  // the platforms switch their solid part before the hero moves
    auto solid = [&](double x, double y) { return g_.solid_at(body_.box.at(x, y)); };
    auto top = [&](double x, double y) { return one_way_at(body_.box.at(x, y), y0); };
    double hsp = kWalk * in.dir;
    // A blocked move is replaced by single-pixel steps up to the wall. The test on d ends the loop
    // at once for a hero that stands still inside a solid box.
    if (solid(s.x + hsp, s.y)) {
      const double d = sign(hsp);
      for (int n = nudge_limit(hsp); d != 0 && n > 0 && !solid(s.x + d, s.y); --n) s.x += d;
      hsp = 0;
    }
    s.x += hsp;
    // Tested before the vertical move, so the first frame of a jump still counts as grounded: the
    // hero rises 12 px twice before gravity starts to slow it.
    bool grounded = solid(s.x, s.y + 1) || (!in.drop && top(s.x, s.y + 1));
    if (s.vsp < 0 && solid(s.x, s.y + s.vsp)) {
      for (int n = nudge_limit(s.vsp); n > 0 && !solid(s.x, s.y - 2); --n) s.y -= 1;
      settle_up(s);
      s.vsp = 0;
    }
    if (s.vsp > 0 && solid(s.x, s.y + s.vsp)) {
      for (int n = nudge_limit(s.vsp); n > 0 && !solid(s.x, s.y + 1); --n) s.y += 1;
      settle_down(s, g_.solid, [&](const eng::box& b) { return g_.solid_at(b); });
      grounded = true;
      s.vsp = 0;
    }
    // There is no test for falling here. A hero rising from below passes because one_way_at
    // compares the height at the frame's start.
    if (!in.drop && top(s.x, s.y + s.vsp)) {
      for (int n = nudge_limit(s.vsp); n > 0 && !top(s.x, s.y + 1); --n) s.y += 1;
      settle_down(s, active_planks(y0), [&](const eng::box& b) { return one_way_at(b, y0); });
      grounded = true;
      s.vsp = 0;
    }
    s.y += s.vsp;
    if (grounded) {
      if (in.jump) s.vsp = kJump;
    } else {
      s.vsp += kGrav;
    }
    return grounded;
  }

  bool out_of_room(const hero_state& s) const { return body_.box.at(s.x, s.y).t >= g_.room_h; }

  // The whole-pixel steps stop up to a pixel short; the last fraction is closed, so the feet
  // rest on the ground and the head sits one pixel under a ceiling exactly.
  template <class Blocked>
  void settle_down(hero_state& s, const std::vector<eng::box>& ground, Blocked&& blocked) const {
    const eng::box me = body_.box.at(s.x, s.y);
    for (const eng::box& b : ground)
      if (b.overlaps(me.moved(0, 1))) {
        // With the feet at 99.4 and ground at 100 the gap is 0.6, and the hero is lowered by that
        // unless another box is in the way.
        const double gap = b.t - me.b;
        if (gap > 0 && gap < 1 && !blocked(me.moved(0, gap))) s.y += gap;
        return;
      }
  }
  void settle_up(hero_state& s) const {
    const eng::box me = body_.box.at(s.x, s.y);
    for (const eng::box& b : g_.solid)
      if (b.overlaps(me.moved(0, -2))) {
        // With a ceiling's bottom at 50 and the head at 51.4 the gap is 0.4, which brings the head
        // to 51.
        const double gap = me.t - 1 - b.b;
        if (gap > 0 && gap < 1 && !g_.solid_at(me.moved(0, -gap - 1))) s.y -= gap;
        return;
      }
  }
  std::vector<eng::box> active_planks(double hero_y) const {
    std::vector<eng::box> out;
    for (const eng::box& p : g_.planks)
      if (!eng::fgt(hero_y, p.t - body_.foot_offset)) out.push_back(p);
    return out;
  }
  bool on_plank_only(const hero_state& s) const {
    const eng::box below = body_.box.at(s.x, s.y + 1);
    return !g_.solid_at(below) && one_way_at(below, s.y);
  }

 private:
  // A plank holds the hero only while its feet were above the plank's top at the frame's start.
  bool one_way_at(const eng::box& b, double hero_y) const {
    for (const eng::box& p : g_.planks)
      if (!eng::fgt(hero_y, p.t - body_.foot_offset) && p.overlaps(b)) return true;
    return false;
  }
  const ground_map& g_;
  const hero_body& body_;
};

std::uint64_t key_of(const hero_state& s) {
  // Packs three fields of 21 bits: positions in eighths of a pixel, speed in hundredths. Adding
  // 2^20 keeps negative values positive, so -12 becomes -1200 + 1048576 = 1047376. States that
  // round alike count as one, which keeps the search finite.
  auto q = [](double v, double scale) { return static_cast<std::uint64_t>(std::llround(v * scale) + (1 << 20)) & 0x1fffff; };
  return q(s.x, 8) << 42 | q(s.y, 8) << 21 | q(s.vsp, 100);
}

}  // namespace

bool ground_map::solid_at(const eng::box& b) const { return any_overlap(solid, b); }
bool ground_map::plank_at(const eng::box& b) const { return any_overlap(planks, b); }

ground_map ground_of(eng::world& w) {
  ground_map g;
  g.room_w = w.room_width();
  g.room_h = w.room_height();
  w.each(eng::type_kind(w.types().find("Block")), [&](eng::instance& i) { g.solid.push_back(i.bbox()); });
  w.each(eng::type_kind(w.types().find("block_fake")), [&](eng::instance& i) { g.planks.push_back(i.bbox()); });
  return g;
}

hero_body elita_body() {
  const eng::sprite_meta& m = art::sprites()[static_cast<std::size_t>(art::pic("sp_elita_stand"))];
  // The right and bottom bounds name the last pixel inside, so 1 is added to get the edge: columns
  // 10 to 20 with origin 16 give -6 to 5.
  const shape box{m.bbox_l - m.ox, m.bbox_t - m.oy, m.bbox_r + 1 - m.ox, m.bbox_b + 1 - m.oy};
  return {box, m.bbox_b - m.h / 2.0};
}

settle_result hero_settle(const ground_map& g, const hero_body& body, double x, double y) {
  constexpr int kMaxFrames = 300;
  const hero_model model(g, body);
  hero_state s{x, y, 0};
  for (int f = 0; f < kMaxFrames; ++f) {
    if (model.frame(s, {}) && s.vsp == 0) return {true, {s.x, s.y}};
    if (model.out_of_room(s)) return {};
  }
  return {};
}

reach_result hero_reach(const ground_map& g, const hero_body& body, double x, double y) {
  reach_result out;
  const settle_result start = hero_settle(g, body, x, y);
  if (!start.ok) return out;
  const hero_model model(g, body);
  std::unordered_set<std::uint64_t> seen;
  seen.reserve(std::size_t{1} << 20);
  std::vector<hero_state> todo{{start.pose.x, start.pose.y, 0}};
  seen.insert(key_of(todo.front()));
  out.standing.push_back(start.pose);
  // Returns whether the state is new.
  auto visit = [&](const hero_state& n) {
    // Falling out is recorded, but the state is not followed any further.
    if (model.out_of_room(n)) {
      out.fell_out = true;
      return false;
    }
    if (!seen.insert(key_of(n)).second) return false;
    if (seen.size() >= kMaxStates) throw std::runtime_error("the reach search ran away");
    todo.push_back(n);
    return true;
  };
  while (!todo.empty()) {
    const hero_state s = todo.back();
    todo.pop_back();
    for (int dir = -1; dir <= 1; ++dir)
      for (bool jump : {false, true}) {
        if (jump && s.vsp != 0) continue;  // a jump needs the ground under the feet
        hero_state n = s;
        const bool grounded = model.frame(n, {dir, jump, false});
        // A pose is listed only when its state is new and at rest on the ground; a frame that
        // starts a jump leaves with speed -12 and is skipped.
        if (visit(n) && grounded && n.vsp == 0) out.standing.push_back({n.x, n.y});
      }
    if (s.vsp == 0 && model.on_plank_only(s)) {
      hero_state n = s;
      // On a plank alone the speed goes 0, 1.1, 2.2, 3.3 and the hero sinks 3.3 px, enough to put
      // its feet below the top so the plank no longer holds it.
      for (int f = 0; f < kDropFrames; ++f) model.frame(n, {0, true, true});
      visit(n);
    }
  }
  return out;
}

walk_result patrol_walk(const ground_map& g, const shape& body, double walksp, double grav, double x, double y,
                        int direct, const eng::box& target, int max_frames) {
  walk_result out;
  double vsp = 0;
  auto solid = [&](double px, double py) { return g.solid_at(body.at(px, py)); };
  auto plank = [&](double px, double py) { return g.plank_at(body.at(px, py)); };
  for (; out.frames < max_frames; ++out.frames) {
    // The target is tested before the fall and before moving, so a body that starts on it is met
    // without a step.
    if (body.at(x, y).overlaps(target)) {
      out.met = true;
      return out;
    }
    if (body.at(x, y).t >= g.room_h) {
      out.fell_out = true;
      return out;
    }
    double hsp = walksp * direct;
    if (solid(x + hsp, y)) hsp = 0;
    x += hsp;
    if (hsp == 0) direct = -direct;
    // Planks are left out of this test, so a body on one gains speed each frame and the plank
    // check below takes it away again.
    if (!solid(x, y + 1)) vsp += grav;
    if (vsp < 0 && solid(x, y + vsp)) {
      for (int n = nudge_limit(vsp); n > 0 && !solid(x, y - 1); --n) y -= 1;
      vsp = 0;
    }
    if (vsp > 0 && solid(x, y + vsp)) {
      for (int n = nudge_limit(vsp); n > 0 && !solid(x, y + 2); --n) y += 1;
      vsp = 0;
    }
    if (vsp > 0 && plank(x, y + vsp)) {
      for (int n = nudge_limit(vsp); n > 0 && !plank(x, y + 2); --n) y += 1;
      vsp = 0;
    }
    y += vsp;
  }
  // Reached when the frames run out, with neither a meeting nor a fall recorded.
  return out;
}

}  // namespace game::testing
