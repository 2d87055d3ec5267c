// The menu buttons: labelled plates (START, BACK, the main menu's buttons), round icon buttons
// (leaderboards, arrows), the option toggles with their lamps, and the community links. Every
// animated button has the kit's four frames: at rest, pressed, and two of a glowing rim.
#include <array>
#include <cmath>
#include <string_view>

#include "art/menu_kit.hpp"
#include "art/registry.hpp"

namespace art {
namespace {

using namespace menu_kit;

// One labelled button: its registered name, its text, its size in pixels, the scale of the
// lettering and the colour of the plate.
struct plate_row {
  std::string_view name, label;
  int w, h, scale;
  rgba colour;
};
constexpr std::array kPlates{
    plate_row{.name = "sp_menu_start", .label = "START", .w = 150, .h = 44, .scale = 3, .colour = amber},
    plate_row{.name = "sp_menu_back", .label = "BACK", .w = 84, .h = 28, .scale = 2, .colour = steel},
    plate_row{.name = "sp_menu_scores", .label = "SCORES", .w = 124, .h = 34, .scale = 2, .colour = cyan},
    plate_row{.name = "sp_menu_options", .label = "OPTIONS", .w = 124, .h = 34, .scale = 2, .colour = cyan},
    plate_row{.name = "sp_menu_community", .label = "COMMUNITY", .w = 124, .h = 34, .scale = 2, .colour = cyan},
    plate_row{.name = "sp_menu_credits", .label = "CREDITS", .w = 100, .h = 28, .scale = 2, .colour = violet},
    plate_row{.name = "sp_tut_back", .label = "BACK", .w = 84, .h = 28, .scale = 2, .colour = steel},
    plate_row{.name = "sp_go_tutorial", .label = "TUTORIAL", .w = 110, .h = 28, .scale = 2, .colour = green},
};

// The row number is a template argument because a paint function receives only the canvas and the
// frame.
template <std::size_t I>
void paint_plate(canvas& c, int frame) {
  plate(c, frame, kPlates[I].colour, kPlates[I].label, kPlates[I].scale);
}

// Icons are white shapes on their own layer, outlined, then laid on the button.
void lay(canvas& button, canvas& icon, int frame) {
  // Changes the icon itself, so it must be finished before it comes here. Light goes on before the
  // outline, which would otherwise be the shape's edge.
  icon.light_edges(white, hex(0x9fb2d0));
  icon.outline(dark);
  // The icon drops one pixel in the pressed frame, so it gives way under the finger.
  button.blit(icon, 0, frame == pressed_frame ? 1 : 0);
}

// A trophy: the leaderboards.
void paint_gcenter(canvas& c, int frame) {
  disc(c, frame, green);
  // The layer is as large as the button, so both share coordinates and lay can place it at column
  // 0.
  canvas icon(c.w(), c.h());
  const int cx = c.w() / 2;
  // From the top: the bowl, its rounded bottom, two handles, the stem and the foot. The rows are
  // fixed numbers that suit the 40 pixel button, so another size needs them moved.
  icon.fill_rect(cx - 7, 11, 14, 9, white);
  icon.fill_ellipse(cx, 19, 7, 5, white);
  icon.rect(cx - 11, 12, 5, 6, white);
  icon.rect(cx + 6, 12, 5, 6, white);
  icon.fill_rect(cx - 2, 24, 4, 4, white);
  icon.fill_rect(cx - 6, 28, 12, 3, white);
  lay(c, icon, frame);
}

// The phone's own game service: a gamepad.
void paint_gcenter_android(canvas& c, int frame) {
  disc(c, frame, green);
  canvas icon(c.w(), c.h());
  const int cx = c.w() / 2, cy = c.h() / 2;
  icon.fill_ellipse(cx - 7, cy + 1, 6, 6, white);
  icon.fill_ellipse(cx + 7, cy + 1, 6, 6, white);
  icon.fill_rect(cx - 8, cy - 5, 16, 9, white);
  // Replacing rather than blending lets transparent paint erase what is there, so the next four
  // calls cut holes through which the disc shows.
  icon.set_ink(ink::replace);
  // This bar and the next form a cross centred on (cx - 8, cy - 1).
  icon.fill_rect(cx - 10, cy - 1, 5, 1, transparent);
  icon.fill_rect(cx - 8, cy - 3, 1, 5, transparent);
  icon.fill_circle(cx + 7, cy - 1, 1, transparent);
  icon.fill_circle(cx + 10, cy + 2, 1, transparent);
  lay(c, icon, frame);
}

// Dir is 1 for right and -1 for left; it multiplies the horizontal offsets, so one drawing serves
// both. On a 36 pixel button the tip lies at x = 27 for 1 and at x = 9 for -1.
template <int Dir>
void paint_arrow(canvas& c, int frame) {
  disc(c, frame, steel);
  canvas icon(c.w(), c.h());
  const double cx = c.w() / 2.0, cy = c.h() / 2.0, d = Dir;
  const std::array<vec2, 3> head{vec2{cx + 9 * d, cy}, vec2{cx - 1 * d, cy - 9}, vec2{cx - 1 * d, cy + 9}};
  // The shaft runs on to cx, one pixel past the base of the head, so no seam shows between them.
  const std::array<vec2, 4> shaft{vec2{cx - 9 * d, cy - 3}, vec2{cx, cy - 3}, vec2{cx, cy + 3}, vec2{cx - 9 * d, cy + 3}};
  icon.fill_polygon(head, white);
  icon.fill_polygon(shaft, white);
  lay(c, icon, frame);
}

// Option toggles: frame 0 the setting off, 1 on. Off dims the rim and crosses the icon out,
// except for the two layout toggles, whose frames are two choices rather than on and off.
constexpr rgba kOff = hex(0x5a6478);

// Two note heads, each with a stem on its right side, joined by a slanted beam.
void note_icon(canvas& icon) {
  const int cx = icon.w() / 2, cy = icon.h() / 2;
  icon.fill_ellipse(cx - 8, cy + 9, 5, 4, white);
  icon.fill_ellipse(cx + 8, cy + 6, 5, 4, white);
  icon.fill_rect(cx - 4, cy - 12, 3, 21, white);
  icon.fill_rect(cx + 12, cy - 15, 3, 21, white);
  // Reaches from the left side of the first stem to the right side of the second and covers both
  // their tops.
  const std::array<vec2, 4> beam{vec2{cx - 4.0, cy - 12.0}, vec2{cx + 15.0, cy - 16.0}, vec2{cx + 15.0, cy - 10.0},
                                 vec2{cx - 4.0, cy - 6.0}};
  icon.fill_polygon(beam, white);
}

void speaker_icon(canvas& icon) {
  // Moved 5 pixels left of the middle to make room for the sound waves.
  const int cx = icon.w() / 2 - 5, cy = icon.h() / 2;
  icon.fill_rect(cx - 10, cy - 5, 7, 10, white);
  const std::array<vec2, 4> cone{vec2{cx - 3.0, cy - 5.0}, vec2{cx + 7.0, cy - 14.0}, vec2{cx + 7.0, cy + 14.0},
                                 vec2{cx - 3.0, cy + 5.0}};
  icon.fill_polygon(cone, white);
  // Two arcs of radius 6 and 11, from -45 to 45 degrees. At radius 11 a step of 3 degrees moves
  // about 0.6 pixels, so the 2 by 2 dots run together into a line.
  for (int r : {6, 11}) {
    for (int a = -45; a <= 45; a += 3) {
      const double t = a * 3.14159265 / 180;
      icon.fill_rect(cx + 10 + static_cast<int>(r * std::cos(t)), cy + static_cast<int>(r * std::sin(t)), 2, 2, white);
    }
  }
}

// Three lines side by side make one thick stroke from the upper left to the lower right; on a 64
// pixel toggle the middle one goes from (14, 14) to (49, 49).
void cross_out(canvas& icon) {
  const int w = icon.w(), h = icon.h();
  for (int k = -1; k <= 1; ++k) icon.line(14 + k, 14, w - 15 + k, h - 15, hex(0xff4a5a));
}

template <bool Music>
void paint_sound_toggle(canvas& c, int frame) {
  // The kit's frame is held at 0, here and in lay, because frame means the setting and not a
  // press.
  disc(c, 0, frame ? (Music ? amber : green) : kOff);
  canvas icon(c.w(), c.h());
  if (Music)
    note_icon(icon);
  else
    speaker_icon(icon);
  lay(c, icon, 0);
  // Drawn on the button after the icon is laid, so the stroke keeps its plain red without edge
  // light or outline.
  if (!frame) cross_out(c);
}

// Frame 1: the moving controls on the left, the action buttons on the right; frame 0 mirrored.
void paint_hand(canvas& c, int frame) {
  disc(c, 0, violet);
  canvas icon(c.w(), c.h());
  const int cx = c.w() / 2, cy = c.h() / 2;
  icon.rect(cx - 20, cy - 12, 40, 24, white);
  // The two halves trade places with the frame. On a 64 pixel toggle, frame 1 puts the arrows
  // round column 20 and the buttons round 44, and frame 0 swaps them.
  const int pad = frame ? cx - 12 : cx + 12, act = frame ? cx + 12 : cx - 12;
  // Written as 7.0 and even cy + 0.0 because a braced vec2 does not accept a run-time int for a
  // floating-point coordinate.
  const std::array<vec2, 3> l{vec2{pad - 7.0, cy + 0.0}, vec2{pad - 2.0, cy - 5.0}, vec2{pad - 2.0, cy + 5.0}};
  const std::array<vec2, 3> r{vec2{pad + 7.0, cy + 0.0}, vec2{pad + 2.0, cy - 5.0}, vec2{pad + 2.0, cy + 5.0}};
  icon.fill_polygon(l, white);
  icon.fill_polygon(r, white);
  icon.fill_circle(act - 3, cy + 3, 3, amber);
  icon.fill_circle(act + 4, cy - 3, 3, green);
  lay(c, icon, 0);
}

// Frame 1: the arrow buttons; frame 0: the floating joystick.
void paint_joy(canvas& c, int frame) {
  disc(c, 0, steel);
  canvas icon(c.w(), c.h());
  const int cx = c.w() / 2, cy = c.h() / 2;
  if (frame) {
    icon.fill_rect(cx - 4, cy - 14, 8, 28, white);
    icon.fill_rect(cx - 14, cy - 4, 28, 8, white);
  } else {
    // Two circles one pixel apart give the ring its thickness.
    icon.circle(cx, cy, 14, white);
    icon.circle(cx, cy, 13, white);
    // The knob sits 5 pixels off centre with a radius of 7, so it reaches 12 pixels out and stays
    // inside the ring.
    icon.fill_circle(cx + 4, cy - 3, 7, white);
  }
  lay(c, icon, 0);
}

// Frame 0 means on here, the reverse of the music and sound toggles.
void paint_onoff(canvas& c, int frame) {
  const bool on = frame == 0;
  const rgba lamp = on ? green : red;
  // Frame 2 of the kit is one of the two with a glowing rim, so the lamp looks lit in both states
  // and only its colour and word change.
  plate(c, 2, lamp, on ? "ON" : "OFF", 1);
}

struct link_art {
  std::string_view name, label;
  rgba colour;
  int mark;  // 0 a person, 1 a page, 2 speech bubbles
};
constexpr std::array kLinkArt{
    link_art{.name = "sp_comm", .label = "PALLWICK", .colour = steel, .mark = 0},
    link_art{.name = "sp_menu_fb", .label = "KELVANE", .colour = cyan, .mark = 1},
    link_art{.name = "sp_forum", .label = "FORUM", .colour = amber, .mark = 2},
};
constexpr int kLinkW = 104, kLinkH = 64;

template <std::size_t I>
void paint_link(canvas& c, int frame) {
  const link_art& a = kLinkArt[I];
  plate(c, frame, a.colour, "", 1);
  canvas icon(c.w(), c.h());
  // A fixed row in the upper part of the plate. The tallest icon ends near row 39, clear of the
  // label at row 46.
  const int cx = c.w() / 2, cy = 22;
  switch (a.mark) {
    case 0:
      icon.fill_circle(cx, cy - 4, 6, white);
      icon.fill_ellipse(cx, cy + 10, 11, 7, white);
      break;
    case 1:
      icon.fill_rect(cx - 9, cy - 12, 18, 24, white);
      // Switches to erasing, as in the gamepad, to cut four lines of text out of the page at rows
      // 14, 19, 24 and 29.
      icon.set_ink(ink::replace);
      for (int k = 0; k < 4; ++k) icon.fill_rect(cx - 6, cy - 8 + k * 5, 12, 2, transparent);
      break;
    default:
      icon.fill_ellipse(cx - 5, cy - 3, 10, 7, white);
      icon.fill_ellipse(cx + 7, cy + 6, 8, 6, white);
      break;
  }
  lay(c, icon, frame);
  // The label is written here rather than by plate, so that it can sit below the icon.
  letter(c, a.label, cx, c.h() - 18, 1, white, mix(white, a.colour, 0.5));
}

}  // namespace

void add_menu_button_art(registry& r) {
  constexpr paint_fn plates[] = {paint_plate<0>, paint_plate<1>, paint_plate<2>, paint_plate<3>,
                                 paint_plate<4>, paint_plate<5>, paint_plate<6>, paint_plate<7>};
  // Catches a row added to only one of the two lists. It compares the counts alone, so the order
  // still has to be kept by hand.
  static_assert(std::size(plates) == kPlates.size());
  for (std::size_t i = 0; i < kPlates.size(); ++i) {
    const plate_row& p = kPlates[i];
    r.picture({.name = p.name, .w = p.w, .h = p.h, .ox = p.w / 2.0, .oy = p.h / 2.0, .frames = button_frames,
               .paint = plates[i]});
  }
  // Sides of the square buttons in pixels; each origin below is half of them, so a button is
  // placed by its middle.
  constexpr int round = 40, arrow = 36, toggle = 64;
  r.picture({.name = "sp_gcenter", .w = round, .h = round, .ox = round / 2.0, .oy = round / 2.0,
             .frames = button_frames, .paint = paint_gcenter});
  r.picture({.name = "sp_gcenter_android", .w = round, .h = round, .ox = round / 2.0, .oy = round / 2.0,
             .frames = button_frames, .paint = paint_gcenter_android});
  // Both names get the same picture, so a change to the arrow shows under each of them.
  for (std::string_view name : {"sp_arrow_left", "sp_tut_left"})
    r.picture({.name = name, .w = arrow, .h = arrow, .ox = arrow / 2.0, .oy = arrow / 2.0, .frames = button_frames,
               .paint = paint_arrow<-1>});
  for (std::string_view name : {"sp_arrow_right", "sp_tut_right"})
    r.picture({.name = name, .w = arrow, .h = arrow, .ox = arrow / 2.0, .oy = arrow / 2.0, .frames = button_frames,
               .paint = paint_arrow<1>});
  // Toggles have two frames, one for each setting, instead of the kit's button_frames.
  const auto add_toggle = [&](std::string_view name, paint_fn paint) {
    r.picture({.name = name, .w = toggle, .h = toggle, .ox = toggle / 2.0, .oy = toggle / 2.0, .frames = 2,
               .paint = paint});
  };
  add_toggle("sp_opt_music", paint_sound_toggle<true>);
  add_toggle("sp_opt_sound", paint_sound_toggle<false>);
  add_toggle("sp_opt_hand", paint_hand);
  add_toggle("sp_opt_joy", paint_joy);
  r.picture({.name = "sp_onoff", .w = 40, .h = 16, .ox = 20, .oy = 8, .frames = 2, .paint = paint_onoff});
  constexpr paint_fn links[] = {paint_link<0>, paint_link<1>, paint_link<2>};
  // The same check of counts as for the plates.
  static_assert(std::size(links) == kLinkArt.size());
  for (std::size_t i = 0; i < kLinkArt.size(); ++i)
    r.picture({.name = kLinkArt[i].name, .w = kLinkW, .h = kLinkH, .ox = kLinkW / 2.0, .oy = kLinkH / 2.0,
               .frames = button_frames, .paint = links[i]});
}

}  // namespace art
