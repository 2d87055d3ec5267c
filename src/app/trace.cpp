/*
 * Turns the state of the world into one CSV line per frame and writes it to a file held open for
 * the run. row() builds the text with format_row() and passes it to put(), while fail() raises the
 * errors of opening, writing and closing. A missing instance or field gives an empty cell, so
 * later columns keep their places.
 */
#include "app/trace.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "engine/field_lookup.hpp"
#include "engine/printable.hpp"
#include "game/core/families.hpp"
#include "game/stage/spawn_tables.hpp"

namespace app {

std::string num(double v) {
  if (std::isnan(v)) return "nan";
  if (v == 0) return "0";  // also -0
  char buf[40];
  // Whole numbers below 1e15 print in full, so 12.0 gives "12". From 1e15 on they use the short
  // form, "1e+15", and infinity goes that way too.
  if (std::fabs(v) < 1e15 && std::floor(v) == v)
    std::snprintf(buf, sizeof buf, "%.0f", v);
  else
    std::snprintf(buf, sizeof buf, "%.10g", v);
  return buf;
}

// Binary mode keeps '\n' as a single byte on every platform, and an existing file is emptied.
trace_writer::trace_writer(const std::string& path) : path_(path), f_(std::fopen(path.c_str(), "wb")) {
  if (!f_) fail(errno);
  put(kTraceHeader);
}

trace_writer::~trace_writer() {
  // A destructor must not throw, so a failure here goes unreported; call close() to learn of it.
  if (f_) std::fclose(f_);
}

void trace_writer::fail(int err) const {
  throw std::runtime_error("--trace: cannot write " + eng::printable(path_, eng::kQuotedPath) + " (" +
                           std::strerror(err != 0 ? err : EIO) + ")");
}

// Flushed row by row: a full disk is noticed at the frame it fills up, and a crash keeps every
// row before it.
void trace_writer::put(const std::string& line) {
  // Needs an open file: close() clears f_, so no row may follow it.
  if (std::fputs(line.c_str(), f_) < 0 || std::fputc('\n', f_) == EOF || std::fflush(f_) != 0) fail(errno);
}

void trace_writer::row(game::game_world& w) { put(format_row(w)); }

void trace_writer::close() {
  if (!f_) return;
  std::FILE* f = f_;
  // Cleared before fclose, which ends the stream even when it fails, so the destructor cannot
  // close it again after fail() throws.
  f_ = nullptr;
  if (std::fclose(f) != 0) fail(errno);
}

namespace {
std::string field_or_empty(eng::instance* i, const char* name) {
  if (!i) return "";
  const auto v = eng::number_field(*i, name);
  return v ? num(*v) : "";
}

eng::instance* first_named(eng::world& w, const char* type) {
  const int t = w.types().find(type);
  return t >= 0 ? w.first(eng::type_kind(t)) : nullptr;
}

// The stage's director, awake or frozen by the pause: the column keeps showing its phase.
eng::instance* wave_director(eng::world& w) {
  std::array<int, game::kAreas.size()> ids{};
  for (std::size_t a = 0; a < ids.size(); ++a) ids[a] = w.types().find(game::kAreas[a].type);
  eng::instance* found = nullptr;
  // The callback cannot stop the walk, so the test of found keeps the first match.
  w.each_alive([&found, &ids](eng::instance& i) {
    if (!found && std::ranges::find(ids, i.type()) != ids.end()) found = &i;
  });
  return found;
}
}  // namespace

// The cells must follow the order of kTraceHeader. col() ends each cell with a comma, so the last
// one, rolling, is appended without it.
std::string trace_writer::format_row(game::game_world& w) {
  const auto& gs = w.gs;
  eng::instance* hero = w.get(gs.Hero);
  std::string s;
  s.reserve(160);
  auto col = [&](const std::string& v) {
    s += v;
    s += ',';
  };
  col(std::to_string(w.frame()));
  col(std::to_string(w.room()));
  col(hero ? num(hero->x) : "");
  col(hero ? num(hero->y) : "");
  col(field_or_empty(hero, "hsp"));
  col(field_or_empty(hero, "vsp"));
  col(field_or_empty(hero, "grounded"));
  col(field_or_empty(hero, "hit"));
  col(field_or_empty(hero, "invincible"));
  col(num(gs.health));
  col(field_or_empty(first_named(w, "bar"), "energy_weapon"));
  col(field_or_empty(first_named(w, "engine"), "reactor_tim"));
  col(num(gs.score));
  col(num(gs.money));
  col(std::to_string(gs.weapon));
  col(field_or_empty(wave_director(w), "stato"));
  col(std::to_string(w.count(game::family(game::fam::foe))));
  col(std::to_string(w.instance_count()));
  // All sounds of the frame share one cell, joined as "a|b"; with none the cell is empty.
  bool first = true;
  for (eng::sound_id id : w.sound().started_this_frame()) {
    if (!first) s += '|';
    s += w.sound().table()[static_cast<std::size_t>(id)].name;
    first = false;
  }
  s += ',';
  col(field_or_empty(first_named(w, "special_button"), "frame"));
  s += field_or_empty(hero, "rolling");
  return s;
}

}  // namespace app
