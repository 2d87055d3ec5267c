#include <cstdio>
#include <exception>

#include "app/options.hpp"
#include "app/runner.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
// The big buffers (painted pages of art, a tune being rendered) live only during start-up. Each
// mapped on its own goes back to the system when freed; left to glibc's growing threshold, they
// come from the heap and its freed pages stay resident for the whole game.
constexpr int kOwnMappingBytes = 1 << 20;
}  // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
  const app::parse_result p = app::parse_options(argc, argv);
  if (!p.out.empty()) std::fputs(p.out.c_str(), stdout);
  if (!p.err.empty()) std::fprintf(stderr, "%s\n", p.err.c_str());
  if (!p.opts) return p.code;
  try {
    return app::run(*p.opts);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kelvane: %s\n", e.what());
    return 1;
  }
}
