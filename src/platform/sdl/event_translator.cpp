/*
 * Turns SDL events into the game's input events. translate() sends each event kind to one helper,
 * which appends to `out` or sets a flag in `news` for the window's owner. The mouse and finger
 * helpers rely on set_geometry() having run: before it the mouse scale is 1 and fingers land at
 * 0,0. Finger slots and the suspended flag persist between calls, so events must come in the order
 * SDL gave them.
 */
#include "platform/sdl/event_translator.hpp"

#include <SDL_touch.h>

namespace plat {
namespace {

using ev = eng::input_event::kind;

struct key_binding {
  SDL_Keycode code;
  eng::key k;
};
// By the letter on the key, so X, Z and Q are where the player reads them on any layout. The
// phone's Back key is the Backspace key.
constexpr key_binding kKeys[] = {
    {SDLK_LEFT, eng::key::left}, {SDLK_RIGHT, eng::key::right}, {SDLK_DOWN, eng::key::down},
    {SDLK_x, eng::key::x},       {SDLK_z, eng::key::z},         {SDLK_c, eng::key::c},
    {SDLK_q, eng::key::q},       {SDLK_w, eng::key::w},         {SDLK_e, eng::key::e},
    {SDLK_BACKSPACE, eng::key::backspace}, {SDLK_AC_BACK, eng::key::backspace},
};

// Back is the physical key, whatever key code the keymap gives it.
bool is_back(const SDL_Keysym& k) { return k.scancode == SDL_SCANCODE_AC_BACK; }

}  // namespace

void event_translator::set_geometry(int window_w, int window_h, int device_w, int device_h) {
  // A window 800 wide on a 1600-pixel drawable gives scale 2, so a mouse at x 100 becomes 200. A
  // zero window size falls back to 1 rather than dividing by zero.
  scale_x_ = window_w > 0 ? static_cast<float>(device_w) / static_cast<float>(window_w) : 1.0f;
  scale_y_ = window_h > 0 ? static_cast<float>(device_h) / static_cast<float>(window_h) : 1.0f;
  device_w_ = static_cast<float>(device_w);
  device_h_ = static_cast<float>(device_h);
}

void event_translator::translate(const SDL_Event& e, std::vector<eng::input_event>& out, window_news& news) {
  switch (e.type) {
    case SDL_QUIT: news.quit = true; break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: key(e.key, out); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: mouse(e, out); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: finger(e.tfinger, e.type, out); break;
    case SDL_APP_WILLENTERBACKGROUND: set_suspended(true, out); break;
    case SDL_APP_DIDENTERFOREGROUND: set_suspended(false, out); break;
    case SDL_WINDOWEVENT: window(e.window, out, news); break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: news.device_reset = true; break;
    default: break;
  }
}

void event_translator::key(const SDL_KeyboardEvent& k, std::vector<eng::input_event>& out) const {
  if (k.repeat) return;  // a held key is one press
  const auto send = [&](eng::key which) {
    eng::input_event e;
    e.type = k.type == SDL_KEYDOWN ? ev::key_down : ev::key_up;
    e.k = which;
    out.push_back(e);
  };
  // The first match returns, so a Back key that matches both the table and the scancode test below
  // is sent once.
  for (const auto& b : kKeys)
    if (b.code == k.keysym.sym) return send(b.k);
  if (is_back(k.keysym)) send(eng::key::backspace);
}

void event_translator::mouse(const SDL_Event& e, std::vector<eng::input_event>& out) {
  eng::input_event t;
  t.touch = 0;
  if (e.type == SDL_MOUSEMOTION) {
    if (e.motion.which == SDL_TOUCH_MOUSEID) return;  // a finger, already counted as one
    // Motion is passed on whether or not a button is held, so touch 0 can move without being down.
    t.type = ev::touch_move;
    t.x = static_cast<float>(e.motion.x) * scale_x_;
    t.y = static_cast<float>(e.motion.y) * scale_y_;
  } else {
    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
    t.type = e.type == SDL_MOUSEBUTTONDOWN ? ev::touch_down : ev::touch_up;
    t.x = static_cast<float>(e.button.x) * scale_x_;
    t.y = static_cast<float>(e.button.y) * scale_y_;
  }
  out.push_back(t);
}

void event_translator::finger(const SDL_TouchFingerEvent& f, Uint32 type, std::vector<eng::input_event>& out) {
  if (f.touchId == SDL_MOUSE_TOUCHID) return;  // the mouse, already touch 0
  // Only a press may claim a slot; a move or lift from a finger that has none yields 0 and is
  // dropped.
  const int id = finger_touch(f.fingerId, type == SDL_FINGERDOWN);
  if (id == 0) return;
  eng::input_event t;
  t.type = type == SDL_FINGERDOWN ? ev::touch_down : type == SDL_FINGERUP ? ev::touch_up : ev::touch_move;
  t.touch = id;
  t.x = f.x * device_w_;
  t.y = f.y * device_h_;
  // Freed after the id was looked up, so the lift still carries it while the next press can reuse
  // the slot.
  if (type == SDL_FINGERUP) finger_used_[static_cast<std::size_t>(id - 1)] = false;
  out.push_back(t);
}

// Ids stay put while a finger is down. Fingers 7 and 9 get touches 1 and 2; when 7 lifts, 9 stays
// 2, and the next finger down takes 1.
int event_translator::finger_touch(SDL_FingerID id, bool claim) {
  for (std::size_t i = 0; i < fingers_.size(); ++i)
    if (finger_used_[i] && fingers_[i] == id) return static_cast<int>(i) + 1;
  if (!claim) return 0;
  std::size_t slot = 0;
  while (slot < fingers_.size() && finger_used_[slot]) ++slot;
  if (slot == fingers_.size()) {
    // Both vectors grow together, since one index serves both.
    fingers_.push_back(id);
    finger_used_.push_back(true);
  } else {
    fingers_[slot] = id;
    finger_used_[slot] = true;
  }
  return static_cast<int>(slot) + 1;
}

void event_translator::window(const SDL_WindowEvent& w, std::vector<eng::input_event>& out, window_news& news) {
  switch (w.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: news.resized = true; break;
    case SDL_WINDOWEVENT_MINIMIZED: set_suspended(true, out); break;
    case SDL_WINDOWEVENT_RESTORED: set_suspended(false, out); break;
    default: break;
  }
}

// The phone events and the window's minimise both arrive; the game hears each change once.
void event_translator::set_suspended(bool on, std::vector<eng::input_event>& out) {
  // Starting from not suspended, a minimise followed by the background event gives one suspend,
  // and a restore with no suspend before it gives nothing.
  if (on == suspended_) return;
  suspended_ = on;
  eng::input_event e;
  e.type = on ? ev::suspend : ev::resume;
  out.push_back(e);
}

}  // namespace plat
