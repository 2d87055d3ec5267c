#pragma once
// The catalogue of every picture, sound, music track and font of the game, by the names the
// game uses. It is built once per process, on first use, and never changes after; what the
// simulation reads (sizes, origins, frames, boxes, sound lengths) never makes a pixel or a
// sample. Each art family file adds its entries in catalog.cpp's list.
#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "art/canvas.hpp"
#include "art/font.hpp"
#include "art/synth.hpp"
#include "art/tracker.hpp"
#include "engine/audio.hpp"
#include "engine/sprite.hpp"

namespace art {

// Paints one frame into a w×h canvas. The atlas runs many at once on several threads, so a
// paint function touches nothing but its canvas (no shared mutable state).
using paint_fn = void (*)(canvas& c, int frame);

struct picture_def {
  eng::sprite_meta meta;
  paint_fn paint = nullptr;
};

// A collision box in picture pixels, both ends included; all -1 (the default) is the whole picture.
struct pixel_box {
  int l = -1, t = -1, r = -1, b = -1;
};

// One picture's entry: its size, origin, frame count, painter and collision box.
struct picture_row {
  std::string_view name;
  int w = 0, h = 0;
  double ox = 0, oy = 0;
  int frames = 1;
  paint_fn paint = nullptr;
  pixel_box box{};
};

class registry {
 public:
  // A repeated name or impossible metadata throws std::invalid_argument naming the picture.
  void picture(const picture_row& p);
  void sound(std::string name, const sound_recipe& r);  // an effect
  void music(std::string name, const track& t);         // a tracker song (plays looped)
  // The font's sheet picture must be registered first.
  void font(std::string name, font_def f);
  // A second name for a font (the HUD's `fnt_small` is also `font_small`).
  void font_alias(std::string alias, std::string_view name);

  const eng::sprite_table& sprites() const { return sprites_; }
  const picture_def& picture_at(eng::sprite_id id) const { return pictures_.at(static_cast<std::size_t>(id)); }
  eng::sprite_id find_picture(std::string_view name) const;  // -1 when absent
  // Paints a frame into out, which must be exactly the picture's size.
  void paint(eng::sprite_id id, int frame, canvas& out) const;

  const eng::sound_table& sounds() const { return sounds_; }
  eng::sound_id find_sound(std::string_view name) const;  // -1 when absent
  std::vector<std::int16_t> render(eng::sound_id id, int sample_rate) const;
  std::vector<float> samples(eng::sound_id id, int sample_rate) const;  // the same as -1..1 floats

  int find_font(std::string_view name) const;  // -1 when absent
  const font_def& font_at(int id) const { return fonts_.at(static_cast<std::size_t>(id)); }
  int font_count() const { return static_cast<int>(fonts_.size()); }

 private:
  // Hashed: pictures and sounds are looked up by name whenever an object is made.
  struct name_hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view n) const { return std::hash<std::string_view>{}(n); }
  };
  using names = std::unordered_map<std::string, int, name_hash, std::equal_to<>>;
  static int find(const names& n, std::string_view name);

  std::vector<picture_def> pictures_;
  eng::sprite_table sprites_;
  names picture_names_;
  std::vector<std::variant<sound_recipe, track>> recipes_;
  eng::sound_table sounds_;
  names sound_names_;
  std::vector<font_def> fonts_;
  names font_names_;
};

// Fills r with every entry of the game (catalog.cpp).
void build_catalog(registry& r);
// The game's catalogue, built on first use; safe to call from any thread.
const registry& catalog();

const eng::sprite_table& sprites();            // metadata only, index = sprite id; never makes pixels
eng::sprite_id pic(std::string_view name);     // throws std::out_of_range("unknown picture: NAME")
void paint(eng::sprite_id id, int frame, canvas& out);  // pixels (renderer only)
const eng::sound_table& sounds();              // effects and music; length_frames at 30 frames/s
eng::sound_id snd(std::string_view name);      // throws std::out_of_range("unknown sound: NAME")
std::vector<std::int16_t> render(eng::sound_id id, int sample_rate);  // mono PCM, made on demand
std::vector<float> samples(eng::sound_id id, int sample_rate);        // the same as -1..1 floats
int font_id(std::string_view name);            // throws std::out_of_range("unknown font: NAME")
const font_def& font(int id);

}  // namespace art
