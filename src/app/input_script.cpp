/*
 * Reads a text script of key, touch and app events into a map from frame number to events. load
 * reads the whole file and passes it to parse, which checks one line at a time and throws at the
 * first it cannot accept, so a caller gets a complete script or none. After that, events_for hands
 * out the events of a single frame.
 */
#include "app/input_script.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace app {
namespace {
// The position is the numeric value of the key: parse turns index 3, "x", straight into a key, and
// key_name goes the other way. A new key needs its name at the matching place.
constexpr std::array<const char*, eng::kKeyCount> kKeyNames{"left", "right", "down", "x", "z",
                                                            "c",    "q",     "w",    "e", "backspace"};

// Accepts the string only if the number uses it up entirely, so "12x", an empty word and a value
// too big for a long all fail. A minus sign passes, so callers check the range.
bool number(const std::string& s, long& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}
bool real(const std::string& s, float& out) {
  try {
    // stof stops at the first character it cannot use; comparing the count with the length refuses
    // "3px". It throws on text with no number or one out of range, which becomes false below.
    std::size_t used = 0;
    out = std::stof(s, &used);
    return used == s.size() && std::isfinite(out);  // "inf" and "nan" are no place on a screen
  } catch (const std::exception&) {
    return false;
  }
}
}  // namespace

const char* key_name(eng::key k) { return kKeyNames[static_cast<std::size_t>(k)]; }

input_script input_script::parse(const std::string& text, const std::string& file) {
  input_script out;
  std::istringstream in(text);
  std::string line;
  int line_no = 0;
  // Never returns, so the code after each check can rely on it, such as reading w[1] once the size
  // is known. It sees line_no by reference and so names the current line, counted from 1 with
  // blank lines included.
  auto fail = [&](const std::string& why) {
    throw std::runtime_error(file + ":" + std::to_string(line_no) + ": " + why);
  };
  while (std::getline(in, line)) {
    ++line_no;
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    // Splitting on white space also drops the carriage return of a Windows line ending, which load
    // leaves in the text.
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty()) continue;
    long frame = 0;
    if (!number(w[0], frame) || frame < 0) fail("the frame must be a whole number 0 or more, got '" + w[0] + "'");
    if (w.size() < 2) fail("expected 'key', 'touch' or 'app' after the frame");
    eng::input_event e;
    using K = eng::input_event::kind;
    if (w[1] == "key") {
      if (w.size() != 4) fail("expected 'FRAME key NAME down|up'");
      bool found = false;
      for (int k = 0; k < eng::kKeyCount; ++k)
        if (w[2] == kKeyNames[static_cast<std::size_t>(k)]) e.k = static_cast<eng::key>(k), found = true;
      // The names in this message are written out by hand and must be kept in step with kKeyNames.
      if (!found) fail("unknown key '" + w[2] + "' (keys: left right down x z c q w e backspace)");
      if (w[3] == "down") e.type = K::key_down;
      else if (w[3] == "up") e.type = K::key_up;
      else fail("expected down or up, got '" + w[3] + "'");
    } else if (w[1] == "touch") {
      long id = 0;
      if (w.size() != 6) fail("expected 'FRAME touch ID down|move|up X Y'");
      // Parsed as a long and limited to the int range, so the cast below keeps the value.
      if (!number(w[2], id) || id < 0 || id > std::numeric_limits<int>::max())
        fail("the touch id must be a whole number from 0 to " + std::to_string(std::numeric_limits<int>::max()) +
             ", got '" + w[2] + "'");
      e.touch = static_cast<int>(id);
      if (w[3] == "down") e.type = K::touch_down;
      else if (w[3] == "move") e.type = K::touch_move;
      else if (w[3] == "up") e.type = K::touch_up;
      else fail("expected down, move or up, got '" + w[3] + "'");
      if (!real(w[4], e.x) || !real(w[5], e.y)) fail("X and Y must be numbers (device pixels)");
    } else if (w[1] == "app") {
      if (w.size() != 3) fail("expected 'FRAME app suspend|resume'");
      if (w[2] == "suspend") e.type = K::suspend;
      else if (w[2] == "resume") e.type = K::resume;
      else fail("expected suspend or resume, got '" + w[2] + "'");
    } else {
      fail("expected 'key', 'touch' or 'app', got '" + w[1] + "'");
    }
    // Lines may come in any frame order; events of the same frame keep their order in the script.
    out.by_frame_[frame].push_back(e);
  }
  return out;
}

input_script input_script::load(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) throw std::runtime_error(path + ": cannot be read");
  std::ostringstream ss;
  // An empty file adds nothing to the stream, and parse then returns a script without events.
  ss << f.rdbuf();
  return parse(ss.str(), path);
}

// The span points into the script's own storage, so it is valid only while the script lives
// unchanged. A frame without events gives an empty span and adds no entry to the map.
std::span<const eng::input_event> input_script::events_for(long frame) const {
  auto it = by_frame_.find(frame);
  if (it == by_frame_.end()) return {};
  return it->second;
}

}  // namespace app
