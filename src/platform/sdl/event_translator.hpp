#pragma once
// SDL's events as the game's input events, in device pixels: the keys the game knows (the phone's
// Back key as Backspace), the mouse as touch 0 and real fingers as touches 1 and up (whichever
// goes down first while none is down is the pointer), and the app leaving and coming back to the
// foreground. What concerns the window itself comes back as window_news.
#include <SDL_events.h>

#include <vector>

#include "engine/input.hpp"

namespace plat {

struct window_news {
  bool quit = false;
  bool resized = false;       // the drawable size changed: ask the renderer for the new one
  bool device_reset = false;  // textures were lost and must be uploaded again
};

class event_translator {
 public:
  // Window coordinates to device pixels (they differ on high-density displays), and the device
  // size that a finger's normalised position is multiplied by.
  void set_geometry(int window_w, int window_h, int device_w, int device_h);

  void translate(const SDL_Event& e, std::vector<eng::input_event>& out, window_news& news);
  bool suspended() const { return suspended_; }

 private:
  void key(const SDL_KeyboardEvent& k, std::vector<eng::input_event>& out) const;
  void mouse(const SDL_Event& e, std::vector<eng::input_event>& out);
  void finger(const SDL_TouchFingerEvent& f, Uint32 type, std::vector<eng::input_event>& out);
  void window(const SDL_WindowEvent& w, std::vector<eng::input_event>& out, window_news& news);
  void set_suspended(bool on, std::vector<eng::input_event>& out);
  int finger_touch(SDL_FingerID id, bool claim);  // its touch id, 0 when unknown

  float scale_x_ = 1, scale_y_ = 1;
  float device_w_ = 0, device_h_ = 0;
  bool suspended_ = false;
  std::vector<SDL_FingerID> fingers_;  // touch id - 1 → finger; slots of lifted fingers are reused
  std::vector<bool> finger_used_;
};

}  // namespace plat
