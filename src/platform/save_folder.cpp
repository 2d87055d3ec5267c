/*
 * Asks SDL for the per-user folder and falls back to the working directory when SDL returns null.
 */
#include "platform/save_folder.hpp"

#include <SDL_error.h>
#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <cstdio>

namespace plat {
namespace {
constexpr char kOrganisation[] = "kelvane";
constexpr char kApplication[] = "kelvanecw";
}  // namespace

std::filesystem::path default_save_folder() {
  if (char* p = SDL_GetPrefPath(kOrganisation, kApplication)) {
    std::filesystem::path dir(p);
    // The caller owns the string SDL returns; dir already holds a copy.
    SDL_free(p);
    return dir;
  }
  std::fprintf(stderr, "kelvane: no per-user data folder (%s); saving in the current folder\n", SDL_GetError());
  return std::filesystem::current_path();
}

}  // namespace plat
