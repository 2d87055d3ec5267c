/*
 * Splits a text into lines tagged as section, entry or other, and joins them again on writing.
 * Each line keeps its raw text and line ending beside the trimmed name and value, so lookups use
 * the parsed parts while output uses only the raw ones. Lookup, editing and insertion all find the
 * current section by walking the lines in order and remembering the last header passed, so line
 * order carries the meaning.
 */
#include "engine/ini.hpp"

namespace eng {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kBlank = " \t\r\f\v";

std::string_view trim(std::string_view s) {
  const auto first = s.find_first_not_of(kBlank);
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(kBlank);
  return s.substr(first, last - first + 1);
}

bool is_comment(std::string_view trimmed) {
  return !trimmed.empty() && (trimmed.front() == ';' || trimmed.front() == '#');
}

bool has_line_break(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

bool is_trimmed(std::string_view s) { return trim(s).size() == s.size(); }

}  // namespace

ini_document ini_document::parse(std::string_view text) {
  ini_document doc;
  // The mark is taken off before any line is read; otherwise it would stick to the first line, and
  // a "[a]" there would not start with a bracket.
  if (text.starts_with(kBom)) {
    doc.bom_ = true;
    text.remove_prefix(kBom.size());
  }
  bool eol_seen = false;
  while (!text.empty()) {
    line l;
    const auto brk = text.find_first_of("\r\n");
    const std::string_view body = text.substr(0, brk);
    if (brk == std::string_view::npos) {
      text = {};
    } else {
      // A CR directly followed by LF is one break. Taken separately, the pair would yield an extra
      // blank line.
      const bool crlf = text[brk] == '\r' && brk + 1 < text.size() && text[brk + 1] == '\n';
      l.eol = crlf ? "\r\n" : std::string(1, text[brk]);
      text.remove_prefix(brk + l.eol.size());
      if (!eol_seen) doc.default_eol_ = l.eol;
      eol_seen = true;
    }
    const std::string_view t = trim(body);
    if (t.empty() || is_comment(t)) {
      // kept as other
    } else if (t.front() == '[') {
      const auto close = t.find(']');
      const std::string_view name = close == std::string_view::npos ? "" : trim(t.substr(1, close - 1));
      const std::string_view rest = close == std::string_view::npos ? "" : trim(t.substr(close + 1));
      // A header with no closing bracket, an empty name or stray text after it stays an other
      // line, so the keys below it still belong to the section before.
      if (!name.empty() && (rest.empty() || is_comment(rest))) {
        l.kind = line_kind::section;
        l.name = name;
      }
    } else if (const auto eq = t.find('='); eq != std::string_view::npos && !trim(t.substr(0, eq)).empty()) {
      // Only the first "=" splits: "a=b=c" gives key "a" and value "b=c".
      l.kind = line_kind::entry;
      l.name = trim(t.substr(0, eq));
      l.value = trim(t.substr(eq + 1));
    }
    // A run of lines that are neither sections nor entries is one line to us: a file of blank
    // lines costs no more than its text.
    if (l.kind == line_kind::other && !doc.lines_.empty() && doc.lines_.back().kind == line_kind::other) {
      // The run's old ending moves into its raw text and the newest ending stays in eol, so eol
      // still tells whether the document's last line was terminated.
      line& run = doc.lines_.back();
      run.raw += run.eol;
      run.raw += body;
      run.eol = std::move(l.eol);
      continue;
    }
    l.raw = body;
    doc.lines_.push_back(std::move(l));
  }
  return doc;
}

std::string ini_document::write() const {
  std::string out;
  if (bom_) out += kBom;
  for (const line& l : lines_) {
    out += l.raw;
    out += l.eol;
  }
  return out;
}

std::optional<std::string> ini_document::get(std::string_view section, std::string_view key) const {
  std::string_view current;
  for (const line& l : lines_) {
    if (l.kind == line_kind::section) current = l.name;
    if (l.kind == line_kind::entry && current == section && l.name == key) return l.value;
  }
  return std::nullopt;
}

// The last header or entry of the section wins, so a new key lands ahead of trailing blanks and
// comments. With "[a]", "x=1", a blank line and "[b]", the point for "a" is 1, the entry's index.
std::optional<long> ini_document::insertion_point(std::string_view section) const {
  std::optional<long> point;
  if (section.empty()) point = -1;
  std::string_view current;
  for (long i = 0; i < static_cast<long>(lines_.size()); ++i) {
    const line& l = lines_[static_cast<std::size_t>(i)];
    if (l.kind == line_kind::section) current = l.name;
    if (l.kind != line_kind::other && current == section) point = i;
  }
  return point;
}

void ini_document::insert_after(long index, line l) {
  l.eol = default_eol_;
  if (index >= 0) {
    // Must run before the insert below, which may move the lines and leave this reference
    // dangling.
    line& before = lines_[static_cast<std::size_t>(index)];
    // Keep a document that ended without a line break ending without one.
    if (before.eol.empty()) std::swap(before.eol, l.eol);
  }
  lines_.insert(lines_.begin() + (index + 1), std::move(l));
}

bool ini_document::set(std::string_view section, std::string_view key, std::string_view value) {
  const bool section_ok = !has_line_break(section) && section.find(']') == std::string_view::npos &&
                          is_trimmed(section);
  const bool key_ok = !key.empty() && !has_line_break(key) && key.find('=') == std::string_view::npos &&
                      key.front() != '[' && !is_comment(key) && is_trimmed(key);
  // An empty value passes: "key=" reads back as an empty string, which differs from the nullopt of
  // a missing key.
  const bool value_ok = !has_line_break(value) && is_trimmed(value);
  if (!section_ok || !key_ok || !value_ok) return false;

  line entry{line_kind::entry, std::string(key) + "=" + std::string(value), "", std::string(key),
             std::string(value)};
  std::string_view current;
  for (line& l : lines_) {
    if (l.kind == line_kind::section) current = l.name;
    if (l.kind == line_kind::entry && current == section && l.name == key) {
      // Spacing around the old key and value is replaced by plain "key=value"; the line's own
      // ending is untouched.
      l.raw = std::move(entry.raw);
      l.value = std::move(entry.value);
      return true;
    }
  }
  auto point = insertion_point(section);
  if (!point) {
    insert_after(static_cast<long>(lines_.size()) - 1,
                 line{line_kind::section, "[" + std::string(section) + "]", "", std::string(section), ""});
    // The new header is now the last line, so the entry goes right after it.
    point = static_cast<long>(lines_.size()) - 1;
  }
  insert_after(*point, std::move(entry));
  return true;
}

}  // namespace eng
