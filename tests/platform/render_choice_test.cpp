// The window goes straight to software drawing where no GPU can be there or the player asks.
#include "platform/sdl/render_choice.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using plat::render_path;

// A null driver means none was named, and only then does the render node decide between probing
// and software. A named driver wins even without a node, as "opengl" shows. "software" matches in
// any letter case but only as a whole, so "softwarex" counts as another driver.
TEST(render_choice, follows_the_named_driver_then_the_render_node) {
  struct row {
    const char* driver;
    bool node;
    render_path path;
  };
  const row rows[] = {
      {nullptr, true, render_path::probe},      {nullptr, false, render_path::software},
      {"", false, render_path::software},       {"software", true, render_path::software},
      {"SoftWare", true, render_path::software}, {"opengl", false, render_path::named},
      {"opengles2", true, render_path::named},   {"softwarex", true, render_path::named},
  };
  for (const row& r : rows)
    EXPECT_EQ(plat::choose_render_path(r.driver, r.node), r.path) << (r.driver ? r.driver : "(unset)") << " " << r.node;
}

#if defined(__linux__) && !defined(__ANDROID__)
TEST(render_choice, a_render_node_is_a_renderD_device) {
  const fs::path dir = fs::temp_directory_path() / "kelvane_test_render_node";
  struct row {
    std::vector<std::string> devices;  // empty names: the folder itself is missing
    bool node;
  };
  // A card0 entry alone is not enough, and the number after renderD does not matter: 129 without
  // 128 still counts.
  const row rows[] = {{{}, false}, {{"card0"}, false}, {{"card0", "renderD128"}, true}, {{"renderD129"}, true}};
  for (const row& r : rows) {
    // Starting afresh keeps one row's files from answering for the next.
    fs::remove_all(dir);
    if (!r.devices.empty()) fs::create_directories(dir);
    // Ordinary one-byte files stand in for devices, so the test needs no GPU and the answer must
    // come from the names.
    for (const std::string& d : r.devices) std::ofstream(dir / d).put('\0');
    EXPECT_EQ(plat::has_render_node(dir), r.node) << (r.devices.empty() ? "(no folder)" : r.devices.back());
  }
  fs::remove_all(dir);
}
#endif

}  // namespace
