#include "engine/ini.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace eng {
namespace {

TEST(Ini, WritesBackExactlyWhatItRead) {
  constexpr char kJunk[] = "\0\xff\r\r\n[\n]\n==\n[]\n";
  const std::string texts[] = {
      "",
      "[a]\nk=v\n",
      "\xEF\xBB\xBF[a]\r\nk = v\r\nlast=no newline",
      "; comment\n# other\n\n   \ngarbage line\n[broken\n=no key\n[ t ] ; note\n x = y = z \n",
      std::string(kJunk, sizeof kJunk - 1),
      "mixed\r\nendings\n\r\n",
      "[a]\rk=v\r\r\n\rlone\rends",
  };
  for (const std::string& t : texts) EXPECT_EQ(ini_document::parse(t).write(), t) << t;
}

TEST(Ini, ReadsKeysTolerantly) {
  const ini_document doc = ini_document::parse(
      "\xEF\xBB\xBF"
      "top = level\r\n"
      "[check]\r\n"
      "init=1\r\n"
      "; money=5\r\n"
      "# sfx=0\r\n"
      "[ score ]  ; a note\r\n"
      "  money  =  MTAwMA==  \r\n"
      "money=second\r\n"
      "not a key line\r\n"
      "[broken\r\n"
      "after=broken\r\n"
      "[other]\r\n"
      "empty=\r\n"
      "[score]\r\n"
      "late=yes");
  struct probe {
    const char* section;
    const char* key;
    std::optional<std::string> want;
  };
  const probe probes[] = {
      {"", "top", "level"},
      {"check", "init", "1"},
      {"check", "money", std::nullopt},  // commented out
      {"check", "# sfx", std::nullopt},
      {"score", "money", "MTAwMA=="},  // "=" inside the value, first duplicate wins
      {"score", "after", "broken"},    // an unreadable header does not start a section
      {"score", "late", "yes"},        // a section may come back later
      {"other", "empty", ""},
      {"Score", "money", std::nullopt},
      {"missing", "init", std::nullopt},
      {"other", "late", std::nullopt},
  };
  for (const probe& p : probes) EXPECT_EQ(doc.get(p.section, p.key), p.want) << p.section << "/" << p.key;
}

TEST(Ini, SetChangesOnlyItsOwnLine) {
  struct edit {
    const char* before;
    const char* section;
    const char* key;
    const char* value;
    const char* after;
  };
  const edit edits[] = {
      // In place; comments and other keys untouched.
      {"; top\n[a]\nx = 1 ; keep\ny = 2\n\n[b]\nz=3\n", "a", "y", "9", "; top\n[a]\nx = 1 ; keep\ny=9\n\n[b]\nz=3\n"},
      // A new key goes after the section's last key, before the blank line that separates sections.
      {"[a]\nx=1\n\n[b]\nz=3\n", "a", "new", "5", "[a]\nx=1\nnew=5\n\n[b]\nz=3\n"},
      // A new section goes at the end.
      {"[a]\nx=1\n", "c", "k", "v", "[a]\nx=1\n[c]\nk=v\n"},
      {"", "c", "k", "v", "[c]\nk=v\n"},
      // Keys before every section.
      {"; c\n[a]\nx=1\n", "", "g", "1", "g=1\n; c\n[a]\nx=1\n"},
      {"g=0\n[a]\n", "", "h", "2", "g=0\nh=2\n[a]\n"},
      // Line endings follow the document; a missing last line break stays missing.
      {"[a]\r\nx=1\r\n", "a", "y", "2", "[a]\r\nx=1\r\ny=2\r\n"},
      {"[a]\nx=1", "a", "y", "2", "[a]\nx=1\ny=2"},
      {"[a]\nx=1", "b", "y", "2", "[a]\nx=1\n[b]\ny=2"},
      // Lines that end in a lone CR are lines all the same.
      {"[a]\rx=1\r[b]\r", "a", "x", "5", "[a]\rx=5\r[b]\r"},
      {"[a]\rx=1\r", "a", "y", "2", "[a]\rx=1\ry=2\r"},
      // Of a repeated section, the last block grows; the first duplicate key is the one changed.
      {"[a]\nx=1\n[b]\n[a]\ny=2\n", "a", "z", "3", "[a]\nx=1\n[b]\n[a]\ny=2\nz=3\n"},
      {"[a]\nx=1\nx=2\n", "a", "x", "7", "[a]\nx=7\nx=2\n"},
      // The BOM stays.
      {"\xEF\xBB\xBF[a]\n", "a", "k", "v", "\xEF\xBB\xBF[a]\nk=v\n"},
  };
  for (const edit& e : edits) {
    ini_document doc = ini_document::parse(e.before);
    ASSERT_TRUE(doc.set(e.section, e.key, e.value)) << e.before;
    EXPECT_EQ(doc.write(), e.after) << e.before;
    EXPECT_EQ(doc.get(e.section, e.key), e.value);
    EXPECT_EQ(ini_document::parse(doc.write()).get(e.section, e.key), e.value) << e.before;
  }
}

TEST(Ini, SetRefusesWhatWouldNotReadBack) {
  struct bad {
    const char* section;
    const char* key;
    const char* value;
  };
  const bad cases[] = {
      {"a", "k", "v\nx=1"}, {"a", "k", "v\r"}, {"a", "k", " v"}, {"a", "k", "v "}, {"a", "", "v"},
      {"a", "k=j", "v"},    {"a", " k", "v"},  {"a", ";k", "v"}, {"a", "#k", "v"}, {"a", "[k", "v"},
      {"a\n", "k", "v"},    {"a]", "k", "v"},  {" a", "k", "v"}, {"a", "k\n", "v"},
  };
  const std::string text = "[a]\nk=old\n";
  for (const bad& b : cases) {
    ini_document doc = ini_document::parse(text);
    EXPECT_FALSE(doc.set(b.section, b.key, b.value)) << b.section << "/" << b.key << "/" << b.value;
    EXPECT_EQ(doc.write(), text);
  }
}

}  // namespace
}  // namespace eng
