/*
 * Plays the death burst, then pauses before saving the money and changing to the score room. The
 * animation's end starts the countdown that the steps run down.
 */
#include "game/heroes/die_character.hpp"

#include "art/registry.hpp"
#include "game/core/save_file.hpp"
#include "game/core/screen_ids.hpp"
#include "game/core/depths.hpp"

namespace game::heroes {
namespace {
constexpr double kBurstSpeed = 0.25;  // picture frames per game frame
constexpr int kPauseAfterBurst = 15;  // frames
}  // namespace

void die_character::on_create() {
  static const eng::sprite_id burst = art::pic("sp_elita_die");
  sprite_index = burst;
  image_index = 0;
  image_speed = kBurstSpeed;
  depth = kDeathDepth;
}

void die_character::on_animation_end() {
  if (!visible) return;  // the burst plays once
  visible = false;
  image_speed = 0;
  wait = kPauseAfterBurst;
}

void die_character::on_step() {
  // Zero also means not started, so steps during the burst never reach finish.
  if (wait > 0 && --wait == 0) finish();
}

void die_character::finish() {
  // Without storage only the save is skipped.
  if (eng::storage_service* st = w().svc().storage) save_money(gs(), *st);
  w().goto_screen(room_score);
  destroy();
}

}  // namespace game::heroes
