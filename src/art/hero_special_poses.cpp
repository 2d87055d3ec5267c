// The heroes' special poses, on the shared skeleton: Zeta with both arms flung wide and
// lightning in her hands; Oni leaning back from his dash, then braking low with his throwing
// arm out; Neva and Nick raising a hand to call their cannon, which builds up beside them in
// light, then braced behind it as it fires. Elita's roll has its own picture (hero_roll.cpp).
#include <array>
#include <cstddef>

#include "art/hero_looks.hpp"
#include "art/hero_skeleton.hpp"
#include "art/registry.hpp"
#include "art/silhouette.hpp"

namespace art::hero_paint {
namespace {

constexpr limb wide_back{{-5, 1}, {-11, -1}}, wide_front{{5, 1}, {11, -1}};
constexpr limb wide_leg_back{{19, 37}, {16, 45}}, wide_leg_front{{29, 37}, {32, 45}};
constexpr rig blast_rig{{24, 30}, {24, 19}, {25, 13}, wide_back, wide_front, wide_leg_back, wide_leg_front,
                        eye::open, {-8, 2}};

// Dashing backwards: the body leans away from the facing, the front foot skids ahead.
constexpr rig dash_rig(int f) {
  return {{25, 31 - f}, {22, 20 - f}, {20, 14 - f}, {{-4, 4}, {-8, 6}}, {{4, 3}, {9, 1}},
          {{20, 38}, {16, 45}}, {{30, 39}, {35, 45}}, eye::open, {-2, 8}};
}
// Braking: down low, the throwing arm out ahead.
constexpr rig brake_rig(int f) {
  return {{23, 35}, {25, 25 + f}, {27, 19 + f}, {{-3, 4}, {-6, 7}}, {{5, 0}, {11, -1 + f}},
          {{18, 42}, {14, 45}}, {{29, 38}, {32, 45}}, eye::open, {-8, 4}};
}
// Calling the cannon: the front hand rises frame by frame to the sky.
constexpr rig call_rig(int f) {
  const int lift = f * 2;
  return {{24, 30}, {24, 19}, {25, 13}, {{-2, 6}, {-3, 11}}, {{3, 5 - lift}, {5 + f / 2, 8 - 2 * lift}},
          {{21, 37}, {19, 45}}, {{27, 37}, {29, 45}}, eye::open, {-8, 5}};
}
// Braced behind the cannon: both hands on it, the back foot planted.
constexpr rig shoot_rig(int f) {
  return {{23 - f, 31}, {24 - f, 20}, {25 - f, 14}, {{3, 4}, {8, 5}}, {{5, 3}, {10, 4}},
          {{18, 38}, {14, 45}}, {{28, 37}, {30, 45}}, eye::open, {-9, 4}};
}

constexpr int kCallFrames = 6, kShootFrames = 2, kBlastFrames = 4, kDashFrames = 2;

// The cannon itself, built of light while being called (how much of it stands: 0..1), solid
// once it fires. It rests on the front shoulder, its mouth ahead.
struct cannon_look {
  rgba light, body, shade, dark, glow;
};
constexpr cannon_look kNevaCannon{hex(0xffffff), hex(0xc8d4ee), hex(0x7a88b4), hex(0x2e3458), hex(0x9ef0ff)};
constexpr cannon_look kNicCannon{hex(0xd8f4b0), hex(0x6aa84a), hex(0x3a6a34), hex(0x1a3418), hex(0xfff060)};

void paint_cannon(canvas& out, const cannon_look& c, double built, bool firing, int frame) {
  canvas k{pose_w, pose_h};
  const int len = static_cast<int>(20 * built);
  if (len <= 0) return;
  constexpr int x0 = 24, y0 = 19;
  k.fill_rect(x0, y0, len, 7, c.body);
  k.hline(x0, x0 + len - 1, y0, c.light);
  k.hline(x0, x0 + len - 1, y0 + 6, c.shade);
  k.fill_rect(x0 + 2, y0 + 2, len / 2, 3, c.shade);
  k.fill_rect(x0 + 4, y0 + 7, 4, 3, c.dark);  // the grip
  if (len >= 18) k.fill_rect(x0 + len - 2, y0 - 1, 3, 9, c.shade);  // the mouth
  if (!firing && built < 1) {
    for (int y = 0; y < pose_h; ++y)
      for (int x = 0; x < pose_w; ++x)
        if (k.opaque_at(x, y) && (x + y + frame) % 3 == 0) k.set(x, y, c.glow);  // still being built of light
  }
  outline_legibly(k, c.dark, ground);
  if (firing) {
    const int mx = x0 + len + 1, my = y0 + 3;
    k.fill_circle(mx, my, 3 - frame, c.glow);
    k.fill_circle(mx, my, 1, c.light);
  }
  out.blit(k, 0, 0);
}

template <hero H>
void paint_call(canvas& out, int frame) {
  paint_figure(out, style_of(H), call_rig(frame), {});
  paint_cannon(out, H == hero::neva ? kNevaCannon : kNicCannon, (frame + 1) / double(kCallFrames), false, frame);
}

template <hero H>
void paint_shoot(canvas& out, int frame) {
  paint_figure(out, style_of(H), shoot_rig(frame), {});
  paint_cannon(out, H == hero::neva ? kNevaCannon : kNicCannon, 1, true, frame);
}

// Lightning crackles between her open hands.
void paint_blast(canvas& out, int frame) {
  const hero_style& z = style_of(hero::zeta);
  paint_figure(out, z, blast_rig, {});
  const pt hands[] = {back_shoulder(blast_rig) + wide_back.end, front_shoulder(blast_rig) + wide_front.end};
  for (const pt h : hands) {
    out.fill_circle(h.x, h.y, 2 + (frame & 1), with_alpha(z.glow, 200));
    out.set(h.x, h.y, z.glow_core);
    for (int i = 0; i < 3; ++i) out.set(h.x + (i - 1) * 2, h.y - 3 - ((frame + i) % 3), z.glow_core);
  }
}

void paint_dash(canvas& out, int frame) { paint_figure(out, style_of(hero::oni), dash_rig(frame), {}); }
void paint_brake(canvas& out, int frame) { paint_figure(out, style_of(hero::oni), brake_rig(frame), {}); }

struct special_pose {
  const char* name;
  int frames;
  paint_fn paint;
};
constexpr std::array<special_pose, 7> kPoses{{
    {.name = "sp_zeta_blast", .frames = kBlastFrames, .paint = paint_blast},
    {.name = "sp_oni_dash", .frames = kDashFrames, .paint = paint_dash},
    {.name = "sp_oni_brake", .frames = kDashFrames, .paint = paint_brake},
    {.name = "sp_neva_call_cannon", .frames = kCallFrames, .paint = paint_call<hero::neva>},
    {.name = "sp_neva_cannon_shoot", .frames = kShootFrames, .paint = paint_shoot<hero::neva>},
    {.name = "sp_nic_call", .frames = kCallFrames, .paint = paint_call<hero::nic>},
    {.name = "sp_nic_cannon_shoot", .frames = kShootFrames, .paint = paint_shoot<hero::nic>},
}};

}  // namespace

// The same frame and box as every pose, so the controller's ground tests hold during a special.
void add_special_poses(registry& r) {
  for (const special_pose& p : kPoses)
    r.picture({.name = p.name, .w = pose_w, .h = pose_h, .ox = pose_ox, .oy = pose_oy, .frames = p.frames,
               .paint = p.paint, .box = {.l = body_l, .t = body_t, .r = body_r, .b = body_b}});
}

}  // namespace art::hero_paint
