/*
 * Matches one map property against the fields reported to it and tests or stores its value. Each
 * field overload ignores a name other than the property's; on a match it checks the JSON kind,
 * then for numbers the range. A failed check leaves its text in fault_ and the field's value as it
 * was. Both modes run the same checks, and mode::assign alone goes on to store the value.
 */
#include "game/stage/property_writer.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "game/core/screen_ids.hpp"

namespace game {
namespace {

const char* kind_of(const nlohmann::json& v) {
  if (v.is_boolean()) return "a bool";
  // Asked before is_number, which is true for integers too; the other order would call 3 a float.
  if (v.is_number_integer()) return "an int";
  if (v.is_number()) return "a float";
  if (v.is_string()) return "a string";
  return "not a plain value";
}

// Fields whose number names a screen: a map that points a fade at no screen would stop the
// game when the fade ends.
struct ranged_field {
  std::string_view name;
  double lo, hi;
  const char* what;
};
constexpr std::array kScreenFields{
    ranged_field{.name = "nextroom", .lo = 0, .hi = kScreenCount - 1, .what = "a screen index"},
};

std::string whole(double d) { return std::to_string(static_cast<long long>(d)); }

}  // namespace

std::string shown(std::string_view text, std::size_t max) {
  std::string out;
  for (const char c : text.substr(0, max)) {
    // A plain char may be signed, so a byte above 0x7f could turn into a negative index. As
    // unsigned, 0xe9 splits into 14 and 9 and prints as \xe9.
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u < 0x7f) {
      out += c;
    } else {
      constexpr const char* kHex = "0123456789abcdef";
      out += {'\\', 'x', kHex[u >> 4], kHex[u & 15]};
    }
  }
  return text.size() > max ? out + "..." : out;
}

// The range the named field takes from a map, as "outside LO..HI (WHAT)", or empty when v is in it.
std::string property_writer::range_fault(double v) const {
  const auto it = std::find_if(kScreenFields.begin(), kScreenFields.end(),
                               [&](const ranged_field& f) { return f.name == name_; });
  const double lo = it != kScreenFields.end() ? it->lo : -kMapNumberLimit;
  const double hi = it != kScreenFields.end() ? it->hi : kMapNumberLimit;
  if (v >= lo && v <= hi) return {};
  std::string out = "property '" + shown(name_) + "' is " + value_.dump() + ", outside " + whole(lo) + ".." + whole(hi);
  return it != kScreenFields.end() ? out + " (" + it->what + ")" : out;
}

bool property_writer::match(const char* name) {
  if (name_ != name) return false;
  // Set before the kind and range checks, so a known name with a bad value is told apart from an
  // unknown name.
  found_ = true;
  return true;
}

void property_writer::refuse(const char* wanted) {
  fault_ = "property '" + shown(name_) + "' is " + kind_of(value_) + ", field wants " + wanted;
}

void property_writer::number(double& v) {
  if (!value_.is_number()) return refuse("a number");
  if (fault_ = range_fault(value_.get<double>()); !fault_.empty()) return;
  if (mode_ == mode::assign) v = value_.get<double>();
}

void property_writer::field(const char* name, double& v) {
  if (match(name)) number(v);
}

void property_writer::field(const char* name, eng::real& v) {
  if (!match(name)) return;
  // The checks work on a double; in check mode or after a refusal d still holds the old value,
  // which is written back.
  double d = v;
  number(d);
  v = d;
}

void property_writer::field(const char* name, int& v) {
  if (!match(name)) return;
  // A whole float passes: 3.0 fits an int field, 3.5 does not.
  if (!value_.is_number() || std::floor(value_.get<double>()) != value_.get<double>()) return refuse("a whole number");
  // Must precede the cast: 1e300 counts as whole, but converting it to int would be undefined.
  if (fault_ = range_fault(value_.get<double>()); !fault_.empty()) return;
  if (mode_ == mode::assign) v = static_cast<int>(value_.get<double>());
}

void property_writer::field(const char* name, bool& v) {
  if (!match(name)) return;
  if (!value_.is_boolean()) return refuse("a bool");
  if (mode_ == mode::assign) v = value_.get<bool>();
}

void property_writer::field(const char* name, std::string& v) {
  if (!match(name)) return;
  if (!value_.is_string()) return refuse("a string");
  if (mode_ == mode::assign) v = value_.get<std::string>();
}

// References and arrays have no form a map property could give them.
void property_writer::field(const char* name, eng::handle&) {
  if (match(name)) refuse("a reference, which a map cannot set");
}
void property_writer::field(const char* name, std::span<int>) {
  if (match(name)) refuse("an array, which a map cannot set");
}
void property_writer::field(const char* name, std::span<double>) {
  if (match(name)) refuse("an array, which a map cannot set");
}
void property_writer::field(const char* name, int*, int, int) {
  if (match(name)) refuse("an array, which a map cannot set");
}
void property_writer::field(const char* name, double*, int, int) {
  if (match(name)) refuse("an array, which a map cannot set");
}

}  // namespace game
