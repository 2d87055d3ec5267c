#include "platform/renderer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <utility>

#include "art/atlas.hpp"
#include "art/registry.hpp"
#include "platform/atlas_painter.hpp"

namespace plat {
namespace {

constexpr int kBytesPerPixel = 4;
constexpr int kQuadVerts = 4, kQuadIndices = 6;
constexpr int kQuadOrder[kQuadIndices] = {0, 1, 2, 0, 2, 3};
constexpr double kAlphaMax = 255.0;
// A tiled picture shrunk to nearly nothing would ask for millions of copies; beyond this many
// it is not drawn at all.
constexpr double kMaxTiles = 1 << 18;
constexpr double kPixelCentre = 0.5;  // lines run through pixel centres, as pixel art expects

SDL_Color colour_of(const eng::draw_cmd& c) {
  const double a = std::clamp(static_cast<double>(c.alpha), 0.0, 1.0) * kAlphaMax;
  return {c.tint.r, c.tint.g, c.tint.b, static_cast<Uint8>(std::lround(a))};
}

// Upright quads are put on whole device pixels: side-by-side copies then share their edges
// exactly at any scale, with no seams between tiles.
void snap(SDL_FPoint (&p)[4]) {
  for (SDL_FPoint& q : p) q = {std::round(q.x), std::round(q.y)};
}

// Snapped corners are whole numbers, so the pixels per picture pixel are exact fractions: a
// tolerance far below one pixel only absorbs the float division.
constexpr float kWholeTolerance = 1e-3f;
bool whole(float v) { return v != 0 && std::fabs(v - std::round(v)) < kWholeTolerance; }

bool overlaps(const SDL_FPoint (&p)[4], const SDL_Rect& r) {
  float l = p[0].x, t = p[0].y, rt = p[0].x, b = p[0].y;
  for (const SDL_FPoint& q : p) l = std::min(l, q.x), t = std::min(t, q.y), rt = std::max(rt, q.x), b = std::max(b, q.y);
  return l < static_cast<float>(r.x + r.w) && rt > static_cast<float>(r.x) && t < static_cast<float>(r.y + r.h) &&
         b > static_cast<float>(r.y);
}

SDL_Rect device_rect(SDL_FPoint a, SDL_FPoint b) {
  const int l = static_cast<int>(std::lround(std::min(a.x, b.x))), t = static_cast<int>(std::lround(std::min(a.y, b.y)));
  const int r = static_cast<int>(std::lround(std::max(a.x, b.x))), bt = static_cast<int>(std::lround(std::max(a.y, b.y)));
  return {l, t, r - l, bt - t};
}

}  // namespace

SDL_FPoint renderer::xform::map(double x, double y) const {
  return {static_cast<float>(dev_x + (x - cam_x) * sx), static_cast<float>(dev_y + (y - cam_y) * sy)};
}

SDL_FPoint renderer::xform::unmap(double x, double y) const {
  return {static_cast<float>(cam_x + (x - dev_x) / sx), static_cast<float>(cam_y + (y - dev_y) / sy)};
}

renderer::renderer(SDL_Renderer* target) : renderer(target, art::catalog()) {}

renderer::renderer(SDL_Renderer* target, const art::registry& art, renderer_setup setup)
    : r_(target), art_(&art), setup_(std::move(setup)) {}

renderer::~renderer() { invalidate(); }

void renderer::invalidate() {
  for (SDL_Texture* t : pages_)
    if (t) SDL_DestroyTexture(t);
  pages_.clear();
  page_sizes_.clear();
  // Pages whose pixels went after the upload are painted again at the next one.
  if (pixels_released_) atlas_.reset();
  pixels_released_ = false;
  if (room_target_.tex) SDL_DestroyTexture(room_target_.tex);
  room_target_ = {};
}

bool renderer::upload() {
  if (!pages_.empty()) return true;
  if (upload_failed_) return false;
  SDL_RendererInfo info{};
  const bool have_info = SDL_GetRendererInfo(r_, &info) == 0;
  if (!atlas_) {
    int size = art::atlas::default_page_size;
    if (have_info && info.max_texture_width > 0) size = std::min({size, info.max_texture_width, info.max_texture_height});
    std::unique_ptr<atlas_painter>& painter = setup_.painter;
    if (!painter || painter->page_size() > size) painter = std::make_unique<atlas_painter>(*art_, size);
    painted_art painted = painter->take();
    painter.reset();
    atlas_ = std::move(painted.atlas);
    bands_ = std::move(painted.bands);
  }
  // A software renderer's textures are plain memory that it never loses: each painted page goes
  // once it is copied, so the art is held twice over one page at most, not over all of them.
  const bool never_lost = have_info && (info.flags & SDL_RENDERER_SOFTWARE);
  for (std::size_t i = 0; i < atlas_->pages().size(); ++i) {
    const art::canvas& page = atlas_->pages()[i];
    SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, page.w(), page.h());
    if (!t || SDL_UpdateTexture(t, nullptr, page.row(0), page.stride() * kBytesPerPixel) != 0) {
      std::fprintf(stderr, "kelvane: could not upload the art (%s); drawing without it\n", SDL_GetError());
      if (t) SDL_DestroyTexture(t);
      invalidate();
      upload_failed_ = true;
      return false;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    pages_.push_back(t);
    page_sizes_.push_back({page.w(), page.h()});
    if (never_lost) {
      atlas_->release_pixels(i);
      pixels_released_ = true;
    }
  }
  return !pages_.empty();
}

void renderer::draw(const eng::draw_list& list, const eng::camera& view) {
  const bool art_ready = upload();
  const bool drawable = art_ready && view.w > 0 && view.h > 0;
  if (drawable)
    port_ = device_rect({static_cast<float>(view.port_x), static_cast<float>(view.port_y)},
                        {static_cast<float>(view.port_x + view.port_w), static_cast<float>(view.port_y + view.port_h)});
  SDL_Texture* room = drawable && view.visible ? draw_room_offscreen(list, view) : nullptr;
  // The room's copy is opaque and covers the port: only what lies around it needs the margin colour.
  clear_outside(room ? &port_ : nullptr);
  if (!drawable) return;
  // Rectangles and lines are untextured triangles: a software rasteriser fills them far more
  // cheaply than sampled ones, and they blend like everything else.
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  set_clip(&port_);
  if (room)
    SDL_RenderCopy(r_, room, nullptr, &port_);
  else if (view.visible)
    draw_layer(list, eng::layer::room, port_,
               {view.x, view.y, view.port_x, view.port_y, view.port_w / view.w, view.port_h / view.h});
  draw_layer(list, eng::layer::screen, port_, {});
  flush();
}

// The room at the view's size in the off-screen picture; null when the room is to be drawn
// straight onto the device instead (asked so, nothing to gain, or no off-screen picture to be had).
SDL_Texture* renderer::draw_room_offscreen(const eng::draw_list& list, const eng::camera& view) {
  if (setup_.room != room_pixels::design) return nullptr;
  const int w = std::max(1, static_cast<int>(std::lround(view.w)));
  const int h = std::max(1, static_cast<int>(std::lround(view.h)));
  if (static_cast<long>(w) * h >= static_cast<long>(port_.w) * port_.h || !make_offscreen(w, h)) return nullptr;
  flush();
  if (SDL_SetRenderTarget(r_, room_target_.tex) != 0) return nullptr;
  // What the room leaves uncovered shows the margin colour, as it would on the device.
  SDL_SetRenderDrawColor(r_, margin_colour.r, margin_colour.g, margin_colour.b, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(r_);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  const SDL_Rect whole{0, 0, w, h};
  set_clip(&whole);
  draw_layer(list, eng::layer::room, whole, {view.x, view.y, 0, 0, w / view.w, h / view.h});
  flush();
  SDL_SetRenderTarget(r_, nullptr);
  return room_target_.tex;
}

bool renderer::make_offscreen(int w, int h) {
  offscreen& o = room_target_;
  if (o.w == w && o.h == h && (o.tex || o.failed)) return o.tex != nullptr;
  if (o.tex) SDL_DestroyTexture(o.tex);
  o = {nullptr, w, h, true};
  if (!SDL_RenderTargetSupported(r_)) return false;
  o.tex = SDL_CreateTexture(r_, setup_.target_format, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!o.tex) return false;
  // Copied over whatever lies below, in blocks of whole room pixels.
  SDL_SetTextureBlendMode(o.tex, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(o.tex, SDL_ScaleModeNearest);
  o.failed = false;
  return true;
}

// The margin colour over the whole target, or only around a rectangle something opaque covers.
void renderer::clear_outside(const SDL_Rect* covered) {
  set_clip(nullptr);
  SDL_SetRenderDrawColor(r_, margin_colour.r, margin_colour.g, margin_colour.b, SDL_ALPHA_OPAQUE);
  int w = 0, h = 0;
  if (!covered || SDL_GetRendererOutputSize(r_, &w, &h) != 0) {
    SDL_RenderClear(r_);
    return;
  }
  const int right = covered->x + covered->w, bottom = covered->y + covered->h;
  const SDL_Rect strips[] = {{0, 0, w, covered->y},
                             {0, bottom, w, h - bottom},
                             {0, covered->y, covered->x, covered->h},
                             {right, covered->y, w - right, covered->h}};
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
  for (const SDL_Rect& s : strips)
    if (s.w > 0 && s.h > 0) SDL_RenderFillRect(r_, &s);
}

void renderer::set_clip(const SDL_Rect* clip) {
  flush();
  SDL_RenderSetClipRect(r_, clip);
  clip_ = clip ? std::optional<SDL_Rect>(*clip) : std::nullopt;
}

void renderer::draw_layer(const eng::draw_list& list, eng::layer lay, const SDL_Rect& bounds, const xform& xf) {
  bounds_ = bounds;
  bool in_margins = false;
  for (const eng::draw_cmd& c : list.cmds()) {
    if (c.lay != lay || c.alpha <= 0) continue;
    if (c.margin != in_margins) {
      // The few draws allowed into the margins take the whole device as their clip.
      in_margins = c.margin;
      int w = 0, h = 0;
      SDL_GetRendererOutputSize(r_, &w, &h);
      const SDL_Rect device{0, 0, w, h};
      bounds_ = in_margins ? device : bounds;
      set_clip(&bounds_);
    }
    switch (c.kind) {
      case eng::draw_kind::sprite: sprite(c, c.x, c.y, xf); break;
      case eng::draw_kind::tiled: tiled(c, xf); break;
      case eng::draw_kind::text: text(list, c, xf); break;
      case eng::draw_kind::rect: rect(c, xf); break;
      case eng::draw_kind::line: line(c, xf); break;
    }
  }
  if (in_margins) {
    bounds_ = bounds;
    set_clip(&bounds_);
  }
}

renderer::uv_rect renderer::uv_of(int page, int x, int y, int w, int h) const {
  const SDL_Point& p = page_sizes_[static_cast<std::size_t>(page)];
  const float pw = static_cast<float>(p.x), ph = static_cast<float>(p.y);
  return {static_cast<float>(x) / pw, static_cast<float>(y) / ph, static_cast<float>(x + w) / pw,
          static_cast<float>(y + h) / ph};
}

// The picture's corners, scaled (a negative scale mirrors) and turned counter-clockwise by the
// angle about its origin, which sits at (x, y).
void renderer::sprite(const eng::draw_cmd& c, double x, double y, const xform& xf) {
  const auto& table = art_->sprites();
  if (c.sprite < 0 || c.sprite >= static_cast<int>(table.size())) return;
  const eng::sprite_meta& m = table[static_cast<std::size_t>(c.sprite)];
  const double rad = c.angle * std::numbers::pi / 180.0, cs = std::cos(rad), sn = std::sin(rad);
  const double us[kQuadVerts] = {0, static_cast<double>(m.w), static_cast<double>(m.w), 0};
  const double vs[kQuadVerts] = {0, 0, static_cast<double>(m.h), static_cast<double>(m.h)};
  SDL_FPoint p[kQuadVerts];
  for (int i = 0; i < kQuadVerts; ++i) {
    const double lx = (us[i] - m.ox) * c.xscale, ly = (vs[i] - m.oy) * c.yscale;
    p[i] = xf.map(x + lx * cs + ly * sn, y - lx * sn + ly * cs);
  }
  if (c.angle == 0) snap(p);
  picture_quad(c.sprite, std::clamp(c.frame, 0, m.frames - 1), c.angle == 0, p, colour_of(c));
}

// The frame on the quad p (corners in picture order: top-left, top-right, bottom-right,
// bottom-left). Upright, at a whole number of target pixels per picture pixel, its visible bands
// start and end on whole target pixels too and are sent alone, which draws the same pixels.
void renderer::picture_quad(eng::sprite_id id, int frame, bool upright, const SDL_FPoint (&p)[4], SDL_Color col) {
  const eng::sprite_meta& m = art_->sprites()[static_cast<std::size_t>(id)];
  const art::atlas_rect& at = atlas_->at(id, frame);
  SDL_Texture* tex = pages_[static_cast<std::size_t>(at.page)];
  const float step_x = (p[1].x - p[0].x) / static_cast<float>(m.w), step_y = (p[3].y - p[0].y) / static_cast<float>(m.h);
  if (!upright || !whole(step_x) || !whole(step_y)) {
    quad(tex, p, uv_of(at.page, at.x, at.y, at.w, at.h), col);
    return;
  }
  for (const band& b : bands_.of(id, frame)) {
    const float l = p[0].x + step_x * static_cast<float>(b.x), r = p[0].x + step_x * static_cast<float>(b.x + b.w);
    const float t = p[0].y + step_y * static_cast<float>(b.y), bt = p[0].y + step_y * static_cast<float>(b.y + b.h);
    const SDL_FPoint q[kQuadVerts] = {{l, t}, {r, t}, {r, bt}, {l, bt}};
    quad(tex, q, uv_of(at.page, at.x + b.x, at.y + b.y, b.w, b.h), col);
  }
}

// Copies of the picture side by side in both directions, one with its origin at (x, y), over
// the command's clip rectangle (cut to the port).
void renderer::tiled(const eng::draw_cmd& c, const xform& xf) {
  const auto& table = art_->sprites();
  if (c.sprite < 0 || c.sprite >= static_cast<int>(table.size())) return;
  const eng::sprite_meta& m = table[static_cast<std::size_t>(c.sprite)];
  const double step_x = m.w * std::fabs(c.xscale), step_y = m.h * std::fabs(c.yscale);
  if (step_x <= 0 || step_y <= 0) return;
  const double l0 = std::min(-m.ox * c.xscale, (m.w - m.ox) * c.xscale);  // picture edges from its origin
  const double t0 = std::min(-m.oy * c.yscale, (m.h - m.oy) * c.yscale);
  SDL_Rect clip = device_rect(xf.map(c.clip_l, c.clip_t), xf.map(c.clip_r, c.clip_b));
  if (!SDL_IntersectRect(&clip, &bounds_, &clip)) return;
  // Only the copies that can show: the cut clip rectangle back in layer pixels.
  const SDL_FPoint lt = xf.unmap(clip.x, clip.y), rb = xf.unmap(clip.x + clip.w, clip.y + clip.h);
  const double i0 = std::floor((lt.x - c.x - l0) / step_x), i1 = std::ceil((rb.x - c.x - l0) / step_x);
  const double j0 = std::floor((lt.y - c.y - t0) / step_y), j1 = std::ceil((rb.y - c.y - t0) / step_y);
  if (i1 <= i0 || j1 <= j0 || (i1 - i0) * (j1 - j0) > kMaxTiles) return;
  set_clip(&clip);
  eng::draw_cmd copy = c;
  copy.angle = 0;
  for (double j = j0; j < j1; ++j)
    for (double i = i0; i < i1; ++i) sprite(copy, c.x + i * step_x, c.y + j * step_y, xf);
  set_clip(&bounds_);
}

void renderer::text(const eng::draw_list& list, const eng::draw_cmd& c, const xform& xf) {
  if (c.font < 0 || c.font >= art_->font_count()) return;
  const art::font_def& f = art_->font_at(c.font);
  if (f.sheet_id == eng::no_sprite) return;
  const art::atlas_rect& sheet = atlas_->at(f.sheet_id, 0);
  SDL_Texture* tex = pages_[static_cast<std::size_t>(sheet.page)];
  const SDL_Color col = colour_of(c);
  const double xs = c.xscale, ys = c.yscale;
  const art::text_style style{1, c.ha, c.va, 0};
  art::layout_text(f, list.text_of(c), style, [&](const art::glyph_quad& q) {
    const double l = c.x + q.x * xs, t = c.y + q.y * ys, r = c.x + (q.x + q.w) * xs, b = c.y + (q.y + q.h) * ys;
    SDL_FPoint p[kQuadVerts] = {xf.map(l, t), xf.map(r, t), xf.map(r, b), xf.map(l, b)};
    snap(p);
    quad(tex, p, uv_of(sheet.page, sheet.x + q.sx, sheet.y + q.sy, q.sw, q.sh), col);
  });
}

void renderer::solid_box(double l, double t, double r, double b, SDL_Color col, const xform& xf) {
  SDL_FPoint p[kQuadVerts] = {xf.map(l, t), xf.map(r, t), xf.map(r, b), xf.map(l, b)};
  snap(p);
  quad(nullptr, p, {}, col);
}

// The area between the two corners; an outline is one layer pixel wide, inside that area.
void renderer::rect(const eng::draw_cmd& c, const xform& xf) {
  const double l = std::min(c.x, c.x2), r = std::max(c.x, c.x2);
  const double t = std::min(c.y, c.y2), b = std::max(c.y, c.y2);
  const SDL_Color col = colour_of(c);
  constexpr double w = 1;  // one pixel of the layer
  if (!c.outline || r - l <= 2 * w || b - t <= 2 * w) {
    solid_box(l, t, r, b, col, xf);
    return;
  }
  solid_box(l, t, r, t + w, col, xf);
  solid_box(l, b - w, r, b, col, xf);
  solid_box(l, t + w, l + w, b - w, col, xf);
  solid_box(r - w, t + w, r, b - w, col, xf);
}

// One layer pixel wide through the pixel centres, both end pixels included.
void renderer::line(const eng::draw_cmd& c, const xform& xf) {
  const double x1 = c.x + kPixelCentre, y1 = c.y + kPixelCentre, x2 = c.x2 + kPixelCentre, y2 = c.y2 + kPixelCentre;
  const double len = std::hypot(x2 - x1, y2 - y1);
  const SDL_Color col = colour_of(c);
  if (len <= 0) {
    solid_box(c.x, c.y, c.x + 1, c.y + 1, col, xf);
    return;
  }
  const double dx = (x2 - x1) / len * kPixelCentre, dy = (y2 - y1) / len * kPixelCentre;  // half a pixel along
  const double nx = -dy, ny = dx;                                                      // and across
  const SDL_FPoint p[kQuadVerts] = {xf.map(x1 - dx + nx, y1 - dy + ny), xf.map(x2 + dx + nx, y2 + dy + ny),
                                    xf.map(x2 + dx - nx, y2 + dy - ny), xf.map(x1 - dx - nx, y1 - dy - ny)};
  quad(nullptr, p, {}, col);
}

void renderer::quad(SDL_Texture* tex, const SDL_FPoint (&p)[4], const uv_rect& uv, SDL_Color col) {
  if (clip_ && !overlaps(p, *clip_)) return;
  if (tex != batch_tex_) flush();
  batch_tex_ = tex;
  const int base = static_cast<int>(verts_.size());
  const SDL_FPoint t[kQuadVerts] = {{uv.u0, uv.v0}, {uv.u1, uv.v0}, {uv.u1, uv.v1}, {uv.u0, uv.v1}};
  for (int i = 0; i < kQuadVerts; ++i) verts_.push_back({p[i], col, t[i]});
  for (int i : kQuadOrder) indices_.push_back(base + i);
}

void renderer::flush() {
  if (!verts_.empty())
    SDL_RenderGeometry(r_, batch_tex_, verts_.data(), static_cast<int>(verts_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
  verts_.clear();
  indices_.clear();
}

}  // namespace plat
