/*
 * Picks the drawing path from the driver name and whether a render node exists; a name given by
 * the player outranks the node.
 */
#include "platform/sdl/render_choice.hpp"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <system_error>

namespace plat {
namespace {

constexpr std::string_view kRenderNodePrefix = "renderD";
constexpr std::string_view kSoftwareDriver = "software";

bool same_name(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

bool has_render_node([[maybe_unused]] const std::filesystem::path& dri) {
#if defined(__linux__) && !defined(__ANDROID__)
  // With the error code, a missing or unreadable folder ends the loop and answers false instead of
  // throwing.
  std::error_code ec;
  for (std::filesystem::directory_iterator it(dri, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().filename().string().starts_with(kRenderNodePrefix)) return true;
  return false;
#else
  return true;
#endif
}

render_path choose_render_path(const char* driver, bool render_node) {
  // An empty name counts as unset. "Software" matches whatever its case; "opengl" gives named.
  if (driver && *driver) return same_name(driver, kSoftwareDriver) ? render_path::software : render_path::named;
  return render_node ? render_path::probe : render_path::software;
}

}  // namespace plat
