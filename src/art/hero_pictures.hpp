#pragma once
// The hero pictures beyond the poses, each in its own file: Elita's blade roll (hero_roll.cpp)
// and arm rocket (hero_rocket.cpp), Nick's shield glow (hero_shield_fx.cpp) and the death burst
// all heroes share (hero_death.cpp). Their sizes and frame counts are what hero_art.cpp registers.
#include "art/canvas.hpp"

namespace art::hero_paint {

inline constexpr int roll_frames = 6;  // drawn in the pose frame
void paint_roll(canvas& out, int frame);

inline constexpr int rocket_w = 24, rocket_h = 16, rocket_frames = 2;
inline constexpr int rocket_ox = 4, rocket_oy = 8;
void paint_rocket(canvas& out, int frame);

inline constexpr int barrier_w = 32, barrier_h = 48, barrier_frames = 4;
// The box is the wall as painted, so enemy shots end where the player sees them meet it.
inline constexpr int barrier_box_l = 9, barrier_box_t = 2, barrier_box_r = 23, barrier_box_b = 45;
void paint_shield_fx(canvas& out, int frame);

inline constexpr int die_w = 64, die_h = 64, die_frames = 10;
inline constexpr int die_ox = 32, die_oy = 40;
void paint_die(canvas& out, int frame);

}  // namespace art::hero_paint
