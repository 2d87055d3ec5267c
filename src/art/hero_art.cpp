// The five robot heroes: every pose picture, Elita's arm rocket, Nick's shield glow and the
// death burst all heroes share. All heroes are drawn on one skeleton (a rig of joints per
// frame) so their feet, reach and timing match; each hero dresses it in its own colours,
// head and gear, which is what tells them apart at a glance.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "art/canvas.hpp"
#include "art/palette.hpp"
#include "art/pattern_rng.hpp"
#include "art/registry.hpp"

namespace art {
namespace {

// ---------------------------------------------------------------------------------------------
// The shared frame of every pose picture: the controller's feet and platform maths rely on it.
constexpr int pose_w = 48, pose_h = 48, pose_ox = 24, pose_oy = 24;
constexpr int body_l = 14, body_t = 6, body_r = 33, body_b = 45;
// Paint stays inside these rows and columns so the one-pixel outline lands on the box edges.
constexpr int paint_top = body_t + 1, paint_bottom = body_b - 1, paint_left = 1, paint_right = pose_w - 2;
constexpr int ground = body_b;  // a sole's outline row

// ---------------------------------------------------------------------------------------------
// Geometry.
struct pt {
  int x = 0, y = 0;
};
constexpr pt operator+(pt a, pt b) { return {a.x + b.x, a.y + b.y}; }
vec2 to_v(pt p) { return {double(p.x), double(p.y)}; }
vec2 operator+(vec2 a, vec2 b) { return {a.x + b.x, a.y + b.y}; }
vec2 operator-(vec2 a, vec2 b) { return {a.x - b.x, a.y - b.y}; }
vec2 operator*(vec2 a, double k) { return {a.x * k, a.y * k}; }
double length(vec2 a) { return std::hypot(a.x, a.y); }
vec2 unit(vec2 a) {
  const double l = length(a);
  return l > 0 ? a * (1 / l) : vec2{1, 0};
}
vec2 lerp(vec2 a, vec2 b, double t) { return a + (b - a) * t; }
// Rotated a quarter turn so that, for a limb pointing down, it points forward (+x).
vec2 forward_of(vec2 down) { return {down.y, -down.x}; }
vec2 polar(double angle, double r) { return {std::cos(angle) * r, std::sin(angle) * r}; }

// A limb: every pixel within a radius of the segment a-b, the radius going from ra to rb.
void capsule(canvas& c, vec2 a, vec2 b, double ra, double rb, rgba ink) {
  const double r = std::max(ra, rb);
  const int x0 = int(std::floor(std::min(a.x, b.x) - r)), x1 = int(std::ceil(std::max(a.x, b.x) + r));
  const int y0 = int(std::floor(std::min(a.y, b.y) - r)), y1 = int(std::ceil(std::max(a.y, b.y) + r));
  const vec2 d = b - a;
  const double dd = d.x * d.x + d.y * d.y;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const vec2 p{double(x), double(y)};
      const double t = dd > 0 ? std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) / dd, 0.0, 1.0) : 0.0;
      if (length(p - lerp(a, b, t)) <= ra + (rb - ra) * t + 0.05) c.put(x, y, ink);
    }
}
void disc(canvas& c, vec2 m, double r, rgba ink) { capsule(c, m, m, r, r, ink); }

// Polygons in pixel coordinates (a corner at (x, y) means the pixel's centre).
void poly(canvas& c, std::initializer_list<vec2> pts, rgba ink) {
  std::vector<vec2> shifted;
  shifted.reserve(pts.size());
  for (const vec2& p : pts) shifted.push_back({p.x + 0.5, p.y + 0.5});
  c.fill_polygon(shifted, ink);
}
// A quadrilateral laid along an axis: u along it, v across it, from an anchor.
void strip(canvas& c, vec2 at, vec2 u, double back, double front, double half_back, double half_front, rgba ink) {
  const vec2 v{-u.y, u.x};
  const vec2 b = at + u * (-back), f = at + u * front;
  poly(c, {b + v * half_back, f + v * half_front, f - v * half_front, b - v * half_back}, ink);
}
// A quadratic curve of round stamps, thick from r0 to r1.
void cable(canvas& c, vec2 a, vec2 ctl, vec2 b, double r0, double r1, rgba ink) {
  constexpr int steps = 16;
  for (int i = 0; i <= steps; ++i) {
    const double t = double(i) / steps;
    disc(c, lerp(lerp(a, ctl, t), lerp(ctl, b, t), t), r0 + (r1 - r0) * t, ink);
  }
}

// ---------------------------------------------------------------------------------------------
// Colours: every material is four shades, [0] facing the top-left light, [3] the darkest.
constexpr ramp shades(std::uint32_t light, std::uint32_t base, std::uint32_t shade, std::uint32_t dark) {
  return ramp{{hex(light), hex(base), hex(shade), hex(dark)}, max_shades};
}
constexpr rgba white = hex(0xffffff);
constexpr rgba flash_white = hex(0xfff8f4);

// The proportions that make a hero slim, sleek, heavy or stocky.
struct build {
  double chest, waist;         // half widths of the chest plate and the belly
  double thigh, shin;          // leg radii
  double upper_arm, forearm;   // arm radii
  double heel, toe, boot_h;    // boot reach behind and in front of the ankle, and its height
  double shoulder;             // radius of the shoulder cap
};

// Which of a hero's three colours each piece is dressed in.
enum class material : std::uint8_t { armour, trim, frame };
struct dress {
  material thigh, shin, boot, upper_arm, forearm, belt;
};

struct rig;
struct figure;
struct hero_style {
  ramp armour, trim, frame;  // main plates, second colour, joints and under-suit
  rgba glow, glow_core;      // eyes and lights
  rgba line;                 // the outline
  build b;
  dress d;
  void (*behind)(figure&, const rig&);      // gear behind the body (cable, saber, far fin)
  void (*torso)(figure&, const rig&);       // marks on the chest
  void (*waist)(figure&, const rig&);       // over the legs (tassets)
  void (*head)(figure&, const rig&);        // the helmet
  void (*arm)(figure&, pt shoulder, vec2 elbow, vec2 hand, int depth);  // gear on an arm
  void (*lights)(figure&, const rig&);      // glowing parts, drawn over the outline
};

// ---------------------------------------------------------------------------------------------
// The rig: one row per frame. Legs are in picture pixels (a foot is its sole's outline row);
// arms are from their shoulder, so they ride along with the body's bob.
enum class eye : std::uint8_t { open, shut, hurt };
struct limb {
  pt mid, end;  // elbow and hand, or knee and foot
};
struct rig {
  pt hip, neck, head;
  limb back_arm, front_arm, back_leg, front_leg;
  eye eyes = eye::open;
  pt trail{-8, 6};       // where loose gear (Elita's cable) swings, from the head
  bool charged = false;  // Nick's shield lit with energy while he guards
};

constexpr pt back_shoulder_at{-2, 2}, front_shoulder_at{1, 2};
constexpr pt back_hip_at{-1, 0}, front_hip_at{1, 0};
constexpr pt back_shoulder(const rig& r) { return r.neck + back_shoulder_at; }
constexpr pt front_shoulder(const rig& r) { return r.neck + front_shoulder_at; }

// ---------------------------------------------------------------------------------------------
// Compositing: each part is drawn flat into a scratch canvas, then shaded from its own
// silhouette (lit top-left edges, shaded bottom-right ones) and laid onto the body.
struct clip_rect {
  int l, t, r, b;
  bool holds(int x, int y) const { return x >= l && x <= r && y >= t && y <= b; }
};
constexpr clip_rect pose_clip{paint_left, paint_top, paint_right, paint_bottom};

struct figure {
  const hero_style& h;
  canvas body{pose_w, pose_h};
  canvas scratch{pose_w, pose_h};
  clip_rect clip = pose_clip;

