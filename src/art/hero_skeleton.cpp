/*
 * Builds a hero picture from a rig by drawing each part as a flat white shape in the scratch
 * canvas, shading it from that shape's edges and laying it on the body. paint_figure sets the
 * order, calling the shared limb and torso painters and the style's own hooks in turn. Parts
 * overlap by being laid later, so the order of calls is what decides which is in front. Each part
 * starts with fresh(), because lay and lay_over read whatever the scratch canvas still holds. The
 * finished body is outlined and only then copied to the output.
 */
#include "art/hero_skeleton.hpp"

#include "art/silhouette.hpp"

namespace art::hero_paint {

// Lit edges are tested first, so a part one pixel wide comes out wholly at 0. Inside pixels are 1;
// a bottom or right edge is 2, or 3 when broad, which also puts a band of 2 just inside that edge.
int figure::level(int x, int y, bool broad) const {
  auto clear = [&](int dx, int dy) { return !scratch.opaque_at(x + dx, y + dy); };
  if (clear(-1, 0) || clear(0, -1)) return 0;
  if (clear(1, 0) || clear(0, 1)) return broad ? 3 : 2;
  if (broad && (clear(2, 0) || clear(0, 2) || clear(1, 1))) return 2;
  return 1;
}

// The shade is clamped to the darkest: a broad edge at level 3 with depth 1 stays at 3. Rows are
// indexed directly, so clip must lie within both canvases.
void figure::lay(const ramp& r, int depth, bool broad) {
  for (int y = clip.t; y <= clip.b; ++y) {
    const rgba* row = scratch.row(y);
    for (int x = clip.l; x <= clip.r; ++x)
      if (row[x].a) body.put(x, y, r[std::min(level(x, y, broad) + depth, max_shades - 1)]);
  }
}

void figure::lay_over(const ramp& r, int depth, bool broad) {
  const rgba seam = mix(r[max_shades - 1], h.line, 0.5);
  auto edge = [&](int x, int y) {
    return scratch.opaque_at(x - 1, y) || scratch.opaque_at(x + 1, y) || scratch.opaque_at(x, y - 1) ||
           scratch.opaque_at(x, y + 1);
  };
  for (int y = clip.t; y <= clip.b; ++y) {
    const rgba* row = scratch.row(y);
    // The seam goes only on body pixels just outside the new part; empty background is left alone,
    // so the silhouette does not grow here.
    for (int x = clip.l; x <= clip.r; ++x)
      if (!row[x].a && body.row(y)[x].a && edge(x, y)) body.put(x, y, seam);
  }
  lay(r, depth, broad);
}

void figure::bloom(vec2 m, double r, rgba c, double strength) {
  for (int y = int(m.y - r); y <= int(m.y + r); ++y)
    for (int x = int(m.x - r); x <= int(m.x + r); ++x) {
      // Strength falls in a straight line to nothing at r, so a pixel halfway out gets half.
      // Pixels in the outline colour are skipped to stay dark.
      const double d = length(vec2{double(x), double(y)} - m);
      if (d <= r && body.opaque_at(x, y) && body.get(x, y) != h.line) body.light(x, y, c, strength * (1 - d / r));
    }
}

namespace {

// ---------------------------------------------------------------------------------------------
// Body parts every hero shares.
void draw_leg(figure& f, const limb& leg, pt hip, int depth) {
  // hip is already in picture pixels with its side offset added. A nonzero depth marks the far
  // leg, which is darkened and gets no seam round its boot.
  const build& b = f.h.b;
  const vec2 knee = to_v(leg.mid), sole = to_v(leg.end);
  const vec2 ankle = sole + vec2{0, -b.boot_h};
  capsule(f.fresh(), to_v(hip), knee, b.thigh, b.thigh - 0.2, white);
  f.lay(f.of(f.h.d.thigh), depth);
  capsule(f.fresh(), knee, ankle, b.shin - 0.3, b.shin, white);
  f.lay(f.of(f.h.d.shin), depth, true);
  // A grounded boot sits flat; one in the air tips halfway along the shin's swing.
  const vec2 down = sole.y >= ground ? vec2{0, 1} : unit(unit(ankle - knee) + vec2{0, 1});
  // A shin pointing straight back, (-1, 0), makes down about (-0.7, 0.7), so the toe dips by 45
  // degrees.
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

}  // namespace

// Joints are picture positions, not offsets from the shoulder. The cap is laid after the sleeve to
// cover its start, and the look's gear comes last so that it sits on top.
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

namespace {

// Turns the rig's shoulder offsets into picture positions: with the neck at (23, 31) the back
// shoulder is (21, 33), and a hand offset of (-7, -1) lands at (14, 32).
void draw_limb_arm(figure& f, const limb& arm, pt shoulder, int depth) {
  draw_arm(f, shoulder, to_v(shoulder + arm.mid), to_v(shoulder + arm.end), depth);
}

void draw_torso(figure& f, const rig& r) {
  const build& b = f.h.b;
  const vec2 n = to_v(r.neck), h = to_v(r.hip);
  capsule(f.fresh(), n, to_v(r.head) + vec2{-1, 3}, 1.6, 1.6, white);  // neck
  f.lay(f.h.frame, 1);
  // The belly starts 5 below the neck while the chest plate reaches down to 8, so the plate covers
  // the join.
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

void draw_launcher_arm(figure& f, const rig& r, pt aim) {
  const pt s = front_shoulder(r);
  const vec2 muzzle = to_v(aim), start = to_v(s);
  // The elbow sits 38% of the way to the muzzle and sags 1.5 pixels; the tube then replaces the
  // forearm and hand. aim is a picture position, unlike the rig's arm offsets.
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

void whiten(canvas& c) {
  for (int y = 0; y < c.h(); ++y)
    for (int x = 0; x < c.w(); ++x) {
      const rgba p = c.get(x, y);
      // Empty pixels are skipped, so the flash keeps to the hero's shape.
      if (p.a) c.set(x, y, mix(p, flash_white, 0.82));
    }
}

}  // namespace

// Back to front: far limbs, body, near leg, head, near arm; then the lights, and last the
// outline round the whole silhouette with the rim that keeps the hero legible on any backdrop.
void paint_figure(canvas& out, const hero_style& h, const rig& r, const pose_extras& x) {
  figure f{h, out.w(), out.h()};
  // Replaces the constructor's clip, which would let paint onto the ground row. The right limit
  // follows the width: 46 at 48 wide, equal to paint_right. out needs rows down to paint_bottom.
  f.clip = {paint_left, paint_top, out.w() - 2, paint_bottom};
  if (h.behind) h.behind(f, r);
  draw_leg(f, r.back_leg, r.hip + back_hip_at, 1);
  if (x.back) x.back(f, r, x);
  else draw_limb_arm(f, r.back_arm, back_shoulder(r), 1);
  draw_torso(f, r);
  if (h.torso) h.torso(f, r);
  draw_leg(f, r.front_leg, r.hip + front_hip_at, 0);
  if (h.waist) h.waist(f, r);
  // head and lights are called without a null check, so every style must set them; the other hooks
  // are optional.
  h.head(f, r);
  // The launcher wins if a pose sets both it and a front painter.
  if (x.launcher) draw_launcher_arm(f, r, x.aim);
  else if (x.front) x.front(f, r, x);
  else draw_limb_arm(f, r.front_arm, front_shoulder(r), 0);
  // Must follow the arms: visor lights only pixels that still show glass, and an arm laid later
  // would cover the light instead.
  h.lights(f, r);
  if (x.flash) whiten(f.body);  // the line, drawn after, stays dark
  outline_legibly(f.body, h.line, ground);
  out.blit(f.body, 0, 0);
}

// ---------------------------------------------------------------------------------------------
// Eyes and visors.
void visor(figure& f, pt from, int len, const rig& r) {
  const eye e = r.eyes;
  const rgba glass_c = f.h.frame[3], dim = mix(f.h.glow, glass_c, 0.65);
  auto lit = [&](int x, int y, rgba c) {
    // Compares exact colours, so the glass must already be down in frame[3].
    if (f.body.get(x, y) == glass_c) f.glow(x, y, c);
  };
  for (int i = 0; i < len; ++i) {
    const int x = from.x + i;
    switch (e) {
      case eye::open:
        // The last three pixels, towards the front, are brightest: with len 7 those are i = 4, 5
        // and 6.
        lit(x, from.y, i >= len - 3 ? f.h.glow_core : f.h.glow);
        lit(x, from.y + 1, mix(f.h.glow, glass_c, 0.35));
        break;
      case eye::shut: lit(x, from.y + 1, dim); break;
      // Zigzags between two rows, even columns above and odd ones below.
      case eye::hurt: lit(x, from.y + (i % 2), i % 2 ? f.h.glow : f.h.glow_core); break;
    }
  }
  // shine scales the halo's strength, while its radius depends on len alone: len 5 gives 4 pixels.
  // Shut eyes cast none.
  if (e != eye::shut) f.bloom(to_v(from) + vec2{len / 2.0, 0.5}, len * 0.8, f.h.glow, 0.35 * r.shine);
}
// Recolours only pixels the body already has, so a strip running past the helmet does not widen
// the silhouette.
void glass(figure& f, pt from, int len, int rows) {
  for (int y = 0; y < rows; ++y)
    for (int i = 0; i < len; ++i)
      if (f.body.opaque_at(from.x + i, from.y + y)) f.put(from.x + i, from.y + y, f.h.frame[3]);
}

}  // namespace art::hero_paint
