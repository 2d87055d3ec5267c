// The renderer puts each picture where the camera maps it, mirrored and turned about its
// origin, and nothing of the game into the letterbox margins, whether the room is drawn at its
// own size off-screen and scaled up or straight onto the device.
#include "platform/renderer.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <tuple>

#include "platform/headless/headless_platform.hpp"
#include "tiny_art.hpp"

namespace plat {
void PrintTo(room_pixels p, std::ostream* o) { *o << (p == room_pixels::design ? "design" : "device"); }
}  // namespace plat

namespace {

using plat::room_pixels;
using plat_test::tiny_art;

struct colour {
  int r, g, b;
  friend bool operator==(const colour&, const colour&) = default;
};
std::ostream& operator<<(std::ostream& o, const colour& c) { return o << "rgb(" << c.r << "," << c.g << "," << c.b << ")"; }

constexpr colour kRed{255, 0, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255}, kGreen{0, 255, 0};
constexpr colour kMargin{plat::renderer::margin_colour.r, plat::renderer::margin_colour.g, plat::renderer::margin_colour.b};

constexpr room_pixels kBothPaths[] = {room_pixels::design, room_pixels::device};
std::string path_name(room_pixels p) { return p == room_pixels::design ? "design" : "device"; }

colour pixel(SDL_Surface* s, int x, int y) {
  const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
  Uint8 r = 0, g = 0, b = 0;
  SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[x], s->format, &r, &g, &b);
  return {r, g, b};
}

// The device pixel under a play-area point.
colour room_pixel(SDL_Surface* s, const eng::camera& cam, double px, double py) {
  return pixel(s, static_cast<int>(std::floor(cam.to_device_x(px))), static_cast<int>(std::floor(cam.to_device_y(py))));
}

plat::renderer_setup setup_for(room_pixels room) {
  plat::renderer_setup s;
  s.room = room;
  return s;
}

// A software canvas of the device size, drawn by a renderer that takes the room one way or the other.
class canvas {
 public:
  canvas(int w, int h, const art::registry& art, room_pixels room)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
        sdl_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr),
        renderer_(std::make_unique<plat::renderer>(sdl_, art, setup_for(room))) {}
  ~canvas() {
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  canvas(const canvas&) = delete;
  canvas& operator=(const canvas&) = delete;

  SDL_Surface* render(const eng::draw_list& list, const eng::camera& cam) {
    if (!sdl_) return nullptr;
    renderer_->draw(list, cam);
    SDL_RenderFlush(sdl_);
    return surface_;
  }
  void lose_device() { renderer_->invalidate(); }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* sdl_;
  std::unique_ptr<plat::renderer> renderer_;
};

eng::draw_cmd sprite_at(eng::sprite_id s, float x, float y, eng::layer lay = eng::layer::room) {
  eng::draw_cmd c;
  c.kind = eng::draw_kind::sprite;
  c.lay = lay;
  c.sprite = s;
  c.x = x;
  c.y = y;
  return c;
}

eng::draw_cmd rect_of(float x1, float y1, float x2, float y2, eng::rgb tint, eng::layer lay) {
  eng::draw_cmd c;
  c.kind = eng::draw_kind::rect;
  c.lay = lay;
  c.x = x1, c.y = y1, c.x2 = x2, c.y2 = y2;
  c.tint = tint;
  return c;
}

eng::draw_cmd tiled_over(eng::sprite_id s, float l, float t, float r, float b) {
  eng::draw_cmd c;
  c.kind = eng::draw_kind::tiled;
  c.sprite = s;
  c.clip_l = l, c.clip_t = t, c.clip_r = r, c.clip_b = b;
  return c;
}

// A 200 × 120 device showing a 50 × 25 view at four times, letterboxed 10 px top and bottom.
eng::camera scaled_view() {
  eng::camera cam;
  cam.x = 5, cam.y = 3, cam.w = 50, cam.h = 25;
  cam.port_x = 0, cam.port_y = 10, cam.port_w = 200, cam.port_h = 100;
  return cam;
}

