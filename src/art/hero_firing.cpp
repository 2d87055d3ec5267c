// The heroes' firing poses: the skeleton standing, running or jumping with its weapon held out,
// the muzzle exactly at the slot's fire point, so a shot leaves the gun the player sees. A pose
// kicks back on its second frame; the running ones keep the run cycle's legs. Each slot has its
// own weapon; the shared ones (machine gun, cannon, flank gun, flame thrower) look alike in
// every hero's hands, in that hero's colours.
#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "art/hero_poses.hpp"
#include "art/registry.hpp"
#include "game/heroes/slot_table.hpp"

namespace art {
namespace hero_paint {

enum class gun_kind : std::uint8_t {
  pistol, rifle, cannon, gatling, flak, flamer, rail, coil, launcher, saw, saber, sickle, star, nailer
};

struct gun_look {
  gun_kind kind;
  double reach;     // hand to muzzle at least
  double bore;      // barrel radius
  double body;      // half height of the body at the hand
  double body_len;  // how far the body runs ahead of the hand
  rgba tip;         // the light at the muzzle
  bool over_arm = false;  // held in front of the forearm (a stub too short to show beyond it)
};

namespace {

constexpr rgba warm = hex(0xffd060), hot = hex(0xfff2b0), flame_c = hex(0xff7a20), cold = hex(0xa8f0ff),
               violet = hex(0xe0a0ff), green_tip = hex(0xb8ff60);

constexpr gun_look kPistol{gun_kind::pistol, 7, 1, 1.8, 3, warm};
constexpr gun_look kRifle{gun_kind::rifle, 12, 0.8, 2, 7, warm};
constexpr gun_look kCannon{gun_kind::cannon, 10, 2, 2.6, 5, hot};
constexpr gun_look kGatling{gun_kind::gatling, 12, 1, 3, 6, warm};
constexpr gun_look kFlak{gun_kind::flak, 10, 1.4, 2.2, 5, warm};
constexpr gun_look kFlamer{gun_kind::flamer, 11, 1.1, 2.4, 5, flame_c};
constexpr gun_look kRail{gun_kind::rail, 14, 0.8, 2, 9, cold};
constexpr gun_look kCoil{gun_kind::coil, 9, 1.2, 2.4, 4, violet};
constexpr gun_look kIce{gun_kind::coil, 10, 1.4, 2.4, 5, cold};
constexpr gun_look kLauncher{gun_kind::launcher, 9, 2.2, 2.6, 6, hot};
constexpr gun_look kShortLauncher{gun_kind::launcher, 4, 2.2, 2.8, 3, hot, true};
constexpr gun_look kSaw{gun_kind::saw, 9, 1, 2.2, 4, warm};
constexpr gun_look kSaber{gun_kind::saber, 0, 1.2, 1.2, 0, hex(0xff6048)};
constexpr gun_look kSickle{gun_kind::sickle, 0, 1, 1, 0, warm};
constexpr gun_look kStar{gun_kind::star, 0, 0, 0, 0, warm};
constexpr gun_look kNailer{gun_kind::nailer, 10, 1, 2.6, 5, green_tip};
constexpr gun_look kBurster{gun_kind::pistol, 8, 1.3, 2.2, 3, green_tip};
constexpr gun_look kQuench{gun_kind::pistol, 7, 1, 1.8, 3, cold};

// [hero][slot]; Elita's slot 4 is her launcher arm, painted with the stand poses.
constexpr std::array<std::array<const gun_look*, game::kWeaponSlotCount>, 5> kGuns{{
    {&kPistol, &kRifle, &kCannon, &kGatling, &kLauncher, &kFlak, &kFlamer, &kRail},
    {&kPistol, &kRifle, &kCannon, &kLauncher, &kCoil, &kFlak, &kFlamer, &kLauncher},
    {&kQuench, &kRifle, &kCannon, &kSaw, &kLauncher, &kFlak, &kFlamer, &kIce},
    {&kStar, &kRifle, &kCannon, &kSaber, &kSickle, &kFlak, &kFlamer, &kLauncher},
    {&kBurster, &kRifle, &kCannon, &kShortLauncher, &kLauncher, &kFlak, &kFlamer, &kNailer},
}};

constexpr int kStandFrames = 2, kRunFrames = run_frames, kJumpFrames = jump_frames, kSaberFrames = 4;

// The muzzle light: brighter on the frame that fires.
void muzzle_light(figure& f, vec2 m, rgba tip, bool firing) {
  const int x = int(m.x + 0.5), y = int(m.y + 0.5);
  f.glow(x, y, firing ? hot : tip);
  if (firing) f.bloom(m, 2.5, tip, 0.6);
}

// A gun held level at the muzzle's height, the hand on its grip.
void paint_gun(figure& f, const gun_look& g, vec2 m, vec2 hand, bool firing, const pose_extras& x) {
  const hero_style& h = f.h;
  const vec2 grip{hand.x, m.y};
  const vec2 back = grip + vec2{-3, 0}, front = grip + vec2{g.body_len, 0};
  switch (g.kind) {
    case gun_kind::flamer:  // the tank slung under the body
      capsule(f.fresh(), back + vec2{1, 3}, back + vec2{5, 3}, 2.2, 2.2, white);
      f.lay(h.armour, 1, true);
      break;
    case gun_kind::rifle:  // the magazine
      strip(f.fresh(), grip + vec2{2, 1}, {0.3, 1}, 0, 4, 1.2, 1, white);
      f.lay(h.frame, 1, true);
      break;
    default: break;
  }
  capsule(f.fresh(), back, front, g.body, g.body - 0.3, white);  // the body in the hero's second colour
  f.lay_over(h.trim, 1, true);
  const int barrels = g.kind == gun_kind::gatling ? 2 : 1;
  for (int b = 0; b < barrels; ++b) {
    const vec2 at = barrels == 1 ? m : (b == 0 ? to_v(x.aim) : to_v(x.aim2)) + vec2{-double(x.recoil), 0};
    capsule(f.fresh(), vec2{front.x - 1, at.y}, at, g.bore, g.bore, white);
    f.lay_over(g.kind == gun_kind::rail || g.kind == gun_kind::coil ? h.trim : h.frame, 0, true);
  }
  switch (g.kind) {
    case gun_kind::cannon:
    case gun_kind::launcher:  // a wide bore ring at the mouth
      capsule(f.fresh(), m + vec2{-2, 0}, m, g.bore + 0.8, g.bore + 0.8, white);
      f.lay_over(h.trim, 0, true);
      break;
    case gun_kind::flak:  // a flared mouth
      poly(f.fresh(), {m + vec2{-3, -1.5}, m + vec2{0, -3}, m + vec2{0, 3}, m + vec2{-3, 1.5}}, white);
      f.lay_over(h.trim, 0, true);
      break;
    case gun_kind::rail:
    case gun_kind::coil:  // glowing rings along the barrel
      for (double cx = front.x + 1; cx < m.x - 1; cx += 3) {
        capsule(f.fresh(), vec2{cx, m.y}, vec2{cx, m.y}, g.bore + 1, g.bore + 1, white);
        f.lay(h.armour, 0, true);
        f.glow(int(cx), int(m.y), g.tip);
      }
      break;
    case gun_kind::saw:  // a spinning blade at the mouth
      disc(f.fresh(), m + vec2{-2, 0}, 3, white);
      f.lay_over(h.trim, 0, true);
      f.put(int(m.x - 2), int(m.y) + (x.frame % 2 ? 2 : -2), h.trim[3]);
      break;
    case gun_kind::nailer:  // a drum of nails over the body
      disc(f.fresh(), grip + vec2{2, -2.5}, 2.4, white);
      f.lay_over(h.trim, 0, true);
      break;
    case gun_kind::flamer:  // the pilot flame
      f.put(int(m.x), int(m.y) - 1, firing ? hot : flame_c);
      break;
    default: break;
  }
  capsule(f.fresh(), grip + vec2{1, 0}, grip + vec2{2, 0}, 0.8, 0.8, white);  // a stripe of the main colour
  f.lay(h.armour, 0);
  muzzle_light(f, m, g.tip, firing);
}

// The front hand on the grip, so far out as the arm reaches towards the muzzle.
vec2 grip_hand(const rig& r, vec2 m, double reach) {
  const vec2 s = to_v(front_shoulder(r));
  const vec2 want{m.x - reach, m.y + 1};
  const vec2 d = want - s;
  const double len = std::min(length(d), 10.0);
  return s + unit(d) * len;
}

void gun_arm(figure& f, const rig& r, const pose_extras& x) {
  const gun_look& g = *x.gun;
  const vec2 m = to_v(x.aim) + vec2{-double(x.recoil), 0};
  const vec2 hand = grip_hand(r, m, g.reach);
  const vec2 s = to_v(front_shoulder(r));
  const vec2 elbow = lerp(s, hand, 0.5) + vec2{-0.5, 2};
  if (!g.over_arm) paint_gun(f, g, m, hand, x.recoil > 0, x);
  draw_arm(f, front_shoulder(r), elbow, hand, 0);
  if (g.over_arm) paint_gun(f, g, m, hand, x.recoil > 0, x);
}

// The heat saber: a glowing blade swung from high behind to low in front over its frames.
void saber_arm(figure& f, const rig& r, const pose_extras& x) {
  constexpr std::array<double, kSaberFrames> angle{-2.2, -1.0, 0.05, 0.7};  // radians, 0 straight ahead
  const vec2 s = to_v(front_shoulder(r));
  const double a = angle[std::size_t(x.frame) % kSaberFrames];
  const vec2 hand = s + polar(a * 0.6, 8) + vec2{1, 2};
  const vec2 tip = hand + polar(a, 15);
  capsule(f.fresh(), hand, tip, 1.4, 0.8, white);
  f.lay(f.h.trim, 0, true);
  for (int i = 3; i < 15; ++i) {
    const vec2 p = hand + polar(a, i);
    f.glow(int(p.x + 0.5), int(p.y + 0.5), i > 11 ? hot : x.gun->tip);
  }
  capsule(f.fresh(), hand + polar(a, -2), hand + polar(a, 1), 1.6, 1.6, white);  // the hilt
  f.lay_over(f.h.frame, 0, true);
  draw_arm(f, front_shoulder(r), lerp(s, hand, 0.5) + vec2{0, 1.5}, hand, 0);
}

// The kusarigama: the sickle held out, its chain swinging back to the far hand.
void sickle_arm(figure& f, const rig& r, const pose_extras& x) {
  const vec2 s = to_v(front_shoulder(r));
  const vec2 m = to_v(x.aim) + vec2{-double(x.recoil), 0};
  const vec2 hand = grip_hand(r, m, 3);
  cable(f.fresh(), hand, lerp(hand, m, 0.5) + vec2{0, 3.0 + x.frame}, m, 0.7, 0.7, white);  // the chain
  f.lay(f.h.trim, 1);
  poly(f.fresh(), {m + vec2{-1, -5}, m + vec2{3, -4}, m + vec2{4, 0}, m + vec2{1, -2}, m + vec2{0, 1}}, white);
  f.lay_over(f.h.trim, 0, true);
  f.glow(int(m.x) + 3, int(m.y) - 3, hot);
  draw_arm(f, front_shoulder(r), lerp(s, hand, 0.5) + vec2{0, 2}, hand, 0);
}

// Oni's shuriken: both arms flung wide, a star leaving each hand.
void star_in_hand(figure& f, vec2 c, int frame) {
  const double turn = frame % 2 ? 0.4 : 0;
  for (int i = 0; i < 4; ++i) {
    const double a = turn + i * 1.5708;
    poly(f.fresh(), {c + polar(a, 3.5), c + polar(a + 0.6, 1.2), c + polar(a - 0.6, 1.2)}, white);
    f.lay(f.h.trim, 0, true);
  }
  f.glow(int(c.x + 0.5), int(c.y + 0.5), hot);
}
void star_arm(figure& f, const rig& r, const pose_extras& x) {
  const vec2 s = to_v(front_shoulder(r));
  const vec2 hand = s + vec2{9 - double(x.recoil), 4};
  draw_arm(f, front_shoulder(r), s + vec2{4, 3}, hand, 0);
  star_in_hand(f, hand + vec2{3, 0}, x.frame);
}
void star_back_arm(figure& f, const rig& r, const pose_extras& x) {
  const vec2 s = to_v(back_shoulder(r));
  const vec2 hand = s + vec2{-9 + double(x.recoil), 4};
  draw_arm(f, back_shoulder(r), s + vec2{-4, 3}, hand, 1);
  star_in_hand(f, hand + vec2{-3, 0}, x.frame + 1);
}

// The far hand steadies a long gun from below.
void support_arm(figure& f, const rig& r, const pose_extras& x) {
  const vec2 s = to_v(back_shoulder(r));
  const vec2 m = to_v(x.aim);
  const vec2 hand{std::min(m.x - 6, s.x + 9), m.y + 1.5};
  draw_arm(f, back_shoulder(r), lerp(s, hand, 0.5) + vec2{0, 2.5}, hand, 1);
}

enum class stance : std::uint8_t { standing, running, airborne };

constexpr int frames_of(const gun_look& g, stance s) {
  if (g.kind == gun_kind::saber) return kSaberFrames;
  return s == stance::standing ? kStandFrames : s == stance::running ? kRunFrames : kJumpFrames;
}

template <std::size_t H, std::size_t S, stance St>
void paint_firing(canvas& c, int frame) {
  const auto& row = game::heroes::kArms[H]->slot[S];
  const auto& at = St == stance::standing ? row.at.standing : St == stance::running ? row.at.running : row.at.airborne;
  const auto& at2 = St == stance::standing ? row.second.standing
                    : St == stance::running ? row.second.running
                                            : row.second.airborne;
  const gun_look& g = *kGuns[H][S];
  const pose p = St == stance::standing ? pose::stand : St == stance::running ? pose::run : pose::jump;
  // Standing, the figure keeps still (the breath's first frame); running and jumping keep their cycles.
  const rig& r = rig_of(p, St == stance::standing ? 0 : frame);
  pose_extras x;
  x.gun = &g;
  x.aim = {pose_ox + int(at.dx), pose_oy + int(at.dy)};
  x.aim2 = {pose_ox + int(at2.dx), pose_oy + int(at2.dy)};
  x.frame = frame;
  x.recoil = g.kind == gun_kind::saber ? 0 : frame % 2;
  switch (g.kind) {
    case gun_kind::saber: x.front = saber_arm; break;
    case gun_kind::sickle: x.front = sickle_arm; break;
    case gun_kind::star:
      x.front = star_arm;
      x.back = star_back_arm;
      break;
    case gun_kind::pistol:
    case gun_kind::coil: x.front = gun_arm; break;
    default:
      x.front = gun_arm;
      x.back = support_arm;
      break;
  }
  paint_figure(c, style_of(static_cast<hero>(H)), r, x);
}

// Wide enough for the farthest muzzle ahead of the origin, with a margin for the outline.
constexpr int kFiringW = 72;
static_assert(std::ranges::all_of(game::heroes::kArms, [](const game::heroes::hero_arms* a) {
  return std::ranges::all_of(a->slot, [](const game::heroes::slot_row& s) {
    return pose_ox + std::max({s.at.standing.dx, s.at.running.dx, s.at.airborne.dx}) + 4 < kFiringW;
  });
}));

struct firing_entry {
  std::string_view name;
  int frames;
  paint_fn paint;
};

template <std::size_t H, std::size_t S>
constexpr std::array<firing_entry, 3> slot_entries() {
  const auto& row = game::heroes::kArms[H]->slot[S];
  const gun_look& g = *kGuns[H][S];
  return {{{row.pictures.standing, frames_of(g, stance::standing), paint_firing<H, S, stance::standing>},
           {row.pictures.running, frames_of(g, stance::running), paint_firing<H, S, stance::running>},
           {row.pictures.airborne, frames_of(g, stance::airborne), paint_firing<H, S, stance::airborne>}}};
}

template <std::size_t H, std::size_t... S>
constexpr auto hero_entries(std::index_sequence<S...>) {
  std::array<firing_entry, 3 * sizeof...(S)> all{};
  std::size_t n = 0;
  for (const auto& e3 : {slot_entries<H, S>()...})
    for (const auto& e : e3) all[n++] = e;
  return all;
}

}  // namespace
}  // namespace hero_paint

// A name the tables give twice (or an existing pose, Elita's launcher poses) is painted once,
// by its first slot.
void add_firing_art(registry& r) {
  using namespace hero_paint;
  auto add = [&r](const auto& entries) {
    for (const firing_entry& e : entries) {
      if (r.find_picture(e.name) >= 0) continue;
      r.picture({.name = e.name, .w = kFiringW, .h = pose_h, .ox = pose_ox, .oy = pose_oy, .frames = e.frames,
                 .paint = e.paint, .box = {.l = body_l, .t = body_t, .r = body_r, .b = body_b}});
    }
  };
  constexpr auto slots = std::make_index_sequence<game::kWeaponSlotCount>{};
  add(hero_entries<0>(slots));
  add(hero_entries<1>(slots));
  add(hero_entries<2>(slots));
  add(hero_entries<3>(slots));
  add(hero_entries<4>(slots));
}

}  // namespace art
