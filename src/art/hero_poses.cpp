#include "art/hero_poses.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

namespace art::hero_paint {
namespace {

constexpr limb stand_back_arm{{-2, 6}, {-2, 11}}, stand_front_arm{{2, 6}, {5, 9}};
constexpr limb stand_back_leg{{21, 37}, {20, 45}}, stand_front_leg{{27, 37}, {28, 45}};
constexpr rig stand_base{{24, 30}, {24, 19}, {25, 13}, stand_back_arm, stand_front_arm, stand_back_leg, stand_front_leg};

// The idle cycle: one slow breath, with a blink as it comes back in. At the controller's idle
// speed (0.35 picture frames a game frame) the cycle lasts about three seconds, so that is how
// often the hero blinks. The hands follow the body down and up a little after it, and the
// lights swell while the breath is held and fade as it goes out, so the hero never freezes.
struct idle_step {
  int until;        // the first frame after this step
  int sink, hands;  // as breathe takes them
  eye eyes;
};
constexpr std::array<idle_step, 7> idle_steps{{
    {12, 0, 0, eye::open},            // breathed in
    {16, 1, 0, eye::open},            // breathing out: the body sinks
    {28, 1, 1, eye::open},            // and the hands settle after it
    {29, 0, 1, eye::open},            // breathing in: the body rises ahead of the hands
    {30, 0, 1, eye::shut},            // the blink, two frames long (a fifth of a second),
    {31, 0, 0, eye::shut},            // as the hands come up
    {stand_frames, 0, 0, eye::open},  // breathed in again
}};
static_assert(idle_steps.back().until == stand_frames, "the steps cover the whole cycle");

// The lights shine most at this frame, least half a cycle away, and change evenly between.
constexpr int shine_peak = 4;
constexpr double shine_bright = 1.4, shine_dim = 0.6;

constexpr double idle_shine(int frame) {
  const int past = (frame - shine_peak + stand_frames) % stand_frames;
  const int away = std::min(past, stand_frames - past);
  return shine_bright - (shine_bright - shine_dim) * away / (stand_frames / 2);
}

constexpr rig idle_rig(int frame) {
  std::size_t i = 0;
  while (idle_steps[i].until <= frame) ++i;
  const idle_step& s = idle_steps[i];
  rig r = breathe(stand_base, s.sink, s.eyes, s.hands);
  r.shine = idle_shine(frame);
  return r;
}

constexpr std::array<rig, stand_frames> idle_cycle() {
  std::array<rig, stand_frames> rigs{};
  for (int f = 0; f < stand_frames; ++f) rigs[std::size_t(f)] = idle_rig(f);
  return rigs;
}
constexpr std::array<rig, stand_frames> stand_rigs = idle_cycle();

// The run cycle, by phase: a leg plants forward (0), carries the body (1, 2), pushes off (3),
// kicks back (4) and swings through (5 to 7); the far leg runs four phases behind, and each
// arm swings against its leg.
constexpr std::array<limb, run_frames> run_leg{{{{29, 37}, {32, 45}},
                                               {{28, 38}, {28, 45}},
                                               {{25, 37}, {24, 45}},
                                               {{22, 37}, {18, 45}},
                                               {{19, 36}, {14, 41}},
                                               {{22, 34}, {16, 38}},
                                               {{27, 33}, {23, 39}},
                                               {{30, 34}, {33, 41}}}};
constexpr std::array<limb, run_frames> run_arm{{{{4, 3}, {8, 0}},
                                               {{3, 4}, {7, 3}},
                                               {{1, 5}, {3, 8}},
                                               {{-1, 5}, {-1, 9}},
                                               {{-3, 4}, {-6, 7}},
                                               {{-2, 5}, {-4, 9}},
                                               {{0, 5}, {1, 9}},
                                               {{2, 5}, {6, 6}}}};
constexpr std::array<int, run_frames> run_hip_y{31, 32, 30, 29, 31, 32, 30, 29};  // the bob
constexpr std::array<pt, run_frames> run_trail{{{-9, 1}, {-9, 2}, {-9, 0}, {-9, -1}, {-9, 1}, {-9, 2}, {-9, 0}, {-9, -1}}};
constexpr int half_cycle = run_frames / 2;

constexpr rig run_rig(int f) {
  const int hy = run_hip_y[std::size_t(f)];
  const auto other = std::size_t((f + half_cycle) % run_frames);
  return {{24, hy},     {26, hy - 11},          {28, hy - 16}, run_arm[std::size_t(f)], run_arm[other], run_leg[other],
          run_leg[std::size_t(f)], eye::open, run_trail[std::size_t(f)]};
}
constexpr std::array<rig, run_frames> run_rigs{run_rig(0), run_rig(1), run_rig(2), run_rig(3),
                                               run_rig(4), run_rig(5), run_rig(6), run_rig(7)};

constexpr std::array<rig, jump_frames> jump_rigs{{
    // rising: the front knee tucked, the far leg trailing, the cable streaming down
    {{24, 29}, {25, 18}, {26, 13}, {{-3, 3}, {-6, 6}}, {{3, 3}, {6, 0}}, {{22, 36}, {20, 43}}, {{29, 33}, {28, 40}},
     eye::open, {-7, 8}},
    // falling: both legs tucked, arms up for balance, the cable floating up
    {{24, 29}, {24, 18}, {25, 13}, {{-3, 0}, {-5, -4}}, {{4, 0}, {7, -4}}, {{20, 35}, {19, 42}}, {{28, 35}, {29, 42}},
     eye::open, {-8, -2}},
}};

constexpr std::array<rig, duck_frames> duck_rigs{breathe(duck_base, 0, eye::open), breathe(duck_base, 1, eye::open)};

constexpr std::array<rig, hit_frames> hit_rigs{hit_base, hit_base};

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
constexpr std::array<rig, shield_frames> shield_rigs{guard({0, 0}, raised_shield, 0), guard({0, 0}, raised_shield, 1)};
constexpr std::array<rig, parry_frames> parry_rigs{
    guard({-1, 0}, {{3, 2}, {4, -4}}, 0), guard({2, 0}, {{8, 0}, {10, -6}}, 0), guard({1, 0}, {{6, 1}, {7, -5}}, 0)};

// Elita's launcher muzzle, where the arm rocket's picture joins it.
constexpr pt stand_aim{41, 29}, run_aim{45, 31}, jump_aim{39, 27};

template <std::size_t N>
constexpr const rig& frame_of(const std::array<rig, N>& rigs, int frame) {
  return rigs[std::size_t(frame) % N];
}

}  // namespace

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

}  // namespace art::hero_paint
