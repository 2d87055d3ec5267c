#pragma once
// What the wave director shows of the stage: the timer at the top of the screen (the count-down,
// each wave, each last chance and each pause, in whole seconds) and, in the room, the outcome
// banner of a wave with its reward badges, the stage-clear banner and the game-over banner. All
// of it is pictures; the director's two draws call these.
#include <array>

#include "engine/draw.hpp"
#include "game/stage/wave_generator.hpp"

namespace game {

inline constexpr int kTimerPlaces = 4;  // thousands, hundreds, tens, units
inline constexpr int kNoDigit = -1;

struct timer_reading {
  int frames = 0;
  bool red = false;  // a last chance blinks on odd frames
};

// The value the timer shows in the director's phase, and its tint.
timer_reading timer_value(const wave_generator& d);
// The digit at each place for a time in frames: whole seconds, a place drawn only when the
// seconds reach it, nothing at all below one second.
std::array<int, kTimerPlaces> timer_digits(int frames);

void draw_stage_timer(const wave_generator& d);    // screen space
void draw_stage_banners(const wave_generator& d);  // room space

}  // namespace game
