#pragma once
// Sound as the game plays it: effects only while sfx_on, music only while music_on, and a sound
// still playing is stopped before it starts again, so repeats restart instead of layering.
#include "engine/world.hpp"
#include "game/core/game_world.hpp"

namespace game {

inline void play_sfx(eng::world& w, eng::sound_id s, int priority, bool loop = false) {
  if (!G(w).gs.sfx_on) return;
  if (w.sound().is_playing(s)) w.sound().stop(s);
  w.sound().play(s, priority, loop);
}

inline void play_music(eng::world& w, eng::sound_id s, int priority) {
  if (!G(w).gs.music_on) return;
  w.sound().play(s, priority, true);
}

inline void release_textures(eng::world& w) {
  if (w.svc().textures) w.svc().textures->release_cached();
}

}  // namespace game
