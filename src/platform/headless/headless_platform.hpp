#pragma once
// Runs with no window and no sound device (tests, CI, unpaced runs). Pixels are made only when
// a screenshot is asked for: then a software renderer draws the frame onto a surface of the
// device size, which needs neither a display nor SDL_Init.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/camera.hpp"
#include "engine/draw.hpp"
#include "platform/atlas_textures.hpp"
#include "platform/headless/silent_audio.hpp"

struct SDL_Surface;
struct SDL_Renderer;

namespace art {
class registry;
}

namespace plat {

class renderer;

class headless_platform {
 public:
  // The art defaults to the game's catalogue.
  headless_platform(int device_w, int device_h);
  headless_platform(int device_w, int device_h, const art::registry& art);
  ~headless_platform();
  headless_platform(const headless_platform&) = delete;
  headless_platform& operator=(const headless_platform&) = delete;

  int device_w() const { return w_; }
  int device_h() const { return h_; }

  // The frame drawn onto the canvas (made at the first call); null if it cannot be made.
  SDL_Surface* render(const eng::draw_list& list, const eng::camera& view);
  // The frame as a PNG; false when it cannot be drawn or written in full, and last_error() says
  // why.
  bool screenshot(const eng::draw_list& list, const eng::camera& view, const std::filesystem::path& file);
  const std::string& last_error() const { return last_error_; }

  eng::audio_backend& sound() { return sound_; }
  eng::texture_service& textures() { return textures_; }
  const atlas_textures& texture_cache() const { return textures_; }

 private:
  bool make_canvas();

  int w_, h_;
  const art::registry* art_;
  silent_audio sound_;
  atlas_textures textures_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<renderer> renderer_;
  std::string last_error_;
};

}  // namespace plat