  figure(const hero_style& style) : h(style) {}
  // Any other picture: paint keeps a pixel off every edge for the outline.
  figure(const hero_style& style, int w, int hgt) : h(style), body(w, hgt), scratch(w, hgt), clip{1, 1, w - 2, hgt - 2} {}

  canvas& fresh() {
    scratch.clear();
    return scratch;
  }
  const ramp& of(material m) const { return m == material::armour ? h.armour : m == material::trim ? h.trim : h.frame; }
  bool in_clip(int x, int y) const { return clip.holds(x, y); }
  void put(int x, int y, rgba c) {
    if (in_clip(x, y)) body.put(x, y, c);
  }
  // Shade level 0..3 of a scratch pixel from which of its neighbours are clear.
  int level(int x, int y, bool broad) const {
    auto clear = [&](int dx, int dy) { return !scratch.opaque_at(x + dx, y + dy); };
    if (clear(-1, 0) || clear(0, -1)) return 0;
    if (clear(1, 0) || clear(0, 1)) return broad ? 3 : 2;
    if (broad && (clear(2, 0) || clear(0, 2) || clear(1, 1))) return 2;
    return 1;
  }
  // depth 1 darkens a part one shade: the far arm and leg.
  void lay(const ramp& r, int depth = 0, bool broad = false) {
    for (int y = clip.t; y <= clip.b; ++y) {
      const rgba* row = scratch.row(y);
      for (int x = clip.l; x <= clip.r; ++x)
        if (row[x].a) body.put(x, y, r[std::min(level(x, y, broad) + depth, max_shades - 1)]);
    }
  }
  // Separates a part from what lies behind it with a dark line, then lays it.
  void lay_over(const ramp& r, int depth = 0, bool broad = false) {
    const rgba seam = mix(r[max_shades - 1], h.line, 0.5);
    auto edge = [&](int x, int y) {
      return scratch.opaque_at(x - 1, y) || scratch.opaque_at(x + 1, y) || scratch.opaque_at(x, y - 1) ||
             scratch.opaque_at(x, y + 1);
    };
    for (int y = clip.t; y <= clip.b; ++y) {
      const rgba* row = scratch.row(y);
      for (int x = clip.l; x <= clip.r; ++x)
        if (!row[x].a && body.row(y)[x].a && edge(x, y)) body.put(x, y, seam);
    }
    lay(r, depth, broad);
  }
  void glow(int x, int y, rgba c) {
    if (in_clip(x, y) && body.opaque_at(x, y)) body.set(x, y, c);
  }
  // A soft additive halo on the body's own pixels around a light.
  void bloom(vec2 m, double r, rgba c, double strength) {
    for (int y = int(m.y - r); y <= int(m.y + r); ++y)
      for (int x = int(m.x - r); x <= int(m.x + r); ++x) {
        const double d = length(vec2{double(x), double(y)} - m);
        if (d <= r && body.opaque_at(x, y) && body.get(x, y) != h.line) body.light(x, y, c, strength * (1 - d / r));
      }
  }
};

// ---------------------------------------------------------------------------------------------
// Body parts every hero shares.
void draw_leg(figure& f, const limb& leg, pt hip, int depth) {
  const build& b = f.h.b;
  const vec2 knee = to_v(leg.mid), sole = to_v(leg.end);
  const vec2 ankle = sole + vec2{0, -b.boot_h};
  capsule(f.fresh(), to_v(hip), knee, b.thigh, b.thigh - 0.2, white);
  f.lay(f.of(f.h.d.thigh), depth);
  capsule(f.fresh(), knee, ankle, b.shin - 0.3, b.shin, white);
  f.lay(f.of(f.h.d.shin), depth, true);
  // A grounded boot sits flat; one in the air tips halfway along the shin's swing.
  const vec2 down = sole.y >= ground ? vec2{0, 1} : unit(unit(ankle - knee) + vec2{0, 1});
  const vec2 u = forward_of(down), up = down * -1;
  const vec2 s = ankle + down * (b.boot_h - 0.4);
  poly(f.fresh(), {s - u * b.heel, s + u * b.toe, s + u * b.toe + up * 1.2, s + u * (b.toe - 1.5) + up * (b.boot_h - 0.6),
                   ankle + up * 0.8 - u * (b.heel - 0.5), s - u * b.heel + up * (b.boot_h - 1)},
       white);
  if (depth) f.lay(f.of(f.h.d.boot), depth, true);
  else f.lay_over(f.of(f.h.d.boot), depth, true);
  disc(f.fresh(), knee, 1.3, white);
  f.lay(f.h.trim, depth);
}

void draw_arm(figure& f, pt shoulder, vec2 elbow, vec2 hand, int depth) {
  const build& b = f.h.b;
  const vec2 s = to_v(shoulder);
  capsule(f.fresh(), s, elbow, b.upper_arm, b.upper_arm, white);
  f.lay(f.of(f.h.d.upper_arm), depth);
  capsule(f.fresh(), elbow, hand, b.forearm - 0.3, b.forearm, white);
  if (depth) f.lay(f.of(f.h.d.forearm), depth, true);
  else f.lay_over(f.of(f.h.d.forearm), depth, true);
  disc(f.fresh(), hand + unit(hand - elbow) * 1.2, 1.3, white);
  f.lay(f.h.frame, depth);
  disc(f.fresh(), s, b.shoulder, white);
  f.lay(f.h.armour, depth, true);
  if (f.h.arm) f.h.arm(f, shoulder, elbow, hand, depth);
}

void draw_limb_arm(figure& f, const limb& arm, pt shoulder, int depth) {
  draw_arm(f, shoulder, to_v(shoulder + arm.mid), to_v(shoulder + arm.end), depth);
}

void draw_torso(figure& f, const rig& r) {
  const build& b = f.h.b;
  const vec2 n = to_v(r.neck), h = to_v(r.hip);
  capsule(f.fresh(), n, to_v(r.head) + vec2{-1, 3}, 1.6, 1.6, white);  // neck
  f.lay(f.h.frame, 1);
  capsule(f.fresh(), n + vec2{0, 5}, h + vec2{0, -1}, b.waist, b.waist - 0.5, white);
  f.lay(f.h.frame, 0, true);
  const double c = b.chest;
  poly(f.fresh(),
       {n + vec2{-c, 1}, n + vec2{c - 1, 0}, n + vec2{c + 1, 2}, n + vec2{c + 0.5, 6}, n + vec2{c - 1.5, 8},
        n + vec2{-c + 1, 8}, n + vec2{-c - 0.5, 5}},
       white);
  f.lay(f.h.armour, 0, true);
  poly(f.fresh(), {h + vec2{-b.waist - 1, -2}, h + vec2{b.waist + 1, -2}, h + vec2{b.waist, 1}, h + vec2{-b.waist, 1}},
       white);
  f.lay(f.of(f.h.d.belt), 0, true);
  f.put(r.hip.x + 1, r.hip.y - 1, f.h.trim[0]);  // buckle
  f.put(r.hip.x + 2, r.hip.y - 1, f.h.trim[1]);
}

// What a pose adds to its rig.
struct pose_extras {
  bool launcher = false;  // Elita's front arm held out as a rocket launcher
  pt aim{};               // where its muzzle ends
  bool flash = false;     // the white hit flash
};

void draw_launcher_arm(figure& f, const rig& r, pt aim) {
  const pt s = front_shoulder(r);
  const vec2 muzzle = to_v(aim), start = to_v(s);
  const vec2 elbow = lerp(start, muzzle, 0.38) + vec2{0, 1.5};
  const vec2 wrist = lerp(start, muzzle, 0.7);
  capsule(f.fresh(), start, elbow, f.h.b.upper_arm, f.h.b.upper_arm, white);
  f.lay_over(f.h.frame);
  capsule(f.fresh(), elbow, muzzle, 1.8, 2.4, white);  // the launcher tube
  f.lay_over(f.h.trim, 0, true);
  capsule(f.fresh(), wrist, wrist + unit(muzzle - start) * 2, 2.6, 2.6, white);  // its crimson band
  f.lay(f.h.armour, 0, true);
  disc(f.fresh(), start, f.h.b.shoulder, white);
  f.lay(f.h.armour, 0, true);
  f.put(aim.x, aim.y, f.h.frame[3]);
}

