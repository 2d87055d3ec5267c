#pragma once
// A sectioned key=value text file that is edited, not rebuilt: every line it does not change is
// written back byte for byte (comments, unknown keys, lines it cannot read, line endings, a BOM),
// so a program that updates a few keys never loses what others put there.
//
// Accepted: "[section]" lines (a trailing ";"/"#" comment allowed), "key=value" lines with spaces
// around either part, whole-line ";" and "#" comments, LF, CRLF or lone CR endings (as old Mac
// tools write them), a UTF-8 BOM. Keys before
// the first section belong to the section "". The first of duplicate keys wins. Values are text;
// reading numbers out of them is the caller's business.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class ini_document {
 public:
  // Never fails: lines it cannot read are kept as they stand.
  static ini_document parse(std::string_view text);

  std::string write() const;

  std::optional<std::string> get(std::string_view section, std::string_view key) const;

  // Changes the key's value in place, or adds it at the end of its section (adding the section at
  // the end of the document when there is none). False, and nothing changed, for names or values
  // that would not read back as given: line breaks, a "=" or a leading "[", ";", "#" in a key, a
  // "]" in a section name, spaces at either end.
  bool set(std::string_view section, std::string_view key, std::string_view value);

 private:
  enum class line_kind { other, section, entry };
  struct line {
    line_kind kind = line_kind::other;
    std::string raw;   // the text as read, without its line ending (several lines for a run of others)
    std::string eol;   // "\n", "\r\n", "\r", or "" on a last line without one
    std::string name;  // section name, or entry key
    std::string value;
  };

  // Index of the line after which a new key of `section` goes, or -1 for "before everything";
  // nullopt when the section does not exist.
  std::optional<long> insertion_point(std::string_view section) const;
  void insert_after(long index, line l);

  bool bom_ = false;
  std::string default_eol_ = "\n";
  std::vector<line> lines_;
};

}  // namespace eng