class renderer_paths : public ::testing::TestWithParam<room_pixels> {};
INSTANTIATE_TEST_SUITE_P(paths, renderer_paths, ::testing::ValuesIn(kBothPaths),
                         [](const auto& info) { return path_name(info.param); });

struct probe {
  double dx, dy;  // play-area offset from the sprite's origin
  colour want;
};

struct sprite_case {
  const char* name;
  eng::sprite_id tiny_art::*picture;
  float xscale, yscale, angle;
  probe probes[4];
};

// The probe picture spans x −1..3 and y −1..1 about its origin: red for x < 1, blue beyond.
// The striped one spans x 0..4 and y 0..20 from its origin; its clear rows show what is below.
const sprite_case kSpriteCases[] = {
    {"plain", &tiny_art::probe, 1, 1, 0, {{-0.5, -0.5, kRed}, {2.5, 0.5, kBlue}, {3.5, 0, kMargin}, {-1.5, 0, kMargin}}},
    {"mirrored", &tiny_art::probe, -1, 1, 0, {{0.5, -0.5, kRed}, {-2.5, 0.5, kBlue}, {-3.5, 0, kMargin}, {1.5, 0, kMargin}}},
    {"doubled", &tiny_art::probe, 2, 2, 0, {{-1.5, -1.5, kRed}, {5.5, 1.5, kBlue}, {6.5, 0, kMargin}, {-2.5, 0, kMargin}}},
    // A quarter turn counter-clockwise: the blue end points up.
    {"turned", &tiny_art::probe, 1, 1, 90, {{-0.5, 0.5, kRed}, {0.5, -2.5, kBlue}, {2.5, 0.5, kMargin}, {0.5, -3.5, kMargin}}},
    {"striped", &tiny_art::striped, 1, 1, 0, {{0.5, 1.5, kRed}, {1.5, 3.5, kGreen}, {2.5, 16.5, kBlue}, {1.5, 10.5, kMargin}}},
    {"striped_mirrored",
     &tiny_art::striped,
     -1,
     1,
     0,
     {{-0.5, 1.5, kRed}, {-1.5, 4.5, kGreen}, {-3.5, 17.5, kBlue}, {-0.5, 16.5, kMargin}}},
    {"striped_upside_down",
     &tiny_art::striped,
     1,
     -1,
     0,
     {{3.5, -1.5, kRed}, {2.5, -4.5, kGreen}, {3.5, -16.5, kBlue}, {1.5, -16.5, kMargin}}},
    {"striped_doubled", &tiny_art::striped, 2, 2, 0, {{7.5, 3.5, kRed}, {2.5, 7.5, kGreen}, {5.5, 33.5, kBlue}, {1.5, 33.5, kMargin}}},
};

void PrintTo(const sprite_case& k, std::ostream* o) { *o << k.name; }

class sprite_placement : public ::testing::TestWithParam<std::tuple<sprite_case, room_pixels>> {};

// A 200 × 260 device showing a 50 × 60 view at four times, letterboxed 10 px top and bottom.
eng::camera tall_view() {
  eng::camera cam = scaled_view();
  cam.h = 60, cam.port_h = 240;
  return cam;
}

TEST_P(sprite_placement, lands_where_the_camera_maps_it) {
  const auto& [k, path] = GetParam();
  tiny_art art;
  canvas cv(200, 260, art.reg, path);
  const eng::camera cam = tall_view();
  eng::draw_list list;
  eng::draw_cmd c = sprite_at(art.*k.picture, 30, 24);
  c.xscale = k.xscale, c.yscale = k.yscale, c.angle = k.angle;
  list.push(c);
  SDL_Surface* s = cv.render(list, cam);
  ASSERT_NE(s, nullptr);
  for (const probe& p : k.probes)
    EXPECT_EQ(room_pixel(s, cam, 30 + p.dx, 24 + p.dy), p.want) << k.name << " at " << p.dx << "," << p.dy;
}

