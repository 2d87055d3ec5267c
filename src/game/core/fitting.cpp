/*
 * Fitting runs in two steps: set_resolution derives the scale and margins into GameState, then
 * setting_room_a copies them into one screen's camera, so it must be called again after a new
 * resolution.
 */
#include "game/core/fitting.hpp"

namespace game {
void set_resolution(GameState& gs, double design_w, double design_h, double speed) {
  gs.standardx = design_w;
  gs.standardy = design_h;
  gs.wd = gs.screen_X / gs.standardx;
  gs.ht = gs.screen_Y / gs.standardy;
  // The smaller ratio wins so that the whole design fits: 480 × 320 on 1920 × 1080 gives 4 and
  // 3.375, so scale is 3.375 and offset_x is (1920 - 1620) / 2 = 150.
  gs.scale = gs.wd > gs.ht ? gs.ht : gs.wd;
  gs.offset_x = gs.wd > gs.ht ? (gs.screen_X - gs.standardx * gs.scale) / 2 : 0;
  gs.offset_y = gs.ht > gs.wd ? (gs.screen_Y - gs.standardy * gs.scale) / 2 : 0;
  gs.disx = gs.screen_X / 2;
  gs.disy = gs.screen_Y / 2;
  gs.interfacex = gs.standardx / 100;
  gs.interfacey = gs.standardy / 100;
  gs.screen_zoom = 1;
  gs.view_speed = speed;
}

double view_speed(const GameState& gs) { return gs.view_speed; }

void setting_room_a(eng::world& w, const GameState& gs, int screen, eng::kind follow) {
  eng::screen_def* s = w.screen_at(screen);
  if (!s) return;
  eng::camera& v = s->view;
  v.x = 0;
  v.y = 0;
  v.w = gs.standardx;
  v.h = gs.standardy;
  v.port_x = gs.offset_x;
  v.port_y = gs.offset_y;
  v.port_w = gs.standardx * gs.scale;
  v.port_h = gs.standardy * gs.scale;
  v.visible = true;
  v.follow = follow;
  v.border_x = gs.disx;
  v.border_y = gs.disy;
  // An invalid follow kind gets speed -1 instead of the kept view speed.
  v.speed_x = follow.valid() ? gs.view_speed : -1;
  v.speed_y = follow.valid() ? gs.view_speed : -1;
}

}  // namespace game
