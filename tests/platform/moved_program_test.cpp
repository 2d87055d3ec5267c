// The program carries its area layouts: copied alone into an empty folder, far from the source
// tree, it still starts an area; a folder of layouts named in KELVANE_ASSETS is read instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

int count(const std::string& text, const std::string& what) {
  int n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

TEST(moved_program, starts_an_area_from_its_built_in_layouts_or_from_the_folder_named) {
  const fs::path dir = fs::temp_directory_path() / "kelvane_test_moved_program";
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::copy_file(KELVANE_PROGRAM, dir / "kelvane");
  struct row {
    std::string env;  // prefix of the command
    int status;
    std::string error;  // what stderr names on failure
  };
  const std::string missing = (dir / "no_assets").string();
  const row rows[] = {
      {"env -u KELVANE_ASSETS", 0, ""},
      {"env KELVANE_ASSETS=" + missing, 1, missing + "/levels/Elita_screen00.tmj"},
  };
  // The source's own layout of the area, to count what the started area holds.
  const std::string layout = slurp(fs::path(KELVANE_ASSET_DIR) / "levels" / "Elita_screen00.tmj");
  const int blocks = count(layout, "\"type\": \"Block\"");
  ASSERT_GT(blocks, 0);
  for (const row& r : rows) {
    fs::remove(dir / "dump.json");
    const std::string cmd = "cd '" + dir.string() + "' && " + r.env +
                            " ./kelvane --headless --frames 3 --start Elita_screen00 --save-dir save --dump 2:dump.json"
                            " 2>err.txt";
    const int rc = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(rc)) << cmd;
    EXPECT_EQ(WEXITSTATUS(rc), r.status) << cmd << "\n" << slurp(dir / "err.txt");
    if (r.status == 0) {
      const std::string dump = slurp(dir / "dump.json");
      EXPECT_EQ(count(dump, "\"type\": \"Block\""), blocks) << "the area's walls, as its layout places them";
    } else {
      EXPECT_NE(slurp(dir / "err.txt").find(r.error), std::string::npos) << slurp(dir / "err.txt");
    }
  }
  fs::remove_all(dir);
}

}  // namespace
