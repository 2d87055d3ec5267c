#include <cstdio>
#include <exception>

#include "app/options.hpp"
#include "app/runner.hpp"

int main(int argc, char** argv) {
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
