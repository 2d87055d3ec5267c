#include "platform/sdl/desktop_platform.hpp"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

#include "art/registry.hpp"
#include "platform/renderer.hpp"
#include "platform/sdl/mixer_audio.hpp"
#include "platform/sdl/render_choice.hpp"

namespace plat {
namespace {

struct hint {
  const char* name;
  const char* value;
};
// Set before SDL starts: the mouse is the primary pointer and fingers are touches, each counted
// once; batched drawing; nearest scaling for the pixel art.
// Video drivers that open no window anyone can see: chosen by SDL when there is no display.
constexpr std::string_view kInvisibleDrivers[] = {"offscreen", "dummy"};

bool no_display() {
  if (SDL_getenv("SDL_VIDEODRIVER")) return false;  // asked for by name: the user knows
  const char* drv = SDL_GetCurrentVideoDriver();
  return !drv || std::find(std::begin(kInvisibleDrivers), std::end(kInvisibleDrivers), drv) != std::end(kInvisibleDrivers);
}

constexpr hint kHints[] = {
    {SDL_HINT_MOUSE_TOUCH_EVENTS, "0"},
    {SDL_HINT_TOUCH_MOUSE_EVENTS, "0"},
    {SDL_HINT_RENDER_BATCHING, "1"},
    {SDL_HINT_RENDER_SCALE_QUALITY, "nearest"},
};

// GL implementations that rasterise on the CPU (Mesa's, as found under virtual displays and in
// virtual machines). There every pixel of every GL pass runs a compiled shader; SDL's software
// renderer blits the same pixels into the window's surface for about a third of the CPU.
constexpr std::string_view kSoftwareGl[] = {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"};

bool gl_is_software(SDL_Renderer* r) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(r, &info) != 0 || std::string_view(info.name).find("opengl") == std::string_view::npos)
    return false;
  using get_string = const GLubyte*(APIENTRY*)(GLenum);
  // The renderer's context is current on this thread once it exists.
  const auto gl_get_string = reinterpret_cast<get_string>(SDL_GL_GetProcAddress("glGetString"));
  const GLubyte* name = gl_get_string ? gl_get_string(GL_RENDERER) : nullptr;
  if (!name) return false;
  const std::string_view n(reinterpret_cast<const char*>(name));
  return std::any_of(std::begin(kSoftwareGl), std::end(kSoftwareGl),
                     [n](std::string_view s) { return n.find(s) != std::string_view::npos; });
}

// Drawn in software, the art goes to the renderer a page at a time and each painted page is let
// go once copied: on smaller pages less of it is held twice at once.
constexpr int kSoftwarePageSize = 1024;

// The window's surface goes to the display as it is, not through a GL texture once more.
SDL_Renderer* software_renderer(SDL_Window* w) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
}

// Accelerated when it is really so; a renderer the user names in SDL_RENDER_DRIVER is kept.
SDL_Renderer* make_renderer(SDL_Window* w, render_path path) {
  if (path == render_path::software) return software_renderer(w);
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (r && path == render_path::probe && gl_is_software(r)) {
    SDL_DestroyRenderer(r);
    return software_renderer(w);
  }
  return r ? r : software_renderer(w);
}

// The pixel format the renderer draws in: a software renderer draws straight into the window's surface.
Uint32 target_format(SDL_Window* w, SDL_Renderer* r) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE))
    if (const SDL_Surface* s = SDL_GetWindowSurface(w)) return s->format->format;
  return renderer_setup{}.target_format;
}

}  // namespace

std::unique_ptr<desktop_platform> desktop_platform::open(const desktop_options& opt, std::string& error) {
  // Painting the art takes about as long as starting SDL and making the window and its
  // renderer: the two go on side by side, and the first draw takes the painted atlas.
  for (const hint& h : kHints) SDL_SetHint(h.name, h.value);
  const render_path path = choose_render_path(SDL_GetHint(SDL_HINT_RENDER_DRIVER), has_render_node());
  auto painter = std::make_unique<atlas_painter>(
      art::catalog(), path == render_path::software ? kSoftwarePageSize : art::atlas::default_page_size);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("no display to open a window on (") + SDL_GetError() + "); use --headless";
    return nullptr;
  }
  if (no_display()) {
    SDL_Quit();
    error = "no display to open a window on; use --headless";
    return nullptr;
  }
  std::unique_ptr<desktop_platform> p(new desktop_platform());
  if (!p->make_window(opt, std::move(painter), path, error)) return nullptr;  // the destructor shuts SDL down again
  // The device opens on the sound thread while the first frames are drawn. Not before the window
  // exists: both may set SDL hints, which are not guarded against two threads adding them at once.
  p->sound_ = std::make_unique<audio_thread>([] { return std::make_unique<mixer_audio>(); });
  return p;
}

bool desktop_platform::make_window(const desktop_options& opt, std::unique_ptr<atlas_painter> painter,
                                   render_path path, std::string& error) {
  window_ = SDL_CreateWindow(opt.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opt.width, opt.height,
                             SDL_WINDOW_RESIZABLE);
  if (!window_) {
    error = std::string("could not open a window (") + SDL_GetError() + "); use --headless";
    return false;
  }
  sdl_ = make_renderer(window_, path);
  if (!sdl_) {
    error = std::string("could not draw in the window (") + SDL_GetError() + "); use --headless";
    return false;
  }
  renderer_ = std::make_unique<renderer>(
      sdl_, art::catalog(), renderer_setup{room_pixels::design, target_format(window_, sdl_), std::move(painter)});
  read_geometry();
  return true;
}

desktop_platform::~desktop_platform() {
  sound_.reset();
  renderer_.reset();  // its textures belong to the SDL renderer
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

// The device size is the drawable's, in pixels; the refresh rate is the display's the window is on.
void desktop_platform::read_geometry() {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  if (SDL_GetRendererOutputSize(sdl_, &device_w_, &device_h_) != 0) device_w_ = ww, device_h_ = wh;
  events_.set_geometry(ww, wh, device_w_, device_h_);
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_);
  refresh_hz_ = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0
                    ? mode.refresh_rate
                    : frame_pacer::default_refresh_hz;
  pacer_.set_refresh(refresh_hz_);
}

void desktop_platform::poll(std::vector<eng::input_event>& out) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    window_news news;
    events_.translate(e, out, news);
    quit_ = quit_ || news.quit;
    if (news.resized) {
      read_geometry();
      resized_ = redraw_ = true;
    }
    if (news.device_reset) {
      renderer_->invalidate();
      redraw_ = true;
    }
  }
}

bool desktop_platform::take_resized() { return std::exchange(resized_, false); }

void desktop_platform::present(const eng::draw_list& list, const eng::camera& view, bool changed) {
  if (!suspended() && (changed || redraw_)) {
    renderer_->draw(list, view);
    SDL_RenderPresent(sdl_);
    redraw_ = false;
  }
  pacer_.wait();
}

}  // namespace plat
