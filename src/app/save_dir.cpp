/*
 * Takes the per-user folder from SDL, copying the path before freeing SDL's string, or falls back
 * to ".".
 */
#include "app/save_dir.hpp"

#include <SDL.h>

#include <cstdio>

namespace app {

std::string default_save_dir() {
  if (char* p = SDL_GetPrefPath("kelvane", "kelvanecw")) {
    std::string dir = p;
    SDL_free(p);
    return dir;
  }
  std::fprintf(stderr, "kelvane: no per-user data folder (%s); saving in the working folder\n", SDL_GetError());
  return ".";
}

}  // namespace app
