/*
 * Passes web addresses to the system through SDL; a refusal or failure shows only as a line on
 * stderr.
 */
#include "platform/sdl/sdl_web.hpp"

#include <SDL_error.h>
#include <SDL_misc.h>

#include <cstdio>

namespace plat {

// Matches the prefix in lower case, so a bare host name is refused.
bool sdl_web::is_web_address(const std::string& url) {
  return url.starts_with("https://") || url.starts_with("http://");
}

void sdl_web::open(const std::string& url) {
  if (!is_web_address(url)) {
    std::fprintf(stderr, "kelvane: not a web address, not opened: %s\n", url.c_str());
    return;
  }
  if (SDL_OpenURL(url.c_str()) != 0)
    std::fprintf(stderr, "kelvane: could not open %s (%s)\n", url.c_str(), SDL_GetError());
}

}  // namespace plat