void whiten(canvas& c, rgba line) {
  for (int y = 0; y < c.h(); ++y)
    for (int x = 0; x < c.w(); ++x) {
      const rgba p = c.get(x, y);
      if (p.a && p != line) c.set(x, y, mix(p, flash_white, 0.82));
    }
}

// Back to front: far limbs, body, near leg, head, near arm; then the outline round the whole
// silhouette and the lights on top of it.
void paint_figure(canvas& out, const hero_style& h, const rig& r, const pose_extras& x) {
  figure f{h};
  if (h.behind) h.behind(f, r);
  draw_leg(f, r.back_leg, r.hip + back_hip_at, 1);
  draw_limb_arm(f, r.back_arm, back_shoulder(r), 1);
  draw_torso(f, r);
  if (h.torso) h.torso(f, r);
  draw_leg(f, r.front_leg, r.hip + front_hip_at, 0);
  if (h.waist) h.waist(f, r);
  h.head(f, r);
  if (x.launcher) draw_launcher_arm(f, r, x.aim);
  else draw_limb_arm(f, r.front_arm, front_shoulder(r), 0);
  f.body.outline(h.line);
  h.lights(f, r);
  if (x.flash) whiten(f.body, h.line);
  out.blit(f.body, 0, 0);
}

// ---------------------------------------------------------------------------------------------
// Eyes and visors, shared: a visor is a strip of dark glass with a lit line in it. The light
// only shows on glass still in view, so a raised arm or shield hides it.
void visor(figure& f, pt from, int len, eye e) {
  const rgba glass_c = f.h.frame[3], dim = mix(f.h.glow, glass_c, 0.65);
  auto lit = [&](int x, int y, rgba c) {
    if (f.body.get(x, y) == glass_c) f.glow(x, y, c);
  };
  for (int i = 0; i < len; ++i) {
    const int x = from.x + i;
    switch (e) {
      case eye::open:
        lit(x, from.y, i >= len - 3 ? f.h.glow_core : f.h.glow);
        lit(x, from.y + 1, mix(f.h.glow, glass_c, 0.35));
        break;
      case eye::shut: lit(x, from.y + 1, dim); break;
      case eye::hurt: lit(x, from.y + (i % 2), i % 2 ? f.h.glow : f.h.glow_core); break;
    }
  }
  if (e != eye::shut) f.bloom(to_v(from) + vec2{len / 2.0, 0.5}, len * 0.8, f.h.glow, 0.35);
}
void glass(figure& f, pt from, int len, int rows) {
  for (int y = 0; y < rows; ++y)
    for (int i = 0; i < len; ++i)
      if (f.body.opaque_at(from.x + i, from.y + y)) f.put(from.x + i, from.y + y, f.h.frame[3]);
}

// ---------------------------------------------------------------------------------------------
// Elita: a slim crimson fighter; round helmet, a cyan visor and an antenna cable that streams
// behind her like a ponytail.
void elita_behind(figure& f, const rig& r) {
  const vec2 c = to_v(r.head), root = c + vec2{-3, -3}, tip = to_v(r.head + r.trail);
  cable(f.fresh(), root, c + vec2{-9, -5}, tip, 1.6, 1.0, white);
  f.lay(f.h.frame, 0, true);
  disc(f.fresh(), root + vec2{-1, 0}, 1.8, white);  // the clamp at its root
  disc(f.scratch, tip, 1.6, white);                 // the plug at its end
  f.lay(f.h.trim, 0, true);
}
void elita_torso(figure& f, const rig& r) {
  const pt n = r.neck;
  for (int i = 0; i < 3; ++i) {  // a silver chevron on the chest plate
    f.put(n.x - 1 + i, n.y + 2 + i, f.h.trim[0]);
    f.put(n.x + 3 - i, n.y + 2 + i, f.h.trim[1]);
  }
}
void elita_head(figure& f, const rig& r) {
  const pt c = r.head;
  disc(f.fresh(), to_v(c), 5.2, white);
  poly(f.scratch, {to_v(c) + vec2{-2, -6}, to_v(c) + vec2{1, -5}, to_v(c) + vec2{-5, -2}}, white);  // swept crown
  f.lay(f.h.armour, 0, true);
  poly(f.fresh(), {to_v(c) + vec2{1, 1}, to_v(c) + vec2{5, 1}, to_v(c) + vec2{4, 4}, to_v(c) + vec2{1, 5}}, white);
  f.lay(f.h.trim, 0, true);
  disc(f.fresh(), to_v(c) + vec2{-2, 1}, 1.6, white);  // ear piece the cable plugs into
  f.lay(f.h.trim, 0, true);
  glass(f, c + pt{0, -2}, 6, 3);
}
void elita_lights(figure& f, const rig& r) {
  visor(f, r.head + pt{1, -1}, 5, r.eyes);
  f.glow(r.head.x + r.trail.x, r.head.y + r.trail.y, f.h.glow);
}

// ---------------------------------------------------------------------------------------------
// Zeta: sleek teal, a swept crest and two fins rising back from the shoulders.
void fin(figure& f, pt s, int depth) {
  const vec2 b = to_v(s);
  poly(f.fresh(), {b + vec2{-2, 2}, b + vec2{2, -1}, b + vec2{-4, -4}, b + vec2{-10, -6}, b + vec2{-5, 0}}, white);
  if (depth) f.lay(f.h.armour, depth, true);
  else f.lay_over(f.h.armour, depth, true);
  capsule(f.fresh(), b + vec2{0, -1}, b + vec2{-8, -5}, 0.5, 0.5, white);
  f.lay(f.h.trim, depth);
}
void zeta_behind(figure& f, const rig& r) { fin(f, back_shoulder(r), 1); }
void zeta_torso(figure& f, const rig& r) {
  fin(f, front_shoulder(r), 0);
  for (int i = 0; i < 4; ++i) f.put(r.neck.x + 1, r.neck.y + 2 + i, f.h.trim[1]);
}
void zeta_head(figure& f, const rig& r) {
  const vec2 c = to_v(r.head);
  f.fresh().fill_ellipse(r.head.x, r.head.y, 5, 4, white);
  poly(f.scratch, {c + vec2{1, -3}, c + vec2{-1, -5}, c + vec2{-6, -5}, c + vec2{-3, -2}}, white);  // crest
  f.lay(f.h.armour, 0, true);
  poly(f.fresh(), {c + vec2{1, 0}, c + vec2{6, 1}, c + vec2{5, 3}, c + vec2{1, 4}}, white);  // snout
  f.lay(f.h.trim, 0, true);
  glass(f, r.head + pt{1, -2}, 5, 2);
}
void zeta_lights(figure& f, const rig& r) { visor(f, r.head + pt{1, -2}, 5, r.eyes); }

