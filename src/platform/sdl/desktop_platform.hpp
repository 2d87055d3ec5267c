#pragma once
// The desktop program's window: a resizable window with an accelerated renderer (SDL's software
// renderer when there is none, when no GPU can be there, when the player asks for it, or when the
// only GL is itself a software rasteriser), SDL_mixer sound on its own thread, the system browser
// for web pages, and the window's events as the game's input. It draws at the display's rate and never faster.
#include <memory>
#include <string>
#include <vector>

#include "engine/camera.hpp"
#include "engine/draw.hpp"
#include "engine/input.hpp"
#include "platform/atlas_painter.hpp"
#include "platform/atlas_textures.hpp"
#include "platform/sdl/audio_thread.hpp"
#include "platform/sdl/event_translator.hpp"
#include "platform/sdl/frame_pacer.hpp"
#include "platform/sdl/render_choice.hpp"
#include "platform/sdl/sdl_web.hpp"

struct SDL_Window;
struct SDL_Renderer;

namespace plat {

class renderer;

struct desktop_options {
  static constexpr int default_width = 1152, default_height = 640;
  int width = default_width, height = default_height;  // the window's size (--size)
  std::string title = "Kelvane Core Warden";
};

class desktop_platform {
 public:
  // Null when there is no display or no window can be made; `error` then holds one line for
  // the player (pointing to --headless), without the program's name.
  static std::unique_ptr<desktop_platform> open(const desktop_options& opt, std::string& error);
  ~desktop_platform();
  desktop_platform(const desktop_platform&) = delete;
  desktop_platform& operator=(const desktop_platform&) = delete;

  // Appends every pending event as the game's input events (device pixels).
  void poll(std::vector<eng::input_event>& out);
  bool quit_requested() const { return quit_; }
  bool suspended() const { return events_.suspended(); }  // minimised or in the background
  // True once after the drawable size changed; device_w/h hold the new size: fit again.
  bool take_resized();
  int device_w() const { return device_w_; }
  int device_h() const { return device_h_; }
  int refresh_rate() const { return refresh_hz_; }

  // Draws and shows the frame, then paces to the display. The world changes only on logic
  // frames, half as often as a display refreshes: when nothing changed since the last frame
  // shown (`changed` false and the window kept its size and textures), or while suspended, it
  // only waits.
  void present(const eng::draw_list& list, const eng::camera& view, bool changed = true);

  eng::audio_backend& sound() { return *sound_; }
  eng::web_service& web() { return web_; }
  eng::texture_service& textures() { return textures_; }
  const atlas_textures& texture_cache() const { return textures_; }
  SDL_Window* window() const { return window_; }

 private:
  desktop_platform() = default;
  bool make_window(const desktop_options& opt, std::unique_ptr<atlas_painter> painter, render_path path,
                   std::string& error);
  void read_geometry();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<renderer> renderer_;
  std::unique_ptr<audio_thread> sound_;
  sdl_web web_;
  atlas_textures textures_;
  event_translator events_;
  frame_pacer pacer_{frame_pacer::default_refresh_hz};
  int device_w_ = 0, device_h_ = 0, refresh_hz_ = frame_pacer::default_refresh_hz;
  bool quit_ = false, resized_ = false;
  bool redraw_ = true;  // the window needs drawing whatever the world did
};

}  // namespace plat
