// The death every hero shares: a scorched robot sparks, sinks to a knee, cracks open, bursts
// and leaves a column of smoke. Grey on purpose: it must suit all five.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>

#include "art/hero_looks.hpp"
#include "art/hero_pictures.hpp"
#include "art/hero_poses.hpp"
#include "art/pattern_rng.hpp"

namespace art::hero_paint {
namespace {

// Lines up the origins of the two pictures, so the robot stays put when its pose picture gives way
// to this larger one.
constexpr pt die_body_at{die_ox - pose_ox, die_oy - pose_oy};  // the pose rig's place in this picture
// Frames 3 to 6 burst, one per entry of the burst table, and smoke runs from 7. Moving either
// number means resizing that table.
constexpr int burst_frame = 3, smoke_frame = 7;
constexpr vec2 burst_centre{32, 42};

void wreck_head(figure& f, const rig& r) {
  disc(f.fresh(), to_v(r.head), 5, white);
  f.lay(f.h.armour, 0, true);
  glass(f, r.head + pt{0, -1}, 6, 2);
}
void wreck_lights(figure& f, const rig& r) { visor(f, r.head + pt{1, -1}, 5, r); }

constexpr hero_style wreck{
    .armour = shades(0xa8a4a8, 0x6c6870, 0x484450, 0x2c2834),
    .trim = shades(0xd0c8c0, 0x948c88, 0x645c5c, 0x3c3438),
    .frame = shades(0x4c4850, 0x34303a, 0x221e28, 0x141018),
    .glow = hex(0xff7030),
    .glow_core = hex(0xffe0a0),
    .line = hex(0x100c10),
    .b = heavy,
    .d = {.thigh = material::frame, .shin = material::armour, .boot = material::armour,
          .upper_arm = material::frame, .forearm = material::armour, .belt = material::frame},
    .head = wreck_head,
    .lights = wreck_lights};

constexpr rgba spark_hot = hex(0xfffae0), spark = hex(0xffd040), crack = hex(0xff8a20);

// Each spark is a streak of four points from a random spot in the square around the centre, hot
// for the first two. The seed comes from the frame alone, so a frame repaints identically.
void sparks(canvas& c, int frame, int count, vec2 around, int spread) {
  pattern_rng dice(std::uint32_t(frame) * 2654435761u + 17u);
  for (int i = 0; i < count; ++i) {
    // Braces evaluate left to right, so x takes its roll before y and the pattern stays fixed.
    const vec2 at = around + vec2{double(dice.range(-spread, spread)), double(dice.range(-spread, spread))};
    const vec2 dir = polar(dice.unit() * 2 * std::numbers::pi, 1);
    for (int k = 0; k < 4; ++k) {
      const vec2 p = at + dir * k;
      c.set(int(std::lround(p.x)), int(std::lround(p.y)), k < 2 ? spark_hot : spark);
    }
  }
}

// The robot gets its own pose-sized canvas, so the opacity test below keeps cracks on its body and
// off the empty background.
void paint_wreck(canvas& out, const rig& r, int cracks) {
  canvas body(pose_w, pose_h);
  paint_figure(body, wreck, r, {});
  // The seed is the same for every frame: with one rig, a higher count keeps the earlier cracks
  // and adds to them, 3, then 6, then 9.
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

// Drawn on a separate canvas so the outline follows the fire alone, not the wreck already in the
// picture. Each ring goes over all blobs before the next, hotter one starts, so no blob covers a
// neighbour's core.
void fireball(canvas& c, vec2 m, double radius, double burn) {
  canvas ball(c.w(), c.h());
  for (std::size_t ring = 0; ring < fire_rings.size(); ++ring) {
    // With burn 0 the rings scale by 1, 0.8, 0.6 and 0.4; with burn 0.6 by 1, 0.62 and 0.24, and
    // the fourth falls below zero, so the white core is gone.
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
  // The half frame puts the pieces already clear of the centre on the first burst frame; t runs
  // from 0.5 to 3.5.
  const double t = frame - burst_frame + 0.5;
  for (const auto& d : debris) {
    // The place is worked out from t alone, with no state kept between frames. The fall grows with
    // the square of t, about 0.2 px at first and 11 px at the end.
    const vec2 at = burst_centre + polar(d.angle, d.speed * t) + vec2{0, debris_fall * t * t};
    strip(f.fresh(), at, polar(d.angle * 3 + t, 1), d.size, d.size, d.size * 0.7, d.size * 0.7, white);
    f.lay(wreck.armour, 0, true);
  }
  f.body.outline(wreck.line);
  c.blit(f.body, 0, 0);
}

// Offsets from the burst centre and radius, in pixels, at age 0.
struct puff {
  double dx, dy, r;
};
constexpr std::array<puff, 6> puffs{{{0, -4, 9}, {-8, -1, 6.5}, {8, -2, 7}, {-4, -12, 6}, {5, -13, 5.5}, {0, -20, 4.5}}};
constexpr ramp smoke = shades(0xb4b0b8, 0x7c7884, 0x55505e, 0x36323e);

// The puffs are merged opaque and outlined first, then faded together, so overlaps don't show
// through.
void smoke_column(canvas& c, int frame) {
  figure f{wreck, die_w, die_h};
  const double age = frame - smoke_frame;
  for (auto p = puffs.rbegin(); p != puffs.rend(); ++p) {  // the low, near puffs over the high ones
    // From age 2 the loss outweighs the growth of small puffs: radius 4.5 goes 5.4, 4.3, 4.2,
    // while 9 goes 10.8, 10.6, 11.4.
    const double r = p->r * (1 + 0.2 * age) - (age > 1 ? age : 0);
    if (r < 1) continue;
    disc(f.fresh(), burst_centre + vec2{p->dx * (1 + 0.25 * age), p->dy - 5 * age}, r, white);
    f.lay(smoke, age > 1 ? 1 : 0, true);
  }
  f.body.outline(hex(0x24202a));
  // Gives 255, 185, 115 and 45 for ages 0 to 3; age 4 would be negative, which the cast can't
  // hold.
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

}  // namespace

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
  // Must come before the table lookup, as it keeps the index within 0 to 3.
  if (frame >= smoke_frame) return smoke_column(out, frame);
  const burst_step& b = burst[std::size_t(frame - burst_frame)];
  // The wreck shows once more, under the smallest fireball; later bursts have only fire and
  // debris.
  if (frame == burst_frame) paint_wreck(out, die_slump, 9);
  fireball(out, burst_centre, b.radius, b.burn);
  fly_debris(out, frame);
  sparks(out, frame, 5, burst_centre, int(b.radius));
}

}  // namespace art::hero_paint