INSTANTIATE_TEST_SUITE_P(cases, sprite_placement, ::testing::Combine(::testing::ValuesIn(kSpriteCases), ::testing::ValuesIn(kBothPaths)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + path_name(std::get<1>(info.param));
                         });

TEST_P(renderer_paths, tint_and_alpha_modulate_the_picture) {
  tiny_art art;
  canvas cv(200, 120, art.reg, GetParam());
  const eng::camera cam = scaled_view();
  eng::draw_list list;
  eng::draw_cmd tinted = sprite_at(art.dot, 10, 10);
  tinted.tint = {0, 255, 0};
  list.push(tinted);
  eng::draw_cmd faint = sprite_at(art.dot, 20, 10);
  faint.alpha = 0.5f;
  list.push(faint);
  SDL_Surface* s = cv.render(list, cam);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(room_pixel(s, cam, 11, 11), kGreen);
  const colour half = room_pixel(s, cam, 21, 11);
  EXPECT_NEAR(half.r, 128, 2);
  EXPECT_EQ(half.r, half.b);
}

// Pictures reaching over the port's edge are cut there, on both layers.
TEST_P(renderer_paths, draws_nothing_in_the_margins) {
  tiny_art art;
  canvas cv(200, 120, art.reg, GetParam());
  const eng::camera cam = scaled_view();
  eng::draw_list list;
  list.push(sprite_at(art.dot, 20, 2));                       // rows 2..4 of the view: device 6..14
  list.push(sprite_at(art.dot, 100, 2, eng::layer::screen));  // device rows 2..4: the top margin
  list.push(sprite_at(art.dot, 120, 108, eng::layer::screen));
  SDL_Surface* s = cv.render(list, cam);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(pixel(s, 62, 9), kMargin);
  EXPECT_EQ(pixel(s, 62, 10), kWhite);
  EXPECT_EQ(pixel(s, 100, 3), kMargin);
  EXPECT_EQ(pixel(s, 120, 109), kWhite);
  EXPECT_EQ(pixel(s, 120, 110), kMargin);
}

// A screen-layer draw let into the margins shows there; the draws around it are still cut.
TEST_P(renderer_paths, a_draw_let_into_the_margins_shows_there) {
  tiny_art art;
  canvas cv(200, 120, art.reg, GetParam());
  const eng::camera cam = scaled_view();
  eng::draw_list list;
  eng::draw_cmd in_margin = sprite_at(art.dot, 100, 2, eng::layer::screen);  // device rows 2..4
  in_margin.margin = true;
  list.push(in_margin);
  list.push(sprite_at(art.dot, 140, 2, eng::layer::screen));
  SDL_Surface* s = cv.render(list, cam);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(pixel(s, 100, 3), kWhite);
  EXPECT_EQ(pixel(s, 140, 3), kMargin);
}

// 800 × 480 with the 576 × 320 area design: the scale is 800/576, the port 444 px high with
// margins of about 17.8 px above and below.
TEST_P(renderer_paths, letterboxed_port_keeps_the_margin_colour_outside) {
  tiny_art art;
  canvas cv(800, 480, art.reg, GetParam());
  eng::camera cam;
  cam.w = 576, cam.h = 320;
  const double scale = 800.0 / 576.0;
  cam.port_w = 800, cam.port_h = 320 * scale;
  cam.port_y = (480 - cam.port_h) / 2;
  eng::draw_list list;
  list.push(tiled_over(art.dot, -1000, -1000, 2000, 2000));  // a backdrop tiled far beyond the view
  list.push(rect_of(-50, -50, 850, 100, {0, 255, 0}, eng::layer::screen));  // a HUD strip over the top edge
  list.push_text(eng::draw_cmd{eng::draw_kind::text, eng::layer::screen}, "AAAA");
  SDL_Surface* s = cv.render(list, cam);
  ASSERT_NE(s, nullptr);
  // Rows the port only partly covers may go either way.
  const double margin_above = std::floor(cam.port_y), margin_below = std::ceil(cam.port_y + cam.port_h);
  const int top = static_cast<int>(std::ceil(cam.port_y)), bottom = static_cast<int>(std::floor(cam.port_y + cam.port_h));
  ASSERT_EQ(top, 18);
  int drawn_in_margin = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 800; ++x)
      if (y < margin_above || y >= margin_below) drawn_in_margin += !(pixel(s, x, y) == kMargin);
  EXPECT_EQ(drawn_in_margin, 0);
  EXPECT_EQ(pixel(s, 400, top), kGreen);
  EXPECT_EQ(pixel(s, 400, 99), kGreen);
  EXPECT_EQ(pixel(s, 400, 100), kWhite);
  EXPECT_EQ(pixel(s, 0, bottom - 1), kWhite);
  EXPECT_EQ(pixel(s, 799, bottom - 1), kWhite);
}

