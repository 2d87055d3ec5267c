#pragma once
// Keys and touches of one frame. Touch regions registered as keys make a touch screen act as the
// keyboard: a key is held while the keyboard holds it or a touch lies in one of its regions, and
// pressed only when the keyboard key goes down or a touch begins inside one of its regions (a
// finger sliding onto a button holds it without pressing it).
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace eng {

enum class key : std::uint8_t { left, right, down, x, z, c, q, w, e, backspace, count };
inline constexpr int kKeyCount = static_cast<int>(key::count);

struct input_event {
  enum class kind : std::uint8_t { key_down, key_up, touch_down, touch_move, touch_up, suspend, resume };
  kind type = kind::key_down;
  key k = key::left;
  int touch = 0;  // 0 is the mouse on desktop, fingers are 1 and up; any of them can be the pointer
  float x = 0, y = 0;  // device pixels
};

inline constexpr int kNoTouch = -1;

struct touch_point {
  int id = kNoTouch;
  float x = 0, y = 0;
  bool down = false;
};

struct key_region {
  key k;
  float l, t, r, b;  // device pixels, half-open
  std::uint32_t id;
};

class input_state {
 public:
  // Applies this frame's events; handlers are dispatched by the runtime afterwards.
  void begin_frame(std::span<const input_event> events);

  bool held(key k) const { return held_[idx(k)]; }
  bool pressed(key k) const { return pressed_[idx(k)]; }
  bool released(key k) const { return released_[idx(k)]; }

  // The primary pointer, as a phone reports it: the first touch that goes down while no touch is
  // down, whatever its id (the mouse is one pointer among the fingers). Its position follows that
  // touch until it ends; then there is none (id kNoTouch from the next frame) until every touch is
  // up and a new one goes down. In the frame it ends it still carries its id, with down false.
  const touch_point& pointer() const { return pointer_; }
  // The pointer went down in this frame.
  bool pointer_began() const { return pointer_began_; }
  const std::vector<touch_point>& touches() const { return touches_; }

  std::uint32_t add_region(key k, float l, float t, float w, float h);
  void remove_region(std::uint32_t id);
  void clear_regions() { regions_.clear(); }
  const std::vector<key_region>& regions() const { return regions_; }

  // Forget every held key and touch (the app left the foreground, or a test resets).
  void reset();

 private:
  static int idx(key k) { return static_cast<int>(k); }
  void recompute();
  void mark_taps(float x, float y);

  std::array<bool, kKeyCount> kb_{};        // keyboard held
  std::array<bool, kKeyCount> kb_down_{};   // keyboard went down this frame
  std::array<bool, kKeyCount> tapped_{};    // a touch began in one of the key's regions this frame
  std::array<bool, kKeyCount> held_{}, prev_held_{}, pressed_{}, released_{};
  std::vector<touch_point> touches_;
  touch_point pointer_{};
  bool pointer_began_ = false;
  std::vector<key_region> regions_;
  std::uint32_t next_region_ = 1;
};

}  // namespace eng