// ---------------------------------------------------------------------------------------------
// Neva: white and ice-blue, a heavy frame with great shoulder domes, a wide visor and a
// cold core glowing in her chest.
void neva_pauldron(figure& f, pt s, int depth) {
  disc(f.fresh(), to_v(s) + vec2{-0.5, 0.5}, 4.2, white);
  if (depth) f.lay(f.h.armour, depth, true);
  else f.lay_over(f.h.armour, depth, true);
  capsule(f.fresh(), to_v(s) + vec2{-3.5, 2}, to_v(s) + vec2{3, 2}, 0.6, 0.6, white);
  f.lay(f.h.trim, depth);
}
void neva_arm(figure& f, pt s, vec2, vec2, int depth) { neva_pauldron(f, s, depth); }
void neva_head(figure& f, const rig& r) {
  const vec2 c = to_v(r.head);
  poly(f.fresh(),
       {c + vec2{-4, -5}, c + vec2{3, -5}, c + vec2{5, -3}, c + vec2{6, 2}, c + vec2{4, 5}, c + vec2{-4, 5},
        c + vec2{-6, 3}, c + vec2{-6, -3}},
       white);
  f.lay(f.h.armour, 0, true);
  poly(f.fresh(), {c + vec2{-2, -4}, c + vec2{-8, -6}, c + vec2{-6, -2}}, white);  // ice crest
  poly(f.scratch, {c + vec2{0, -5}, c + vec2{-3, -6}, c + vec2{-2, -4}}, white);
  f.lay(f.h.trim, 0, true);
  glass(f, r.head + pt{-1, -2}, 8, 3);
  glass(f, r.head + pt{3, 1}, 2, 2);
}
void neva_lights(figure& f, const rig& r) {
  visor(f, r.head + pt{0, -1}, 6, r.eyes);
  const pt core = r.neck + pt{1, 4};
  for (auto [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) f.glow(core.x + dx, core.y + dy, f.h.glow_core);
  f.bloom(to_v(core) + vec2{0.5, 0.5}, 2.5, f.h.glow, 0.3);
}

// ---------------------------------------------------------------------------------------------
// Oni: purple plates on black, a horned samurai helmet, shoulder plates, a skirt of tassets
// and a saber hilt over the back.
void oni_behind(figure& f, const rig& r) {
  const vec2 guard = to_v(r.neck) + vec2{-5, 1};
  capsule(f.fresh(), to_v(r.hip) + vec2{-5, 1}, guard, 1.3, 1.3, white);  // scabbard
  f.lay(f.h.frame, 1);
  capsule(f.fresh(), guard, guard + vec2{-4, -6}, 1.1, 1.1, white);  // wrapped hilt
  f.lay(f.h.armour, 1);
  for (int i = 1; i < 6; i += 2) f.put(int(guard.x - i * 0.66), int(guard.y - i), f.h.trim[1]);
  strip(f.fresh(), guard, unit({-4, -6}), 0.5, 0.5, 2.5, 2.5, white);  // guard plate
  disc(f.scratch, guard + vec2{-4.3, -6.5}, 1, white);                 // pommel
  f.lay(f.h.trim);
}
void oni_arm(figure& f, pt s, vec2 elbow, vec2, int depth) {
  const vec2 u = unit(elbow - to_v(s));
  strip(f.fresh(), to_v(s), u, 1, 4, 2.5, 3.2, white);
  f.lay(f.h.armour, depth, true);
  capsule(f.fresh(), to_v(s) + u * 2.5 + vec2{-u.y, u.x} * 2.5, to_v(s) + u * 2.5 - vec2{-u.y, u.x} * 2.5, 0.4, 0.4,
          white);
  f.lay(f.h.trim, depth);
}
void oni_waist(figure& f, const rig& r) {
  const vec2 h = to_v(r.hip);
  poly(f.fresh(), {h + vec2{-5, -2}, h + vec2{5, -2}, h + vec2{6, 3}, h + vec2{-6, 3}}, white);
  f.lay_over(f.h.armour, 0, true);
  for (int x = -4; x <= 4; x += 3) f.put(r.hip.x + x, r.hip.y + 1, f.h.trim[2]);
}
void oni_head(figure& f, const rig& r) {
  const vec2 c = to_v(r.head);
  disc(f.fresh(), c + vec2{1, 1}, 4.2, white);  // black face mask
  f.lay(f.h.frame, 0, true);
  canvas& dome = f.fresh();
  dome.fill_ellipse(r.head.x, r.head.y - 1, 5, 4, white);
  dome.set_ink(ink::replace);
  dome.fill_rect(0, r.head.y, dome.w(), dome.h(), transparent);  // the helmet bowl ends at the brim
  dome.set_ink(ink::blend);
  poly(dome, {c + vec2{-2, -1}, c + vec2{-7, -1}, c + vec2{-8, 3}, c + vec2{-6, 4}, c + vec2{-2, 2}}, white);  // neck guard
  poly(dome, {c + vec2{-5, -1}, c + vec2{6, -1}, c + vec2{6, 0}, c + vec2{-5, 0}}, white);                // brim
  f.lay(f.h.armour, 0, true);
  for (int y = 1; y <= 3; y += 2) f.put(r.head.x - 5, r.head.y + y, f.h.trim[2]);
  capsule(f.fresh(), c + vec2{3, -4}, c + vec2{6, -6}, 0.9, 0.5, white);  // the horns' V
  capsule(f.scratch, c + vec2{3, -4}, c + vec2{0, -6}, 0.9, 0.5, white);
  disc(f.scratch, c + vec2{3, -3.5}, 1.3, white);
  f.lay(f.h.trim);
}
void oni_lights(figure& f, const rig& r) {
  const pt c = r.head;
  const rgba eye_c = r.eyes == eye::shut ? mix(f.h.glow, f.h.frame[3], 0.6) : f.h.glow;
  if (r.eyes == eye::shut) {
    for (int i = 2; i <= 4; ++i) f.glow(c.x + i, c.y + 1, eye_c);
    return;
  }
  f.glow(c.x + 2, c.y, eye_c);
  f.glow(c.x + 3, c.y + (r.eyes == eye::hurt ? 0 : 1), f.h.glow_core);
  f.glow(c.x + 4, c.y + 1, eye_c);
  f.bloom(to_v(c) + vec2{3, 0.5}, 3, f.h.glow, 0.4);
}

// ---------------------------------------------------------------------------------------------
// Nick: a stocky green guardian with yellow trim, a square helmet and a big forearm shield
// that glows with the same energy as his shield wall while he guards.
constexpr rgba energy_core = hex(0xf6ffc4), energy = hex(0xa6f04a), energy_edge = hex(0x4cc43a);
// The shield hangs from the forearm but leans back towards upright as the arm swings, so it
// reads as a shield and not a board.
constexpr double shield_upright = 1.2;
void nic_shield(figure& f, vec2 elbow, vec2 hand) {
  const vec2 along = unit(hand - elbow);
  const vec2 u = unit(along + vec2{0, along.y >= 0 ? shield_upright : -shield_upright});
  const vec2 m = lerp(elbow, hand, 0.45);
  const vec2 v{-u.y, u.x};
  constexpr double half_len = 7.5, half_w = 4.2, cut = 1.6;
  auto outline_of_plate = [&](double inset) {
    const double l = half_len - inset, w = half_w - inset, k = cut;
    poly(f.fresh(), {m + u * l + v * (w - k), m + u * (l - k) + v * w, m - u * (l - k) + v * w, m - u * l + v * (w - k),
                     m - u * l - v * (w - k), m - u * (l - k) - v * w, m + u * (l - k) - v * w, m + u * l - v * (w - k)},
         white);
  };
  outline_of_plate(0);
  f.lay_over(f.h.trim, 0, true);
  outline_of_plate(1.4);
  f.lay(f.h.armour, 0, true);
  capsule(f.fresh(), m + u * 3.5, m, 0.6, 0.6, white);  // a chevron down the face
  capsule(f.scratch, m, m + u * 1.2 + v * 2.4, 0.6, 0.6, white);
  capsule(f.scratch, m, m + u * 1.2 - v * 2.4, 0.6, 0.6, white);
  f.lay(f.h.trim);
}
void nic_arm(figure& f, pt, vec2 elbow, vec2 hand, int depth) {
  if (!depth) nic_shield(f, elbow, hand);
}
void nic_torso(figure& f, const rig& r) {
  const vec2 n = to_v(r.neck);
  poly(f.fresh(), {n + vec2{-2, 2}, n + vec2{4, 2}, n + vec2{3, 6}, n + vec2{-1, 6}}, white);
  f.lay(f.h.trim, 0, true);
}
void nic_head(figure& f, const rig& r) {
  const vec2 c = to_v(r.head);
  poly(f.fresh(),
       {c + vec2{-5, -5}, c + vec2{4, -5}, c + vec2{6, -3}, c + vec2{6, 3}, c + vec2{4, 5}, c + vec2{-5, 5},
        c + vec2{-6, 3}, c + vec2{-6, -3}},
       white);
  f.lay(f.h.armour, 0, true);
  poly(f.fresh(), {c + vec2{-5, -5}, c + vec2{2, -6}, c + vec2{4, -5}, c + vec2{-5, -4}}, white);  // crest ridge
  poly(f.scratch, {c + vec2{1, 2}, c + vec2{6, 2}, c + vec2{5, 5}, c + vec2{1, 5}}, white);       // chin guard
  f.lay(f.h.trim, 0, true);
  glass(f, r.head + pt{0, -2}, 7, 3);
  for (int i = 0; i < 2; ++i) f.put(r.head.x + 3 + 2 * i, r.head.y + 4, f.h.trim[3]);
}
void nic_lights(figure& f, const rig& r) {
  visor(f, r.head + pt{1, -1}, 6, r.eyes);
  if (!r.charged) return;
  const pt s = front_shoulder(r);
  const vec2 face = lerp(to_v(s + r.front_arm.mid), to_v(s + r.front_arm.end), 0.45);
  f.bloom(face, 6, energy, 0.5);
  f.glow(int(face.x), int(face.y), energy_core);
}

// ---------------------------------------------------------------------------------------------
// The five looks, in hero index order.
enum class hero : std::uint8_t { elita, zeta, neva, oni, nic };

constexpr build slim{4, 2.6, 1.6, 1.9, 1.2, 1.7, 2.5, 3.5, 3.2, 2.2};
constexpr build sleek{4, 2.3, 1.5, 1.8, 1.1, 1.6, 2.5, 4, 3, 2};
constexpr build heavy{6, 4.2, 2.4, 2.8, 1.6, 2.4, 3, 4.5, 3.8, 2.8};
constexpr build samurai{4.5, 2.8, 1.7, 2, 1.3, 1.8, 2.5, 3.5, 3.2, 2.2};
constexpr build stocky{6, 4.2, 2.3, 2.6, 1.7, 2.4, 3, 4.5, 3.8, 2.8};

constexpr std::array<hero_style, 5> styles{{
    {shades(0xff8a7a, 0xd8283c, 0x96123a, 0x580c2c), shades(0xffffff, 0xc8cadc, 0x8a8ca8, 0x4c4c66),
     shades(0x6e6e86, 0x464660, 0x2e2e42, 0x1c1c2a), hex(0x46e6ff), hex(0xe6ffff), hex(0x1c0a16), slim,
     {material::frame, material::armour, material::armour, material::frame, material::trim, material::frame},
     elita_behind, elita_torso, nullptr, elita_head, nullptr, elita_lights},
    {shades(0x9ef7e2, 0x20b8a6, 0x137680, 0x0c4458), shades(0xf4fffa, 0xbcd8d8, 0x7a98a8, 0x465670),
     shades(0x5a668e, 0x384266, 0x252b4a, 0x161a30), hex(0xff50c8), hex(0xffe2f6), hex(0x081626), sleek,
     {material::frame, material::armour, material::trim, material::frame, material::armour, material::frame},
     zeta_behind, zeta_torso, nullptr, zeta_head, nullptr, zeta_lights},
    {shades(0xffffff, 0xdce6f4, 0xa2b4d6, 0x6678a8), shades(0xd0f6ff, 0x6cc6f2, 0x3886c8, 0x22508c),
     shades(0x72829a, 0x4a5670, 0x323a54, 0x20263a), hex(0x7af2ff), hex(0xf0ffff), hex(0x121a32), heavy,
     {material::frame, material::armour, material::trim, material::frame, material::trim, material::trim},
     nullptr, nullptr, nullptr, neva_head, neva_arm, neva_lights},
    {shades(0xc490f2, 0x8042c8, 0x55268c, 0x331458), shades(0xfff0a0, 0xe2b23a, 0xa87020, 0x683e16),
     shades(0x4c465a, 0x2c2638, 0x1c1826, 0x120e1a), hex(0xff3444), hex(0xffd6d6), hex(0x0c0614), samurai,
     {material::frame, material::armour, material::frame, material::frame, material::armour, material::frame},
     oni_behind, nullptr, oni_waist, oni_head, oni_arm, oni_lights},
    {shades(0xa6e468, 0x4aa83a, 0x2a7430, 0x184826), shades(0xfffaa8, 0xf2cc22, 0xbe8812, 0x7a4e10),
     shades(0x6c705c, 0x464a3c, 0x2e3026, 0x1c1e18), hex(0xff9630), hex(0xfff2c4), hex(0x0c1a0e), stocky,
     {material::frame, material::armour, material::trim, material::frame, material::armour, material::frame},
     nullptr, nic_torso, nullptr, nic_head, nic_arm, nic_lights},
}};

const hero_style& style_of(hero h) { return styles[static_cast<std::size_t>(h)]; }

// ---------------------------------------------------------------------------------------------
// The poses.
constexpr limb stand_back_arm{{-2, 6}, {-2, 11}}, stand_front_arm{{2, 6}, {5, 9}};
constexpr limb stand_back_leg{{21, 37}, {20, 45}}, stand_front_leg{{27, 37}, {28, 45}};
constexpr rig stand_base{{24, 30}, {24, 19}, {25, 13}, stand_back_arm, stand_front_arm, stand_back_leg, stand_front_leg};

// Breathing out sinks the body a pixel, then lets the hands settle; the last frame blinks.
constexpr rig breathe(rig r, int sink, eye e, int hands = 0) {
  r.neck.y += sink;
  r.head.y += sink;
  r.eyes = e;
  r.trail.y += sink;
  r.back_arm.end.y += hands;
  r.front_arm.end.y += hands;
  return r;
}
constexpr std::array<rig, 4> stand_rigs{breathe(stand_base, 0, eye::open), breathe(stand_base, 1, eye::open),
                                        breathe(stand_base, 1, eye::open, 1), breathe(stand_base, 0, eye::shut)};

// The run cycle, by phase: a leg plants forward (0), carries the body (1, 2), pushes off (3),
// kicks back (4) and swings through (5 to 7); the far leg runs four phases behind, and each
// arm swings against its leg.
constexpr std::array<limb, 8> run_leg{{{{29, 37}, {32, 45}},
                                       {{28, 38}, {28, 45}},
                                       {{25, 37}, {24, 45}},
                                       {{22, 37}, {18, 45}},
                                       {{19, 36}, {14, 41}},
                                       {{22, 34}, {16, 38}},
                                       {{27, 33}, {23, 39}},
                                       {{30, 34}, {33, 41}}}};
constexpr std::array<limb, 8> run_arm{{{{4, 3}, {8, 0}},
                                       {{3, 4}, {7, 3}},
                                       {{1, 5}, {3, 8}},
                                       {{-1, 5}, {-1, 9}},
                                       {{-3, 4}, {-6, 7}},
                                       {{-2, 5}, {-4, 9}},
                                       {{0, 5}, {1, 9}},
                                       {{2, 5}, {6, 6}}}};
constexpr std::array<int, 8> run_hip_y{31, 32, 30, 29, 31, 32, 30, 29};  // the bob
constexpr std::array<pt, 8> run_trail{{{-9, 1}, {-9, 2}, {-9, 0}, {-9, -1}, {-9, 1}, {-9, 2}, {-9, 0}, {-9, -1}}};
constexpr int run_phases = 8, half_cycle = 4;

constexpr rig run_rig(int f) {
  const int hy = run_hip_y[std::size_t(f)];
  const auto other = std::size_t((f + half_cycle) % run_phases);
  return {{24, hy},     {26, hy - 11},          {28, hy - 16}, run_arm[std::size_t(f)], run_arm[other], run_leg[other],
          run_leg[std::size_t(f)], eye::open, run_trail[std::size_t(f)]};
}
constexpr std::array<rig, 8> run_rigs{run_rig(0), run_rig(1), run_rig(2), run_rig(3),
                                      run_rig(4), run_rig(5), run_rig(6), run_rig(7)};

constexpr std::array<rig, 2> jump_rigs{{
    // rising: the front knee tucked, the far leg trailing, the cable streaming down
    {{24, 29}, {25, 18}, {26, 13}, {{-3, 3}, {-6, 6}}, {{3, 3}, {6, 0}}, {{22, 36}, {20, 43}}, {{29, 33}, {28, 40}},
     eye::open, {-7, 8}},
    // falling: both legs tucked, arms up for balance, the cable floating up
    {{24, 29}, {24, 18}, {25, 13}, {{-3, 0}, {-5, -4}}, {{4, 0}, {7, -4}}, {{20, 35}, {19, 42}}, {{28, 35}, {29, 42}},
     eye::open, {-8, -2}},
}};

// Down on the far knee, the near knee up.
constexpr rig duck_base{{23, 37}, {25, 27}, {27, 21}, {{-1, 5}, {2, 8}}, {{2, 5}, {6, 7}}, {{20, 43}, {15, 45}},
                        {{29, 36}, {30, 45}}, eye::open, {-8, 5}};
constexpr std::array<rig, 2> duck_rigs{breathe(duck_base, 0, eye::open), breathe(duck_base, 1, eye::open)};

constexpr rig hit_base{{23, 31}, {21, 20}, {19, 14}, {{-4, 2}, {-7, -1}}, {{4, 1}, {7, -3}}, {{19, 38}, {17, 45}},
                       {{28, 38}, {29, 45}}, eye::hurt, {-5, -4}};
constexpr std::array<rig, 2> hit_rigs{hit_base, hit_base};

// Nick behind his raised shield, and the shield thrust of his parry.
constexpr rig guard(pt lean, limb front_arm, int sink) {
  rig r = duck_base;
  r.hip = r.hip + lean;
  r.neck = r.neck + lean + pt{-1, sink};
  r.head = r.head + lean + pt{-2, sink};
  r.front_arm = front_arm;
  r.charged = true;
  return r;
}
constexpr limb raised_shield{{5, 3}, {6, -3}};
constexpr std::array<rig, 2> shield_rigs{guard({0, 0}, raised_shield, 0), guard({0, 0}, raised_shield, 1)};
constexpr std::array<rig, 3> parry_rigs{guard({-1, 0}, {{3, 2}, {4, -4}}, 0), guard({2, 0}, {{8, 0}, {10, -6}}, 0),
                                        guard({1, 0}, {{6, 1}, {7, -5}}, 0)};

// Elita's launcher muzzle, where the arm rocket's picture joins it.
constexpr pt stand_aim{41, 29}, run_aim{45, 31}, jump_aim{39, 27};

template <std::size_t N>
constexpr const rig& frame_of(const std::array<rig, N>& rigs, int frame) {
  return rigs[std::size_t(frame) % N];
}

enum class pose : std::uint8_t { stand, run, jump, duck, hit, stand2, run2, jump2, shield, parry };

const rig& rig_of(pose p, int frame) {
  switch (p) {
    case pose::stand:
    case pose::stand2: return frame_of(stand_rigs, frame);
    case pose::run:
    case pose::run2: return frame_of(run_rigs, frame);
    case pose::jump:
    case pose::jump2: return frame_of(jump_rigs, frame);
    case pose::duck: return frame_of(duck_rigs, frame);
    case pose::hit: return frame_of(hit_rigs, frame);
    case pose::shield: return frame_of(shield_rigs, frame);
    case pose::parry: return frame_of(parry_rigs, frame);
  }
  return stand_base;
}

pose_extras extras_of(pose p, int frame) {
  switch (p) {
    case pose::stand2: return {true, stand_aim, false};
    case pose::run2: return {true, run_aim, false};
    case pose::jump2: return {true, jump_aim, false};
    case pose::hit: return {false, {}, frame == 1};
    default: return {};
  }
}

template <hero H, pose P>
void paint_pose(canvas& c, int frame) {
  paint_figure(c, style_of(H), rig_of(P, frame), extras_of(P, frame));
}

// ---------------------------------------------------------------------------------------------
// Elita's blade roll: curled into a crimson ball that spins forward (clockwise when she faces
// right), three silver blades out, speed arcs trailing behind.
constexpr int roll_frames = 6;
constexpr vec2 roll_centre{24, 35};  // the ball rolls on the floor row
constexpr double roll_radius = 9, blade_root = 7, blade_reach = 13.5;
constexpr int roll_blades = 3;
constexpr double turn = 2 * std::numbers::pi;

// A crescent whose tip trails its root, as a blade sweeping round does. One blade is longer,
// so the spin has a direction the eye can follow.
constexpr std::array<double, roll_blades> blade_reach_of{blade_reach, blade_reach - 2.5, blade_reach - 2.5};
void roll_blade(figure& f, double a, double reach) {
  const vec2 c = roll_centre;
  const double down = std::sin(a - 0.32);  // blades sweeping the floor are cut short by it
  if (down > 0) reach = std::min(reach, (paint_bottom - c.y) / down);
  poly(f.fresh(),
       {c + polar(a + 0.25, blade_root), c + polar(a + 0.02, reach - 2.5), c + polar(a - 0.32, reach),
        c + polar(a - 0.22, reach - 3), c + polar(a - 0.3, blade_root)},
       white);
  f.lay_over(f.h.trim, 0, true);
}

void roll_ball(figure& f, double spin) {
  const hero_style& h = f.h;
  disc(f.fresh(), roll_centre, roll_radius, white);
  f.lay(h.armour, 0, true);
  cable(f.fresh(), roll_centre + polar(spin + 0.9, 5), roll_centre + polar(spin + 1.9, 7.5),
        roll_centre + polar(spin + 2.9, 5.5), 1.1, 0.9, white);  // her cable wound round
  f.lay(h.frame, 0);
  disc(f.fresh(), roll_centre + polar(spin + std::numbers::pi, 4.5), 2.6, white);  // a tucked knee
  f.lay_over(h.trim, 0, true);
  disc(f.fresh(), roll_centre + polar(spin, 3.2), 4.2, white);  // the helmet
  f.lay_over(h.armour, 0, true);
}

void roll_trail(figure& f, int frame) {
  constexpr double from = 0.55 * std::numbers::pi, to = 1.4 * std::numbers::pi;
  for (int arc = 0; arc < 2; ++arc) {
    const double r = roll_radius + 2.5 + 2 * arc + (frame & 1);
    for (double t = from; t <= to; t += 0.03) {
      const vec2 p = roll_centre + polar(t, r);
      const int x = int(std::lround(p.x)), y = int(std::lround(p.y));
      const double fade = (t - from) / (to - from);
      if (f.in_clip(x, y) && !f.body.opaque_at(x, y))
        f.body.set(x, y, with_alpha(mix(f.h.armour[0], white, 0.3), std::uint8_t(60 + 150 * fade / (1 + arc))));
    }
  }
}

void paint_roll(canvas& out, int frame) {
  const hero_style& h = style_of(hero::elita);
  figure f{h};
  const double spin = frame * turn / roll_frames;
  roll_ball(f, spin);
  for (int i = 0; i < roll_blades; ++i) roll_blade(f, spin + 0.5 + i * turn / roll_blades, blade_reach_of[std::size_t(i)]);
  f.body.outline(h.line);
  for (double t = -0.5; t <= 0.5; t += 0.08) {  // the visor, on the helmet's outer side
    const vec2 p = roll_centre + polar(spin + t, 6.2);
    f.glow(int(std::lround(p.x)), int(std::lround(p.y)), t > 0.15 ? h.glow_core : h.glow);
  }
  f.bloom(roll_centre + polar(spin, 6), 3.5, h.glow, 0.35);
  roll_trail(f, frame);
  out.blit(f.body, 0, 0);
}

// ---------------------------------------------------------------------------------------------
// Elita's arm rocket: a crimson fist on a silver booster, its nozzle glowing in her tube.
constexpr int rocket_w = 24, rocket_h = 16, rocket_frames = 2;
constexpr rgba exhaust_core = hex(0xfff6c0), exhaust = hex(0xffa030);

void paint_rocket(canvas& out, int frame) {
  figure f{style_of(hero::elita), rocket_w, rocket_h};
  const hero_style& h = f.h;
  poly(f.fresh(), {{4, 5}, {9, 5}, {6, 2}, {3, 2}}, white);  // fins
  poly(f.scratch, {{4, 11}, {9, 11}, {6, 14}, {3, 14}}, white);
  f.lay(h.armour, 1, true);
  capsule(f.fresh(), {4, 8}, {13, 8}, 2.8, 3, white);  // booster
  f.lay(h.trim, 0, true);
  strip(f.fresh(), {1.5, 8}, {1, 0}, 1, 1.5, 2.5, 2, white);  // nozzle
  f.lay(h.frame, 0, true);
  capsule(f.fresh(), {9, 8}, {10, 8}, 3.3, 3.3, white);  // band
  f.lay(h.armour, 0, true);
  poly(f.fresh(), {{13, 4}, {18, 3}, {21, 4}, {22, 6}, {22, 11}, {20, 13}, {13, 12}}, white);  // fist
  f.lay_over(h.armour, 0, true);
  capsule(f.fresh(), {20, 5}, {20, 11}, 1.2, 1.2, white);  // knuckle plate
  f.lay(h.trim, 0, true);
  for (int y = 6; y <= 10; y += 2) f.put(19, y, h.armour[3]);  // the fingers' seams
  poly(f.fresh(), {{14, 10}, {18, 10}, {18, 12}, {14, 12}}, white);  // thumb
  f.lay_over(h.armour, 1, true);
  f.body.outline(h.line);
  const bool bright = frame == 1;
  f.glow(1, 7, bright ? exhaust_core : exhaust);
  f.glow(1, 8, exhaust_core);
  f.glow(1, 9, bright ? exhaust_core : exhaust);
  f.glow(11, 6, bright ? h.glow : h.glow_core);  // an arming light that blinks
  out.blit(f.body, 0, 0);
}

// ---------------------------------------------------------------------------------------------
// Nick's shield glow: a curved, see-through wall of green energy with scan bands and sparks.
constexpr int barrier_w = 32, barrier_h = 48, barrier_frames = 4;
constexpr double barrier_mid = 23.5, barrier_half = 22.5;
constexpr double barrier_base_x = 11, barrier_bulge = 6, barrier_thick = 3.5, barrier_halo = 2;
constexpr int scan_step = barrier_h / barrier_frames, scan_band = 5, sparks_per_frame = 6;
// The box is the wall as painted, so enemy shots end where the player sees them meet it.
constexpr int barrier_box_l = 9, barrier_box_t = 2, barrier_box_r = 23, barrier_box_b = 45;

struct barrier_row {
  double centre, half;  // where the wall is on this row and how thick
};
barrier_row barrier_at(int y) {
  const double t = (y - barrier_mid) / barrier_half;
  const double k = t * t < 1 ? std::sqrt(1 - t * t) : -1;
  return {barrier_base_x + barrier_bulge * k, k < 0 ? -1 : 0.8 + barrier_thick * k};
}

rgba barrier_pixel(int x, int y, int frame) {
  const barrier_row row = barrier_at(y);
  if (row.half < 0) return transparent;
  const double d = std::abs(x - row.centre);
  if (d > row.half + barrier_halo) return transparent;
  if (d > row.half) return with_alpha(energy_edge, 70);
  const bool scan = (y - frame * scan_step + barrier_h) % barrier_h < scan_band;
  const bool lattice = (x * 2 + y + frame) % 6 == 0;
  if (d < 0.8 || (x > row.centre && d > row.half - 0.8)) return with_alpha(energy_core, 235);
  return with_alpha(scan || lattice ? mix(energy, energy_core, 0.45) : energy, std::uint8_t(scan ? 200 : 140));
}

void paint_shield_fx(canvas& out, int frame) {
  for (int y = 0; y < barrier_h; ++y)
    for (int x = 0; x < barrier_w; ++x) out.put(x, y, barrier_pixel(x, y, frame));
  pattern_rng dice(std::uint32_t(frame + 1) * 7919u);
  for (int i = 0; i < sparks_per_frame; ++i) {
    const int y = dice.range(3, barrier_h - 4);
    const barrier_row row = barrier_at(y);
    const int x = int(std::lround(row.centre)) + dice.range(-1, 1);
    out.set(x, y, with_alpha(white, 255));
    out.put(x - 1, y, with_alpha(energy_core, 160));
    out.put(x + 1, y, with_alpha(energy_core, 160));
  }
}

// ---------------------------------------------------------------------------------------------
// The death every hero shares: a scorched robot sparks, sinks to a knee, cracks open, bursts
// and leaves a column of smoke. Grey on purpose: it must suit all five.
constexpr int die_w = 64, die_h = 64, die_frames = 10;
constexpr int die_ox = 32, die_oy = 40;
constexpr pt die_body_at{die_ox - pose_ox, die_oy - pose_oy};  // the pose rig's place in this picture
constexpr int burst_frame = 3, smoke_frame = 7;
constexpr vec2 burst_centre{32, 42};

void wreck_head(figure& f, const rig& r) {
  disc(f.fresh(), to_v(r.head), 5, white);
  f.lay(f.h.armour, 0, true);
  glass(f, r.head + pt{0, -1}, 6, 2);
}
void wreck_lights(figure& f, const rig& r) { visor(f, r.head + pt{1, -1}, 5, r.eyes); }

constexpr hero_style wreck{shades(0xa8a4a8, 0x6c6870, 0x484450, 0x2c2834), shades(0xd0c8c0, 0x948c88, 0x645c5c, 0x3c3438),
                           shades(0x4c4850, 0x34303a, 0x221e28, 0x141018), hex(0xff7030), hex(0xffe0a0), hex(0x100c10),
                           heavy, {material::frame, material::armour, material::armour, material::frame, material::armour, material::frame},
                           nullptr, nullptr, nullptr, wreck_head, nullptr, wreck_lights};

constexpr rgba spark_hot = hex(0xfffae0), spark = hex(0xffd040), crack = hex(0xff8a20);

void sparks(canvas& c, int frame, int count, vec2 around, int spread) {
  pattern_rng dice(std::uint32_t(frame) * 2654435761u + 17u);
  for (int i = 0; i < count; ++i) {
    const vec2 at = around + vec2{double(dice.range(-spread, spread)), double(dice.range(-spread, spread))};
    const vec2 dir = polar(dice.unit() * 2 * std::numbers::pi, 1);
    for (int k = 0; k < 4; ++k) {
      const vec2 p = at + dir * k;
      c.set(int(std::lround(p.x)), int(std::lround(p.y)), k < 2 ? spark_hot : spark);
    }
  }
}

void paint_wreck(canvas& out, const rig& r, int cracks) {
  canvas body(pose_w, pose_h);
  paint_figure(body, wreck, r, {});
  pattern_rng dice(31337u);
  for (int i = 0; i < cracks; ++i) {  // glowing seams where the armour splits
    const int x = dice.range(r.hip.x - 4, r.hip.x + 4), y = dice.range(r.neck.y + 1, r.hip.y);
    for (int k = 0; k < 3; ++k)
      if (body.opaque_at(x + k, y + (k & 1))) body.set(x + k, y + (k & 1), k == 1 ? spark_hot : crack);
  }
  out.blit(body, die_body_at.x, die_body_at.y);
}

// Fireball: clustered blobs in rings from dark red to a white core; as it burns out the
// inner rings shrink first.
struct blob {
  double dx, dy, r;  // in fireball radii
};
constexpr std::array<blob, 7> blobs{{{0, 0, 0.75}, {-0.45, -0.25, 0.55}, {0.45, -0.3, 0.55}, {-0.35, 0.4, 0.5},
                                     {0.4, 0.35, 0.5}, {0.05, -0.6, 0.45}, {-0.1, 0.15, 0.6}}};
constexpr std::array<rgba, 4> fire_rings{hex(0xa8281c), hex(0xff7a22), hex(0xffd24a), hex(0xfffbe6)};
constexpr rgba fire_line = hex(0x4a0e0c);
constexpr double ring_step = 0.2;

void fireball(canvas& c, vec2 m, double radius, double burn) {
  canvas ball(c.w(), c.h());
  for (std::size_t ring = 0; ring < fire_rings.size(); ++ring) {
    const double k = 1 - ring_step * double(ring) - burn * 0.3 * double(ring);
    if (k <= 0) break;
    for (const blob& b : blobs) disc(ball, m + vec2{b.dx, b.dy} * radius, b.r * radius * k, fire_rings[ring]);
  }
  ball.outline(fire_line);
  c.blit(ball, 0, 0);
}

struct debris_piece {
  double angle, speed, size;
};
constexpr std::array<debris_piece, 7> debris{{{-2.2, 8, 2.5},
                                             {-1.2, 9, 2},
                                             {-0.4, 7.5, 2.5},
                                             {-2.9, 7, 2},
                                             {-1.7, 10, 3},
                                             {0.3, 6.5, 1.5},
                                             {3.6, 6, 1.5}}};
constexpr double debris_fall = 0.9;

void fly_debris(canvas& c, int frame) {
  figure f{wreck, die_w, die_h};
  const double t = frame - burst_frame + 0.5;
  for (const auto& d : debris) {
    const vec2 at = burst_centre + polar(d.angle, d.speed * t) + vec2{0, debris_fall * t * t};
    strip(f.fresh(), at, polar(d.angle * 3 + t, 1), d.size, d.size, d.size * 0.7, d.size * 0.7, white);
    f.lay(wreck.armour, 0, true);
  }
  f.body.outline(wreck.line);
  c.blit(f.body, 0, 0);
}

struct puff {
  double dx, dy, r;
};
constexpr std::array<puff, 6> puffs{{{0, -4, 9}, {-8, -1, 6.5}, {8, -2, 7}, {-4, -12, 6}, {5, -13, 5.5}, {0, -20, 4.5}}};
constexpr ramp smoke = shades(0xb4b0b8, 0x7c7884, 0x55505e, 0x36323e);

void smoke_column(canvas& c, int frame) {
  figure f{wreck, die_w, die_h};
  const double age = frame - smoke_frame;
  for (auto p = puffs.rbegin(); p != puffs.rend(); ++p) {  // the low, near puffs over the high ones
    const double r = p->r * (1 + 0.2 * age) - (age > 1 ? age : 0);
    if (r < 1) continue;
    disc(f.fresh(), burst_centre + vec2{p->dx * (1 + 0.25 * age), p->dy - 5 * age}, r, white);
    f.lay(smoke, age > 1 ? 1 : 0, true);
  }
  f.body.outline(hex(0x24202a));
  const std::uint8_t alpha = std::uint8_t(255 - 70 * age);
  for (int y = 0; y < die_h; ++y)
    for (int x = 0; x < die_w; ++x)
      if (f.body.opaque_at(x, y)) c.put(x, y, with_alpha(f.body.get(x, y), alpha));
  if (age < 1) sparks(c, frame, 4, burst_centre + vec2{0, -4}, 10);
}

constexpr rig die_slump = breathe(duck_base, 0, eye::shut);
struct burst_step {
  double radius, burn;
};
constexpr std::array<burst_step, 4> burst{{{7, 0}, {11, 0.05}, {15, 0.25}, {16, 0.6}}};

void paint_die(canvas& out, int frame) {
  switch (frame) {
    case 0:
      paint_wreck(out, hit_base, 0);
      sparks(out, frame, 3, {30, 34}, 7);
      return;
    case 1:
    case 2:
      paint_wreck(out, die_slump, frame * 3);
      sparks(out, frame, 2 + frame, {32, 40}, 8);
      return;
    default: break;
  }
  if (frame >= smoke_frame) return smoke_column(out, frame);
  const burst_step& b = burst[std::size_t(frame - burst_frame)];
  if (frame == burst_frame) paint_wreck(out, die_slump, 9);
  fireball(out, burst_centre, b.radius, b.burn);
  fly_debris(out, frame);
  sparks(out, frame, 5, burst_centre, int(b.radius));
}

// ---------------------------------------------------------------------------------------------
// The catalogue of this family.
struct hero_picture {
  const char* name;
  int frames;
  paint_fn paint;
};

template <hero H>
constexpr std::array<hero_picture, 5> common_poses(const char* stand, const char* run, const char* jump,
                                                    const char* duck, const char* hit) {
  return {{{stand, 4, paint_pose<H, pose::stand>},
           {run, 8, paint_pose<H, pose::run>},
           {jump, 2, paint_pose<H, pose::jump>},
           {duck, 2, paint_pose<H, pose::duck>},
           {hit, 2, paint_pose<H, pose::hit>}}};
}

constexpr auto elita_poses = common_poses<hero::elita>("sp_elita_stand", "sp_elita_run", "sp_elita_jump", "sp_elita_duck",
                                                       "sp_elita_hit");
constexpr auto zeta_poses =
    common_poses<hero::zeta>("sp_zeta_stand", "sp_zeta_run", "sp_zeta_jump", "sp_zeta_duck", "sp_zeta_hit");
constexpr auto neva_poses =
    common_poses<hero::neva>("sp_neva_stand", "sp_neva_run", "sp_neva_jump", "sp_neva_duck", "sp_neva_hit");
constexpr auto oni_poses = common_poses<hero::oni>("sp_oni_stand", "sp_oni_run", "sp_oni_jump", "sp_oni_duck", "sp_oni_hit");

// Nick guards instead of ducking; Elita has her launcher poses and her roll.
constexpr std::array<hero_picture, 6> nic_poses{{{"sp_nic_stand", 4, paint_pose<hero::nic, pose::stand>},
                                                {"sp_nic_run", 8, paint_pose<hero::nic, pose::run>},
                                                {"sp_nic_jump", 2, paint_pose<hero::nic, pose::jump>},
                                                {"sp_nic_shield", 2, paint_pose<hero::nic, pose::shield>},
                                                {"sp_nic_parry", 3, paint_pose<hero::nic, pose::parry>},
                                                {"sp_nic_hit", 2, paint_pose<hero::nic, pose::hit>}}};
constexpr std::array<hero_picture, 4> elita_extra{{{"sp_elita_stand2", 4, paint_pose<hero::elita, pose::stand2>},
                                                  {"sp_elita_run2", 8, paint_pose<hero::elita, pose::run2>},
                                                  {"sp_elita_jump2", 2, paint_pose<hero::elita, pose::jump2>},
                                                  {"sp_elita_roll", roll_frames, paint_roll}}};

template <std::size_t N>
void add_poses(registry& r, const std::array<hero_picture, N>& pics) {
  for (const auto& p : pics)
    r.picture(p.name, pose_w, pose_h, pose_ox, pose_oy, p.frames, p.paint, body_l, body_t, body_r, body_b);
}

}  // namespace

void add_hero_art(registry& r) {
  add_poses(r, elita_poses);
  add_poses(r, elita_extra);
  add_poses(r, zeta_poses);
  add_poses(r, neva_poses);
  add_poses(r, oni_poses);
  add_poses(r, nic_poses);
  r.picture("sp_elita_die", die_w, die_h, die_ox, die_oy, die_frames, paint_die);
  r.picture("sp_elita_rocket", rocket_w, rocket_h, 4, 8, rocket_frames, paint_rocket);
  r.picture("sp_nic_shield_fx", barrier_w, barrier_h, barrier_w / 2, barrier_h / 2, barrier_frames, paint_shield_fx,
            barrier_box_l, barrier_box_t, barrier_box_r, barrier_box_b);
}

}  // namespace art
