#pragma once
// Standard Base64 (the "+/" alphabet, "=" padding).
#include <optional>
#include <string>
#include <string_view>

namespace eng {

std::string base64_encode(std::string_view bytes);

// Only the exact output of an encoder is accepted: a length that is a multiple of four, padding
// only at the end, unused bits zero, no spaces or line breaks. Anything else is nullopt.
std::optional<std::string> base64_decode(std::string_view text);

}  // namespace eng
