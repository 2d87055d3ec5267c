#pragma once
// Outside text made safe to quote in a one-line message: control bytes are escaped, so a file
// name or a bad value cannot break the line or drive the terminal, and a long text is cut.
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

// A bad token is quoted this far; enough to recognise it.
inline constexpr std::size_t kQuotedToken = 40;
// A file name is quoted this far; real paths fit.
inline constexpr std::size_t kQuotedPath = 300;

// At most `max` bytes of `text` (never cutting a UTF-8 sequence), then "..." if it was longer;
// bytes below 0x20 and 0x7F as \n, \r, \t or \xHH, and a backslash doubled.
std::string printable(std::string_view text, std::size_t max = kQuotedToken);

}  // namespace eng
