#pragma once
// What every menu picture is made of: lettering from the game's glyph patterns, the bevelled
// button plate with its four frames (0 at rest, 1 pressed, 2 and 3 the rim's glow pulsing), the
// round icon button and the framed panel. Shared by the menu art files and any later menu.
#include <string_view>

#include "art/canvas.hpp"
#include "art/palette.hpp"

namespace art::menu_kit {

inline constexpr int button_frames = 4;
inline constexpr int pressed_frame = 1;

inline constexpr rgba dark = hex(0x0a0c18);
inline constexpr rgba cyan = hex(0x3ee8ff);
inline constexpr rgba steel = hex(0x3b6fb0);
inline constexpr rgba amber = hex(0xffa43a);
inline constexpr rgba green = hex(0x3fd67a);
inline constexpr rgba red = hex(0xe8485a);
inline constexpr rgba violet = hex(0x8a63e8);
inline constexpr rgba white = hex(0xf4f8ff);

// Width in pixels of a text in glyph patterns, `scale` pixels per pattern pixel.
int text_width(std::string_view text, int scale);
// Lettering centred on cx with its capitals' top at `top`, shaded from `top_colour` down to
// `bottom_colour`, with the dark outline.
void letter(canvas& c, std::string_view text, int cx, int top, int scale, rgba top_colour, rgba bottom_colour);

// How much the rim glows in a frame: the pulse of frames 2 and 3, the pressed frame brightest.
double frame_glow(int frame);

// A w×h plate filling the canvas: a rim of `colour` round a dark glassy face, lit from the top
// left; the label centred on it, a pixel lower when pressed.
void plate(canvas& c, int frame, rgba colour, std::string_view label, int label_scale = 2);
// A round button filling the canvas, rim of `colour`; the caller lays its icon over it.
void disc(canvas& c, int frame, rgba colour);
// A framed panel: a thin bright frame of `colour` round a deep translucent face.
void panel(canvas& c, int x, int y, int w, int h, rgba colour, std::uint8_t face_alpha = 220);

}  // namespace art::menu_kit
