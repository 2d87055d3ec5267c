// libFuzzer target for the two readers that see the save file: whatever the bytes, the INI reader
// writes back exactly what it read and the Base64 decoder accepts only what the encoder makes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/base64.hpp"
#include "engine/ini.hpp"

namespace {

void require(bool ok) {
  if (!ok) std::abort();
}

void check_ini(std::string_view text) {
  eng::ini_document doc = eng::ini_document::parse(text);
  require(doc.write() == text);
  // A key set on any document reads back, and so does every key it already held.
  const std::optional<std::string> before = doc.get("score", "money");
  require(doc.set("fuzz", "key", "MTAwMA=="));
  const eng::ini_document again = eng::ini_document::parse(doc.write());
  require(again.get("fuzz", "key") == "MTAwMA==");
  require(again.get("score", "money") == before);
  require(again.write() == doc.write());
}

void check_base64(std::string_view bytes) {
  if (const std::optional<std::string> decoded = eng::base64_decode(bytes)) {
    require(eng::base64_encode(*decoded) == bytes);
  }
  require(eng::base64_decode(eng::base64_encode(bytes)) == std::string(bytes));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  check_ini(input);
  check_base64(input);
  return 0;
}
