/*
 * Checks that control bytes and backslashes come out as visible escapes and that long text is cut
 * and marked with dots.
 */
#include "engine/printable.hpp"

#include <gtest/gtest.h>

#include <string>

namespace eng {
namespace {

TEST(Printable, EscapesControlBytesAndCutsLongTextWhole) {
  struct row {
    std::string text;
    std::size_t max;
    std::string shown;
  };
  // With max 3 the cut would split the two-byte character, so only "ab" stays.
  const row rows[] = {
      {"plain.ini", 40, "plain.ini"},
      {"a\nb\r\tc\\d", 40, "a\\nb\\r\\tc\\\\d"},
      {std::string("\x1b[2J\x7f\0", 6), 40, "\\x1B[2J\\x7F\\x00"},
      {std::string(50, 'x'), 40, std::string(40, 'x') + "..."},
      {"ab\xC3\xA9", 3, "ab..."},  // never half of a UTF-8 character
      {"caf\xC3\xA9 au lait", 40, "caf\xC3\xA9 au lait"},
  };
  for (const row& r : rows) EXPECT_EQ(printable(r.text, r.max), r.shown) << r.text;
}

}  // namespace
}  // namespace eng
