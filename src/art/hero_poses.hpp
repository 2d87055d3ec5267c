#pragma once
// The poses: the skeleton's joints, frame by frame, for every pose picture of the heroes, and
// what a pose adds to them (Elita's launcher, the hit flash).
#include <cstdint>

#include "art/canvas.hpp"
#include "art/hero_looks.hpp"
#include "art/hero_skeleton.hpp"

namespace art::hero_paint {

enum class pose : std::uint8_t { stand, run, jump, duck, hit, stand2, run2, jump2, shield, parry };
// Frames per pose; Elita's launcher poses have those of the poses they stand in for.
inline constexpr int stand_frames = 32, run_frames = 8, jump_frames = 2, duck_frames = 2, hit_frames = 2;
inline constexpr int shield_frames = 2, parry_frames = 3;

// Breathing out sinks the body a pixel; the hands settle by their own count, as they lag it.
constexpr rig breathe(rig r, int sink, eye e, int hands = 0) {
  r.neck.y += sink;
  r.head.y += sink;
  r.eyes = e;
  r.trail.y += sink;
  r.back_arm.end.y += hands;
  r.front_arm.end.y += hands;
  return r;
}

// Down on the far knee, the near knee up, hunched forward with the head tucked, so a crouch is
// low enough for the shots soldiers fire at a standing hero's head to pass over it (Nick guards
// from it too).
inline constexpr rig duck_base{{23, 40}, {26, 32}, {28, 26}, {{-1, 4}, {2, 7}}, {{2, 4}, {6, 6}},
                               {{18, 44}, {13, 45}}, {{30, 38}, {31, 45}}, eye::open, {-8, 3}};
// Thrown back by a hit. The death picture starts from this and the duck.
inline constexpr rig hit_base{{23, 31}, {21, 20}, {19, 14}, {{-4, 2}, {-7, -1}}, {{4, 1}, {7, -3}},
                              {{19, 38}, {17, 45}}, {{28, 38}, {29, 45}}, eye::hurt, {-5, -4}};

const rig& rig_of(pose p, int frame);
pose_extras extras_of(pose p, int frame);

template <hero H, pose P>
void paint_pose(canvas& c, int frame) {
  paint_figure(c, style_of(H), rig_of(P, frame), extras_of(P, frame));
}

}  // namespace art::hero_paint
