#include "engine/input.hpp"

#include <algorithm>

namespace eng {
namespace {
bool inside(const key_region& r, float x, float y) { return x >= r.l && x < r.r && y >= r.t && y < r.b; }
}  // namespace

void input_state::begin_frame(std::span<const input_event> events) {
  prev_held_ = held_;
  kb_down_.fill(false);
  tapped_.fill(false);
  if (!pointer_.down) pointer_.id = kNoTouch;
  pointer_began_ = false;
  for (const auto& e : events) {
    using K = input_event::kind;
    switch (e.type) {
      case K::key_down:
        if (!kb_[idx(e.k)]) kb_down_[idx(e.k)] = true;
        kb_[idx(e.k)] = true;
        break;
      case K::key_up: kb_[idx(e.k)] = false; break;
      case K::touch_down:
      case K::touch_move: {
        auto it = std::find_if(touches_.begin(), touches_.end(), [&](auto& t) { return t.id == e.touch; });
        if (it == touches_.end()) {
          if (e.type == K::touch_move) break;  // the mouse hovering, or a touch already let go
          if (touches_.empty()) {
            pointer_ = {e.touch, e.x, e.y, true};
            pointer_began_ = true;
          }
          touches_.push_back({e.touch, e.x, e.y, true});
          mark_taps(e.x, e.y);
          break;
        }
        // A second "down" of a touch already down is a move: it begins nothing.
        it->x = e.x;
        it->y = e.y;
        if (pointer_.down && e.touch == pointer_.id) pointer_.x = e.x, pointer_.y = e.y;
        break;
      }
      case K::touch_up:
        if (std::erase_if(touches_, [&](auto& t) { return t.id == e.touch; }) == 0) break;
        if (pointer_.down && e.touch == pointer_.id) pointer_ = {e.touch, e.x, e.y, false};
        break;
      case K::suspend:
      case K::resume: break;
    }
  }
  recompute();
}

void input_state::recompute() {
  for (int k = 0; k < kKeyCount; ++k) held_[k] = kb_[k];
  for (const auto& r : regions_)
    for (const auto& t : touches_)
      if (inside(r, t.x, t.y)) held_[idx(r.k)] = true;
  // A key that went down and up again within one frame (a quick tap) is pressed and released in
  // that frame, so neither its press nor its release is lost. A touch that begins on a button
  // presses it even while another touch already holds it: each tap is the player's own press.
  for (int k = 0; k < kKeyCount; ++k) {
    pressed_[k] = kb_down_[k] || tapped_[k];
    released_[k] = !held_[k] && (prev_held_[k] || pressed_[k]);
  }
}

void input_state::mark_taps(float x, float y) {
  for (const auto& r : regions_)
    if (inside(r, x, y)) tapped_[idx(r.k)] = true;
}

std::uint32_t input_state::add_region(key k, float l, float t, float w, float h) {
  regions_.push_back({k, l, t, l + w, t + h, next_region_});
  return next_region_++;
}

void input_state::remove_region(std::uint32_t id) {
  std::erase_if(regions_, [id](const key_region& r) { return r.id == id; });
}

void input_state::reset() {
  kb_.fill(false);
  kb_down_.fill(false);
  tapped_.fill(false);
  held_.fill(false);
  prev_held_.fill(false);
  pressed_.fill(false);
  released_.fill(false);
  touches_.clear();
  pointer_.down = false;
  pointer_began_ = false;
}

}  // namespace eng
