// libFuzzer target for the input-script reader: whatever the bytes, it either refuses the script
// with one "FILE:LINE: reason" error or gives events that each name a key or an event kind it has.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "app/input_script.hpp"

namespace {

void require(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    const app::input_script script = app::input_script::parse(text, "fuzz.txt");
    for (long frame = 0; frame < 64; ++frame)
      for (const eng::input_event& e : script.events_for(frame)) {
        require(static_cast<int>(e.k) >= 0 && static_cast<int>(e.k) < eng::kKeyCount);
        require(e.touch >= 0);
        require(std::isfinite(e.x) && std::isfinite(e.y));  // device pixels, never inf or nan
      }
  } catch (const std::runtime_error& e) {
    require(std::string(e.what()).rfind("fuzz.txt:", 0) == 0);
  }
  return 0;
}
