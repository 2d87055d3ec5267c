/*
 * Every call goes through one sound id, looked up on first use and kept, so the playing test, the
 * start and the stop concern the same sound.
 */
#include "game/menus/menu_music.hpp"

#include "art/registry.hpp"
#include "game/core/sfx.hpp"

namespace game::menus {
namespace {
eng::sound_id menu_snd() {
  static const eng::sound_id s = art::snd("menu_snd");
  return s;
}
}  // namespace

bool menu_music_playing(eng::world& w) { return w.sound().is_playing(menu_snd()); }

void keep_menu_music(eng::world& w) {
  if (!menu_music_playing(w)) play_music(w, menu_snd(), kMenuMusicPriority);
}

void stop_menu_music(eng::world& w) { w.sound().stop(menu_snd()); }

}  // namespace game::menus
