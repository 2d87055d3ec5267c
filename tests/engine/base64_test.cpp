#include "engine/base64.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace eng {
namespace {

TEST(Base64, Rfc4648Vectors) {
  const std::pair<const char*, const char*> vectors[] = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"1000", "MTAwMA=="},
  };
  for (const auto& [plain, coded] : vectors) {
    EXPECT_EQ(base64_encode(plain), coded);
    EXPECT_EQ(base64_decode(coded), std::optional<std::string>(plain));
  }
}

TEST(Base64, EveryByteValueRoundTrips) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  for (std::size_t n = 0; n <= all.size(); n += 37) {
    const std::string part = all.substr(all.size() - n);  // also covers the top bytes and both paddings
    EXPECT_EQ(base64_decode(base64_encode(part)), part) << n;
  }
  EXPECT_EQ(base64_encode("\xfb\xff"), "+/8=");
}

TEST(Base64, RejectsAnythingButCanonicalText) {
  const std::string invalid[] = {
      "Zg",        // no padding
      "Zg=",       // short padding
      "Zm8==",     // length not a multiple of four
      "Z===",      // a lone character is not a byte
      "====",      "Zg==Zg==",  // padding before the end
      "Zm=v",      // padding inside a group
      "Zh==",      // unused bits set: only "Zg==" decodes to "f"
      "Zm9=",      // the same with one padding character
      "Zm9v\n",    "Zm 9v",  " Zm9v", "Zm9-", "Zm9_",  // URL-safe alphabet is a different code
      "500",       "0",      "1",      "-396",
      std::string("Zm\0v", 4), "Zm\xc3\xa9",
  };
  for (const std::string& s : invalid) EXPECT_EQ(base64_decode(s), std::nullopt) << s;
}

}  // namespace
}  // namespace eng
