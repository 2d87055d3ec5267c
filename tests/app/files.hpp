#pragma once
// Files of a harness run: a clean folder per test, and whole files read back.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace app::test_files {

inline std::string slurp(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// An empty folder of its own under the temporary directory. CTest runs tests in parallel, so the
// name must be unique across every test program.
inline std::filesystem::path fresh_dir(const std::string& name) {
  // The process id keeps apart two checkouts whose tests run at the same time.
  const std::filesystem::path d =
      std::filesystem::temp_directory_path() / ("kelvane_test_" + std::to_string(::getpid()) + "_" + name);
  std::filesystem::remove_all(d);
  std::filesystem::create_directories(d);
  return d;
}

}  // namespace app::test_files
