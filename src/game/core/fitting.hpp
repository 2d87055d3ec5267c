#pragma once
// Fitting the fixed design to the device: one uniform scale, the design centred, the spare space
// left as margins; and the one placement rule of the screen-space layer.
#include "engine/kind.hpp"
#include "engine/world.hpp"
#include "game/core/game_state.hpp"

namespace game {

// Computes every fitting global for a design of w × h from the device size in gs.screen_X/Y,
// and keeps the view speed for the next setting_room_a calls.
void set_resolution(GameState& gs, double design_w, double design_h, double view_speed);

// Gives the screen its camera from the current fitting globals; `follow` none for menus.
void setting_room_a(eng::world& w, const GameState& gs, int screen, eng::kind follow);

// The view speed kept by the last set_resolution.
double view_speed(const GameState& gs);

struct gui_pos {
  double x, y;
};

// An element at p percent across and q percent down, shifted by (dx, dy) design pixels, in
// device pixels: (p × interfacex × scale + offset_x + dx × scale, likewise down).
constexpr gui_pos gui_point(const GameState& gs, double p, double q, double dx = 0, double dy = 0) {
  return {p * gs.interfacex * gs.scale + gs.offset_x + dx * gs.scale,
          q * gs.interfacey * gs.scale + gs.offset_y + dy * gs.scale};
}
constexpr double gui_scale(const GameState& gs) { return gs.scale; }

}  // namespace game
