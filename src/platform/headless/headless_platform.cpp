#include "platform/headless/headless_platform.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

#include "art/registry.hpp"
#include "platform/renderer.hpp"

namespace plat {
namespace {
constexpr int kSurfaceDepth = 32;
}

headless_platform::headless_platform(int device_w, int device_h) : headless_platform(device_w, device_h, art::catalog()) {}

headless_platform::headless_platform(int device_w, int device_h, const art::registry& art)
    : w_(device_w), h_(device_h), art_(&art) {}

headless_platform::~headless_platform() {
  renderer_.reset();  // its textures belong to the SDL renderer
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (surface_) SDL_FreeSurface(surface_);
}

bool headless_platform::make_canvas() {
  if (sdl_) return true;
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, kSurfaceDepth, SDL_PIXELFORMAT_ARGB8888);
  if (surface_) sdl_ = SDL_CreateSoftwareRenderer(surface_);
  if (!sdl_) {
    std::fprintf(stderr, "kelvane: no canvas of %dx%d for screenshots (%s)\n", w_, h_, SDL_GetError());
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
    return false;
  }
  renderer_ = std::make_unique<renderer>(sdl_, *art_);
  return true;
}

SDL_Surface* headless_platform::render(const eng::draw_list& list, const eng::camera& view) {
  if (!make_canvas()) return nullptr;
  renderer_->draw(list, view);
  SDL_RenderFlush(sdl_);
  return surface_;
}

bool headless_platform::screenshot(const eng::draw_list& list, const eng::camera& view,
                                   const std::filesystem::path& file) {
  SDL_Surface* s = render(list, view);
  if (!s) return false;
  if (IMG_SavePNG(s, file.c_str()) != 0) {
    std::fprintf(stderr, "kelvane: could not write %s (%s)\n", file.c_str(), SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace plat
