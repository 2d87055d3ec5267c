#pragma once
// What a frame drew, as plain data: the renderer turns it into pixels and the dump writes it, so
// drawing is checked without pixels.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sprite.hpp"

namespace eng {

struct rgb {
  std::uint8_t r = 255, g = 255, b = 255;
  friend constexpr bool operator==(rgb, rgb) = default;
};
inline constexpr rgb c_white{255, 255, 255};
inline constexpr rgb c_black{0, 0, 0};
inline constexpr rgb c_red{255, 0, 0};

enum class layer : std::uint8_t { room, screen };
enum class draw_kind : std::uint8_t { sprite, tiled, text, rect, line };
enum class halign : std::uint8_t { left, center, right };
enum class valign : std::uint8_t { top, middle, bottom };

// One draw call. Positions are play-area pixels on the room layer, device pixels on the screen layer.
struct draw_cmd {
  draw_kind kind = draw_kind::sprite;
  layer lay = layer::room;
  sprite_id sprite = no_sprite;
  int frame = 0;
  float x = 0, y = 0;
  float x2 = 0, y2 = 0;  // rect / line: the other corner or end
  // tiled: copies of the picture, one with its origin at (x, y), repeated across the clip rectangle
  float clip_l = 0, clip_t = 0, clip_r = 0, clip_b = 0;
  float xscale = 1, yscale = 1, angle = 0, alpha = 1;
  rgb tint{};
  bool outline = false;  // rect: outline instead of filled
  bool margin = false;   // screen layer: may show in the letterbox margins, outside the fitted picture
  int font = 0;          // text
  halign ha = halign::left;
  valign va = valign::top;
  std::uint32_t text_begin = 0, text_len = 0;  // into draw_list::text
};

class draw_list {
 public:
  void clear() { cmds_.clear(); text_.clear(); }
  draw_cmd& push(const draw_cmd& c) {
    cmds_.push_back(c);
    return cmds_.back();
  }
  draw_cmd& push_text(const draw_cmd& c, std::string_view s) {
    cmds_.push_back(c);
    cmds_.back().text_begin = static_cast<std::uint32_t>(text_.size());
    cmds_.back().text_len = static_cast<std::uint32_t>(s.size());
    text_.append(s);
    return cmds_.back();
  }
  const std::vector<draw_cmd>& cmds() const { return cmds_; }
  draw_cmd& back() { return cmds_.back(); }
  std::string_view text_of(const draw_cmd& c) const { return {text_.data() + c.text_begin, c.text_len}; }

 private:
  std::vector<draw_cmd> cmds_;
  std::string text_;
};

}  // namespace eng
