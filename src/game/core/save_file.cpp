#include "game/core/save_file.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iostream>
#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/base64.hpp"
#include "engine/ini.hpp"
#include "engine/printable.hpp"
#include "game/core/save_entries.hpp"

namespace game {
namespace {

constexpr double kInitMissing = -1;  // "check"/"init" of a file this game never finished creating
constexpr double kInitDone = 1;
constexpr std::string_view kInitDoneText = "1";

std::optional<double> parse_number(std::string_view s) {
  double v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// The value as the game can use it, or nullopt when it is none of the domain's values. Credits and
// scores are cut into range rather than dropped: a number is still the best guess there is.
std::optional<double> to_domain(save_domain d, double v) {
  if (!std::isfinite(v)) return std::nullopt;
  switch (d) {
    case save_domain::flag:
      if (v == 0 || v == 1) return v;
      return std::nullopt;
    case save_domain::hero:
      if (v == std::trunc(v) && v >= 0 && v <= kHeroCount - 1) return v;
      return std::nullopt;
    case save_domain::amount:
      return std::clamp(std::round(v), 0.0, kMaxSavedAmount);
  }
  return std::nullopt;
}

// Base64 of the difference, then the offset added back. A text that is not Base64 at all (the
// fallbacks "500", "0", "1", or a damaged entry) is read as the plain number it spells, and the
// offset is added just the same.
std::optional<double> decode(const save_entry& e, std::string_view text) {
  if (!e.encoded) return parse_number(text);
  const std::optional<std::string> inner = eng::base64_decode(text);
  const std::optional<double> n = parse_number(inner ? std::string_view(*inner) : text);
  if (!n) return std::nullopt;
  return *n + e.offset;
}

// The last resort when even the fallback decodes outside the domain (a hero flag's constant
// pushes "1" far from 0/1): the number the fallback text spells.
double spelled_fallback(const save_entry& e) { return parse_number(e.fallback).value_or(0); }

struct read_result {
  double value;
  bool repaired;
};

// A stored text that does not decode to a usable value counts as missing: the fallback follows.
// The writer only writes Base64 into encoded keys, so a plain number there is damage too, if a
// readable one.
read_result read_value(const save_entry& e, const std::optional<std::string>& stored) {
  if (stored) {
    const bool plain_in_encoded = e.encoded && !eng::base64_decode(*stored);
    if (const auto v = decode(e, *stored)) {
      if (const auto d = to_domain(e.domain, *v)) return {*d, plain_in_encoded || *d != *v};
    }
  }
  if (const auto v = decode(e, e.fallback)) {
    if (const auto d = to_domain(e.domain, *v)) return {*d, true};
  }
  return {spelled_fallback(e), true};
}

std::string encode(const save_entry& e, double value) {
  // The writer stores only what the reader accepts, so a bad in-memory value cannot spread.
  const double v = to_domain(e.domain, value).value_or(spelled_fallback(e));
  const std::string digits = std::to_string(std::llround(e.encoded ? v - e.offset : v));
  return e.encoded ? eng::base64_encode(digits) : digits;
}

double global_value(const GameState& gs, const save_entry& e) {
  double v = 0;
  with_global(gs, e, [&](const auto& g) { v = static_cast<double>(g); });
  return v;
}

void set_global(GameState& gs, const save_entry& e, double v) {
  with_global(gs, e, [&](auto& g) { g = static_cast<std::remove_cvref_t<decltype(g)>>(v); });
}

void put_entries(eng::ini_document& doc, const GameState& gs, unsigned groups) {
  for (const save_entry& e : save_entries()) {
    if (e.group & groups) doc.set(e.section, e.key, encode(e, global_value(gs, e)));
  }
}

// What a load found, said in one line at most.
class load_report {
 public:
  void note_repair(std::string_view section, std::string_view key) {
    if (repaired_++ == 0) first_ = std::string(section) + "/" + std::string(key);
  }
  void note_kept() { ++kept_; }
  void marker_restored() { marker_restored_ = true; }

  void say(const std::string& file) const {
    if (repaired_ == 0 && !marker_restored_) return;
    std::cerr << "kelvane: save file " << eng::printable(file, eng::kQuotedPath) << ": ";
    if (marker_restored_) {
      std::cerr << "the [check] marker was lost; " << kept_ << " saved value(s) kept and the marker written back";
      if (repaired_ > 0) std::cerr << "; ";
    }
    if (repaired_ > 0) std::cerr << repaired_ << " damaged or missing value(s) repaired (first: " << first_ << ")";
    std::cerr << "\n";
  }

 private:
  int repaired_ = 0;
  int kept_ = 0;
  bool marker_restored_ = false;
  std::string first_;
};

void load(GameState& gs, const eng::ini_document& doc, load_report& report) {
  for (const save_entry& e : save_entries()) {
    const read_result r = read_value(e, doc.get(e.section, e.key));
    if (r.repaired)
      report.note_repair(e.section, e.key);
    else
      report.note_kept();
    set_global(gs, e, r.value);
  }
}

enum class file_kind {
  first_run,    // nothing of this game's: write every key from the defaults
  saved,        // the marker is there: read every key
  marker_lost,  // the game's keys without the marker: the player's progress all the same
};

file_kind kind_of(const eng::ini_document& doc) {
  const std::optional<std::string> init = doc.get(kCheckSection, kInitKey);
  if (init && parse_number(*init) != kInitMissing) return file_kind::saved;
  for (const save_entry& e : save_entries())
    if (doc.get(e.section, e.key)) return file_kind::marker_lost;
  return file_kind::first_run;
}

bool commit(eng::storage_service& storage, const std::string& file, const eng::ini_document& doc) {
  if (storage.write(file, doc.write())) return true;
  std::cerr << "kelvane: could not write save file " << eng::printable(file, eng::kQuotedPath)
            << "; progress is kept in memory only\n";
  return false;
}

// The file as it stands, or nullopt when the storage refused it (and said why): then nothing is
// written over it and the game runs on its in-memory values.
std::optional<eng::ini_document> current(eng::storage_service& storage, const std::string& file) {
  eng::stored_file f = storage.read(file);
  if (f.status == eng::stored_file::state::refused) return std::nullopt;
  return eng::ini_document::parse(f.text);
}

// Unknown keys and lines of the old file stay as they are; only the game's own keys change.
bool update(const GameState& gs, eng::storage_service& storage, unsigned groups) {
  std::optional<eng::ini_document> doc = current(storage, gs.SAVE_NAME);
  if (!doc) return false;
  put_entries(*doc, gs, groups);
  return commit(storage, gs.SAVE_NAME, *doc);
}

}  // namespace

bool save_init(GameState& gs, eng::storage_service& storage, const std::string& name) {
  std::optional<eng::ini_document> doc = current(storage, name);
  if (!doc) return false;
  load_report report;
  switch (kind_of(*doc)) {
    case file_kind::saved:
      if (parse_number(doc->get(kCheckSection, kInitKey).value_or("")) != kInitDone)
        report.note_repair(kCheckSection, kInitKey);
      load(gs, *doc, report);
      report.say(name);
      return true;
    case file_kind::marker_lost: {
      load(gs, *doc, report);
      report.marker_restored();
      report.say(name);
      doc->set(kCheckSection, kInitKey, kInitDoneText);
      return commit(storage, name, *doc);
    }
    case file_kind::first_run:
      break;
  }
  doc->set(kCheckSection, kInitKey, kInitDoneText);
  put_entries(*doc, gs, kSaveEverything);
  return commit(storage, name, *doc);
}

bool save_process(const GameState& gs, eng::storage_service& storage) {
  return update(gs, storage, kSaveOptions | kSaveMoney | kSaveUnlocks);
}

bool save_score(const GameState& gs, eng::storage_service& storage) { return update(gs, storage, kSaveScores); }

bool save_money(const GameState& gs, eng::storage_service& storage) { return update(gs, storage, kSaveMoney); }

}  // namespace game
