/*
 * Draws frames into memory with SDL's software renderer and saves them as PNG files. The first
 * render makes the canvas and later ones draw on the same surface, which this class keeps and
 * frees. screenshot encodes that surface into a string and passes the bytes to write_whole_file.
 */
#include "platform/headless/headless_platform.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <string>

#include "art/registry.hpp"
#include "platform/output_file.hpp"
#include "platform/renderer.hpp"

namespace plat {
namespace {
constexpr int kSurfaceDepth = 32;
}

headless_platform::headless_platform(int device_w, int device_h) : headless_platform(device_w, device_h, art::catalog()) {}

// Only the address of art is kept, and make_canvas reads it at the first render, so the registry
// must outlive this object.
headless_platform::headless_platform(int device_w, int device_h, const art::registry& art)
    : w_(device_w), h_(device_h), art_(&art) {}

headless_platform::~headless_platform() {
  renderer_.reset();  // its textures belong to the SDL renderer
  // The SDL renderer draws into surface_, so it goes before the surface.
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
    // Leaves both pointers null, so the next call tries again from the start.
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
  // With batching on, draw commands may still be queued; without the flush the surface could lack
  // them.
  SDL_RenderFlush(sdl_);
  return surface_;
}

namespace {
// A PNG goes to memory first, so that writing the file is checked to its last byte.
std::size_t append_to_string(SDL_RWops* rw, const void* data, std::size_t size, std::size_t count) {
  auto* out = static_cast<std::string*>(rw->hidden.unknown.data1);
  out->append(static_cast<const char*>(data), size * count);
  // SDL counts items, not bytes; a smaller number would read as a failed write.
  return count;
}

Sint64 no_size(SDL_RWops*) { return -1; }
Sint64 no_seek(SDL_RWops*, Sint64, int) { return -1; }
std::size_t no_read(SDL_RWops*, void*, std::size_t, std::size_t) { return 0; }

int close_rw(SDL_RWops* rw) {
  // Frees only the SDL_RWops; the string belongs to screenshot.
  SDL_FreeRW(rw);
  return 0;
}
}  // namespace

bool headless_platform::screenshot(const eng::draw_list& list, const eng::camera& view,
                                   const std::filesystem::path& file) {
  last_error_.clear();
  SDL_Surface* s = render(list, view);
  if (!s) {
    last_error_ = "no canvas to draw on";
    return false;
  }
  std::string png;
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) {
    last_error_ = SDL_GetError();
    return false;
  }
  rw->size = no_size;
  rw->seek = no_seek;
  rw->read = no_read;
  rw->write = append_to_string;
  rw->close = close_rw;
  rw->hidden.unknown.data1 = &png;
  // The 1 makes SDL_image close rw, which runs close_rw.
  if (IMG_SavePNG_RW(s, rw, 1) != 0) {
    last_error_ = SDL_GetError();
    return false;
  }
  last_error_ = write_whole_file(file, png);
  return last_error_.empty();
}

}  // namespace plat
