#pragma once
// Turns one frame's draw list into pixels on an SDL renderer: the margin colour over the whole
// target, then the room layer through the camera and the screen layer in device pixels, both
// clipped to the camera's port so nothing of the game reaches the margins. Pictures and text come
// from the atlas pages, and everything is batched triangles, so a frame costs a few draw calls.
#include <memory>
#include <vector>

#include <SDL_render.h>

#include "engine/camera.hpp"
#include "engine/draw.hpp"

namespace art {
class atlas;
class registry;
}  // namespace art

namespace plat {

class renderer {
 public:
  // The colour of the letterbox margins around the fitted design.
  static constexpr eng::rgb margin_colour = eng::c_black;

  // The art defaults to the game's catalogue; its pixels are made at the first draw.
  explicit renderer(SDL_Renderer* target);
  renderer(SDL_Renderer* target, const art::registry& art);
  ~renderer();
  renderer(const renderer&) = delete;
  renderer& operator=(const renderer&) = delete;

  // Draws the whole frame; the caller presents it (or reads the pixels).
  void draw(const eng::draw_list& list, const eng::camera& view);
  // The device lost its textures: they are uploaded again at the next draw.
  void invalidate();

 private:
  // From a layer's pixels to device pixels: the camera on the room layer, identity on the screen.
  struct xform {
    double cam_x = 0, cam_y = 0, dev_x = 0, dev_y = 0, sx = 1, sy = 1;
    SDL_FPoint map(double x, double y) const;
    SDL_FPoint unmap(double x, double y) const;
  };
  struct uv_rect {
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  };

  bool upload();
  void draw_layer(const eng::draw_list& list, eng::layer lay, const xform& xf);
  void sprite(const eng::draw_cmd& c, double x, double y, const xform& xf);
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
  std::unique_ptr<art::atlas> atlas_;  // kept after the upload, to upload again after a device loss
  std::vector<SDL_Texture*> pages_;
  bool upload_failed_ = false;
  SDL_Rect port_{};
  // One batch of triangles on one texture; reused every frame, so drawing allocates nothing.
  std::vector<SDL_Vertex> verts_;
  std::vector<int> indices_;
  SDL_Texture* batch_tex_ = nullptr;
};

}  // namespace plat