// Text: each line aligned on its own, "#" starts a new line one line height down, all scaled.
TEST_P(renderer_paths, text_breaks_lines_and_aligns) {
  tiny_art art;
  canvas cv(200, 120, art.reg, GetParam());
  eng::camera cam;
  cam.w = 200, cam.h = 120, cam.port_w = 200, cam.port_h = 120;
  eng::draw_list list;
  eng::draw_cmd t;
  t.kind = eng::draw_kind::text;
  t.lay = eng::layer::screen;
  t.font = art.font;
  t.x = 100, t.y = 50;
  t.xscale = t.yscale = 2;
  t.ha = eng::halign::center;
  list.push_text(t, "A#AA");
  SDL_Surface* s = cv.render(list, cam);
  ASSERT_NE(s, nullptr);
  // Line 1, 4 wide centred: its glyph covers x 96..101, y 50..59.
  EXPECT_EQ(pixel(s, 96, 50), kWhite);
  EXPECT_EQ(pixel(s, 101, 59), kWhite);
  EXPECT_EQ(pixel(s, 102, 55), kMargin);
  EXPECT_EQ(pixel(s, 95, 55), kMargin);
  EXPECT_EQ(pixel(s, 98, 61), kMargin);  // between the lines
  // Line 2, 8 wide centred: glyphs at x 92..97 and 100..105, from y 62.
  EXPECT_EQ(pixel(s, 92, 62), kWhite);
  EXPECT_EQ(pixel(s, 98, 65), kMargin);
  EXPECT_EQ(pixel(s, 105, 71), kWhite);
}

TEST_P(renderer_paths, rect_outline_and_line_are_one_layer_pixel_wide) {
  tiny_art art;
  canvas cv(200, 120, art.reg, GetParam());
  const eng::camera cam = scaled_view();  // one view pixel is 4 × 4 device pixels
  eng::draw_list list;
  eng::draw_cmd box = rect_of(10, 5, 20, 15, {255, 0, 0}, eng::layer::room);
  box.outline = true;
  list.push(box);
  eng::draw_cmd ln = rect_of(30, 10, 40, 10, {0, 0, 255}, eng::layer::room);
  ln.kind = eng::draw_kind::line;
  list.push(ln);
  SDL_Surface* s = cv.render(list, cam);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(room_pixel(s, cam, 15, 5.5), kRed);
  EXPECT_EQ(room_pixel(s, cam, 15, 6.5), kMargin);  // hollow
  EXPECT_EQ(room_pixel(s, cam, 19.5, 10), kRed);
  EXPECT_EQ(room_pixel(s, cam, 30.5, 10.5), kBlue);  // both end pixels included
  EXPECT_EQ(room_pixel(s, cam, 40.5, 10.5), kBlue);
  EXPECT_EQ(room_pixel(s, cam, 35, 11.5), kMargin);
}

