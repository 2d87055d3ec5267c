/*
 * Finds where the text must end, then escapes it byte by byte; the limit counts input bytes, so
 * escapes can make the result longer.
 */
#include "engine/printable.hpp"

#include <cstdio>

namespace eng {
namespace {

constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7F;

bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

std::string printable(std::string_view text, std::size_t max) {
  std::size_t end = text.size();
  if (end > max) {
    // Backs up to a sequence's first byte: "a" plus a two-byte character, cut at 2, ends at 1 and
    // gives "a...".
    end = max;
    while (end > 0 && continuation(static_cast<unsigned char>(text[end]))) --end;
  }
  std::string out;
  out.reserve(end + 3);
  for (std::size_t i = 0; i < end; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    switch (c) {
      case '\n': out += "\\n"; continue;
      case '\r': out += "\\r"; continue;
      case '\t': out += "\\t"; continue;
      case '\\': out += "\\\\"; continue;
      default: break;
    }
    if (c < kFirstPrintable || c == kDelete) {
      // Backslash, "x", two digits and the terminator.
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  if (end < text.size()) out += "...";
  return out;
}

}  // namespace eng
