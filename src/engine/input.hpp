#pragma once
// Keys and touches of one frame. Touch regions registered as keys make a touch screen act as the
// keyboard: a key is held while the keyboard holds it or a touch lies in one of its regions.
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
  int touch = 0;  // 0 is the primary pointer (the mouse on desktop)
  float x = 0, y = 0;  // device pixels
};

struct touch_point {
  int id = 0;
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

  // The primary pointer: its last position in device pixels and whether it is down.
  const touch_point& pointer() const { return pointer_; }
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
  std::vector<key_region> regions_;
  std::uint32_t next_region_ = 1;
};

}  // namespace eng