// At a whole scale, with everything on whole room pixels, drawing the room off-screen and
// scaling it up makes exactly the picture that drawing it on the device does.
TEST(renderer, both_paths_agree_at_a_whole_scale) {
  tiny_art art;
  const eng::camera cam = scaled_view();
  eng::draw_list list;
  eng::draw_cmd back = tiled_over(art.dot, 0, 0, 100, 100);
  back.tint = {40, 60, 200};
  list.push(back);
  // (Not mirrored: SDL's software renderer rounds a flipped, stretched copy a pixel off here and
  // there on the device, where the off-screen room only ever stretches plain copies.)
  eng::draw_cmd doubled = sprite_at(art.probe, 20, 10);
  doubled.xscale = doubled.yscale = 2;
  list.push(doubled);
  eng::draw_cmd faint = sprite_at(art.striped, 40, 4);
  faint.alpha = 0.5f;
  list.push(faint);
  list.push(rect_of(8, 20, 30, 26, {250, 200, 0}, eng::layer::room));
  list.push(rect_of(150, 20, 190, 60, {255, 0, 0}, eng::layer::screen));
  eng::draw_cmd caption{eng::draw_kind::text, eng::layer::screen};
  caption.font = art.font;
  caption.x = 20, caption.y = 90;
  list.push_text(caption, "AA");
  canvas design(200, 120, art.reg, room_pixels::design), device(200, 120, art.reg, room_pixels::device);
  SDL_Surface* a = design.render(list, cam);
  SDL_Surface* b = device.render(list, cam);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  int differing = 0;
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 200; ++x) differing += !(pixel(a, x, y) == pixel(b, x, y));
  EXPECT_EQ(differing, 0);
}

// A software renderer lets the painted pages go once it holds its copy; should the textures
// still be lost, the art is painted again, not drawn from emptied pages.
TEST_P(renderer_paths, draws_the_art_again_after_its_textures_are_lost) {
  tiny_art art;
  canvas cv(200, 120, art.reg, GetParam());
  const eng::camera cam = scaled_view();
  for (const float x : {10.0f, 30.0f}) {
    eng::draw_list list;
    eng::draw_cmd dot = sprite_at(art.dot, x, 10);
    dot.tint = {255, 0, 0};
    list.push(dot);
    SDL_Surface* s = cv.render(list, cam);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(room_pixel(s, cam, x + 1, 11), kRed) << x;
    cv.lose_device();
  }
}

// Off-screen, the room sits on its own pixel grid: a picture a quarter of a room pixel off lands
// on the whole room pixel, where on the device it moves by one device pixel.
TEST(renderer, the_off_screen_room_snaps_to_whole_room_pixels) {
  tiny_art art;
  const eng::camera cam = scaled_view();
  eng::draw_list list;
  list.push(sprite_at(art.dot, 20.25f, 10));
  canvas design(200, 120, art.reg, room_pixels::design), device(200, 120, art.reg, room_pixels::device);
  SDL_Surface* a = design.render(list, cam);
  SDL_Surface* b = device.render(list, cam);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  const int left = static_cast<int>(cam.to_device_x(20));  // device column 60
  EXPECT_EQ(pixel(a, left, 40), kWhite);
  EXPECT_EQ(pixel(b, left, 40), kMargin);
  EXPECT_EQ(pixel(b, left + 1, 40), kWhite);
}

TEST(headless_platform, screenshot_writes_a_png) {
  tiny_art art;
  plat::headless_platform hp(64, 32, art.reg);
  eng::draw_list list;
  eng::camera cam;
  cam.w = 64, cam.h = 32, cam.port_w = 64, cam.port_h = 32;
  list.push(sprite_at(art.dot, 4, 4));
  const auto file = std::filesystem::path(::testing::TempDir()) / "kelvane_platform_shot.png";
  ASSERT_TRUE(hp.screenshot(list, cam, file));
  SDL_Surface* back = IMG_Load(file.c_str());
  ASSERT_NE(back, nullptr) << IMG_GetError();
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(back, SDL_PIXELFORMAT_ARGB8888, 0);
  ASSERT_NE(argb, nullptr);
  EXPECT_EQ(argb->w, 64);
  EXPECT_EQ(argb->h, 32);
  EXPECT_EQ(pixel(argb, 5, 5), kWhite);
  EXPECT_EQ(pixel(argb, 7, 5), kMargin);
  SDL_FreeSurface(argb);
  SDL_FreeSurface(back);
  std::filesystem::remove(file);
}

}  // namespace
