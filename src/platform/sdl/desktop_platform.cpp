#include "platform/sdl/desktop_platform.hpp"

#include <SDL.h>

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

#include "platform/renderer.hpp"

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

}  // namespace

std::unique_ptr<desktop_platform> desktop_platform::open(const desktop_options& opt, std::string& error) {
  for (const hint& h : kHints) SDL_SetHint(h.name, h.value);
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
  if (!p->make_window(opt, error)) return nullptr;  // the destructor shuts SDL down again
  p->sound_ = std::make_unique<mixer_audio>();
  return p;
}

bool desktop_platform::make_window(const desktop_options& opt, std::string& error) {
  window_ = SDL_CreateWindow(opt.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opt.width, opt.height,
                             SDL_WINDOW_RESIZABLE);
  if (!window_) {
    error = std::string("could not open a window (") + SDL_GetError() + "); use --headless";
    return false;
  }
  sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!sdl_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!sdl_) {
    error = std::string("could not draw in the window (") + SDL_GetError() + "); use --headless";
    return false;
  }
  renderer_ = std::make_unique<renderer>(sdl_);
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
      resized_ = true;
    }
    if (news.device_reset) renderer_->invalidate();
  }
}

bool desktop_platform::take_resized() { return std::exchange(resized_, false); }

void desktop_platform::present(const eng::draw_list& list, const eng::camera& view) {
  if (!suspended()) {
    renderer_->draw(list, view);
    SDL_RenderPresent(sdl_);
  }
  pacer_.wait();
}

}  // namespace plat
