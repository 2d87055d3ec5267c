#pragma once
// Turns one frame's draw list into pixels on an SDL renderer: the room layer through the camera
// and the screen layer in device pixels, both cut to the camera's port, and the margin colour
// around the port, so nothing of the game reaches the margins. Pictures and text come from the
// atlas pages, and everything is batched triangles, so a frame costs a few draw calls.
//
// A software rasteriser (the headless canvas, or GL on llvmpipe) pays for every pixel of every
// pass, and a room is a full backdrop plus overlays and blocks. So when the port is bigger than
// the view, the room is drawn at the view's own size into an off-screen picture and scaled to
// the port in one copy with nearest sampling: pixel art stays crisp, and the room sits on its
// own pixel grid (positions snap to whole room pixels, as pixel art expects). The screen layer
// (HUD, buttons, text) is always drawn at device resolution on top.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <SDL_render.h>

#include "engine/camera.hpp"
#include "engine/draw.hpp"
#include "platform/atlas_painter.hpp"

namespace art {
class registry;
}

namespace plat {

// Where the room layer is drawn.
enum class room_pixels : std::uint8_t {
  design,  // at the view's size off-screen, then scaled to the port, whenever the port is bigger
  device,  // always straight onto the device through the camera
};

struct renderer_setup {
  room_pixels room = room_pixels::design;
  // The target's own pixel format: the off-screen room picture takes it, so that its copy to
  // the target is a plain scaled copy with no conversion.
  std::uint32_t target_format = SDL_PIXELFORMAT_ARGB8888;
  // Already painting the renderer's art; null: painted at the first draw.
  std::unique_ptr<atlas_painter> painter;
};

class renderer {
 public:
  // The colour of the letterbox margins around the fitted design.
  static constexpr eng::rgb margin_colour = eng::c_black;

  // The art defaults to the game's catalogue.
  explicit renderer(SDL_Renderer* target);
  renderer(SDL_Renderer* target, const art::registry& art, renderer_setup setup = {});
  ~renderer();
  renderer(const renderer&) = delete;
  renderer& operator=(const renderer&) = delete;

  // Draws the whole frame; the caller presents it (or reads the pixels).
  void draw(const eng::draw_list& list, const eng::camera& view);
  // The device lost its textures: they are made and uploaded again at the next draw.
  void invalidate();

 private:
  // From a layer's pixels to target pixels: the camera on the room layer, identity on the screen.
  struct xform {
    double cam_x = 0, cam_y = 0, dev_x = 0, dev_y = 0, sx = 1, sy = 1;
    SDL_FPoint map(double x, double y) const;
    SDL_FPoint unmap(double x, double y) const;
  };
  struct uv_rect {
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  };
  // The off-screen picture the room is drawn into; kept from frame to frame while its size holds.
  struct offscreen {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    bool failed = false;  // this size cannot be made: the room goes straight to the device
  };

  bool upload();
  SDL_Texture* draw_room_offscreen(const eng::draw_list& list, const eng::camera& view);
  bool make_offscreen(int w, int h);
  void clear_outside(const SDL_Rect* covered);
  void draw_layer(const eng::draw_list& list, eng::layer lay, const SDL_Rect& bounds, const xform& xf);
  void sprite(const eng::draw_cmd& c, double x, double y, const xform& xf);
  void picture_quad(eng::sprite_id id, int frame, bool upright, const SDL_FPoint (&p)[4], SDL_Color col);
  void tiled(const eng::draw_cmd& c, const xform& xf);
  void text(const eng::draw_list& list, const eng::draw_cmd& c, const xform& xf);
  void rect(const eng::draw_cmd& c, const xform& xf);
  void line(const eng::draw_cmd& c, const xform& xf);
  void solid_box(double l, double t, double r, double b, SDL_Color col, const xform& xf);
  void quad(SDL_Texture* tex, const SDL_FPoint (&p)[4], const uv_rect& uv, SDL_Color col);
  uv_rect uv_of(int page, int x, int y, int w, int h) const;
  void flush();
  void set_clip(const SDL_Rect* clip);

  SDL_Renderer* r_;
  const art::registry* art_;
  renderer_setup setup_;  // its painter is handed over at the first upload
  std::unique_ptr<art::atlas> atlas_;  // kept after the upload, to upload again after a device loss
  visible_bands bands_;
  std::vector<SDL_Texture*> pages_;
  std::vector<SDL_Point> page_sizes_;  // of pages_, in pixels
  bool upload_failed_ = false;
  bool pixels_released_ = false;  // the atlas no longer holds the pixels of pages_
  offscreen room_target_;
  SDL_Rect port_{};
  SDL_Rect bounds_{};             // what the layer being drawn may cover: the port, or the whole off-screen picture
  std::optional<SDL_Rect> clip_;  // the clip now set; quads wholly outside it are not sent at all
  // One batch of triangles on one texture; reused every frame, so drawing allocates nothing.
  std::vector<SDL_Vertex> verts_;
  std::vector<int> indices_;
  SDL_Texture* batch_tex_ = nullptr;
};

}  // namespace plat
