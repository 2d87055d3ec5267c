#pragma once
// Which way the window draws, decided before any renderer is made. Making a GL renderer only to
// learn that GL is a software rasteriser leaves Mesa's whole GL stack loaded (about a hundred
// megabytes more than the game needs); where no GPU can be there at all, or the player asks for
// software, the window goes straight to SDL's software renderer instead.
#include <filesystem>

namespace plat {

enum class render_path {
  software,  // SDL's software renderer, the window's surface sent to the display as it is
  named,     // the renderer the player names in SDL_RENDER_DRIVER, kept whatever it turns out to be
  probe,     // accelerated, unless its GL turns out to be a software rasteriser
};

// Whether the folder of DRI devices holds a render node (renderD*): without one no GPU driver
// is there. Only Linux keeps its GPUs there, so elsewhere the answer is always yes.
bool has_render_node(const std::filesystem::path& dri = "/dev/dri");

// `driver` is SDL_RENDER_DRIVER as SDL reads it (null when unset).
render_path choose_render_path(const char* driver, bool render_node);

}  // namespace plat
