// The list of art families. Each family file (core_art.cpp, hero_art.cpp, level_art.cpp, ...)
// defines one add_* function that registers its pictures, sounds and music; to add a family,
// declare its function here and call it below, one line each.
#include "art/registry.hpp"

namespace art {

void add_font_art(registry& r);  // font_art.cpp: the fonts and their glyph sheets
void add_core_art(registry& r);  // core_art.cpp: fade, title card, menu music, UI click
void add_hero_art(registry& r);  // hero_art.cpp: the five heroes' poses, arm rocket, shield glow, death burst
void add_platform_art(registry& r);  // platform_art.cpp: blocks, one-way planks, conveyors, lifts, arrow markers
void add_control_art(registry& r);  // control_art.cpp: touch buttons, joystick knob, special ring, weapon click
void add_reactor_art(registry& r);  // reactor_art.cpp: reactor, explosions, energy cell, HUD gauges, alarm, chime
void add_pickup_art(registry& r);  // pickup_art.cpp: the five drops and their pickup sounds
void add_enemy_art(registry& r);  // enemy_art.cpp: the patrol drones, enemy hit and death sounds
void add_vehicle_art(registry& r);  // vehicle_art.cpp: bikes, tanks, crawler and shield, heavy, ball and shell drones, seekers, puff
void add_titan_art(registry& r);  // titan_art.cpp: the titan, its beam's strike and hitbox, the beam sound
void add_gunner_art(registry& r);  // gunner_art.cpp: the five gunners and their poses, the three shields
void add_enemy_shot_art(registry& r);  // enemy_shot_art.cpp: the enemies' shots and their sounds
void add_explosion_art(registry& r);  // explosion_art.cpp: bursts and bolts, acid, blasts, puff, ice block
void add_shot_art(registry& r);  // shot_art.cpp: the hero's shots, muzzle flashes, sparks, smoke and fire
void add_shot_sounds(registry& r);  // shot_sounds.cpp: the weapons' sounds and the flame loop
void add_turret_art(registry& r);  // turret_art.cpp: the support turrets, their shots and flashes, the turret key's icons and sounds
void add_guided_art(registry& r);  // guided_art.cpp: boomerangs, saws, grenades, fire, sickles, missile, drill, mines
void add_hud_art(registry& r);  // hud_art.cpp: icon frames, weapon icons, pause button, credits plate, pause menu
void add_overlay_art(registry& r);  // overlay_art.cpp: timer digits, outcome banners, reward, credits and refill badges
void add_stage_art(registry& r);  // stage_art.cpp: area backdrops, overlays, menu background, decorations, stage music
void add_stage_sounds(registry& r);  // stage_sounds.cpp: count-down voice, wave jingles, game over, stage-clear sting
void add_menu_button_art(registry& r);  // menu_button_art.cpp: menu plates, round buttons, toggles, links
void add_menu_screen_art(registry& r);  // menu_screen_art.cpp: logos, board, previews, hero icons, tutorial, banners
void add_special_art(registry& r);  // special_art.cpp: the specials' beam, sparks, star and bomb, their sounds; special poses
void add_shop_art(registry& r);  // shop_art.cpp: the unlock dialog, what it sells, the area selector, START and BACK
void add_loadout_art(registry& r);  // loadout_art.cpp: weapon and turret icon sheets, info panel, backdrop, portraits

void build_catalog(registry& r) {
  add_font_art(r);
  add_core_art(r);
  add_hero_art(r);
  add_platform_art(r);
  add_control_art(r);
  add_reactor_art(r);
  add_pickup_art(r);
  add_enemy_art(r);
  add_vehicle_art(r);
  add_titan_art(r);
  add_gunner_art(r);
  add_enemy_shot_art(r);
  add_explosion_art(r);
  add_shot_art(r);
  add_shot_sounds(r);
  add_turret_art(r);
  add_guided_art(r);
  add_hud_art(r);
  add_overlay_art(r);
  add_stage_art(r);
  add_stage_sounds(r);
  add_menu_button_art(r);
  add_menu_screen_art(r);
  add_special_art(r);
  add_shop_art(r);
  add_loadout_art(r);
}

}  // namespace art
