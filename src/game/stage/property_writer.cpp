#include "game/stage/property_writer.hpp"

#include <cmath>
#include <limits>

namespace game {
namespace {

const char* kind_of(const nlohmann::json& v) {
  if (v.is_boolean()) return "a bool";
  if (v.is_number_integer()) return "an int";
  if (v.is_number()) return "a float";
  if (v.is_string()) return "a string";
  return "not a plain value";
}

bool fits_int(double d) {
  return std::floor(d) == d && d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max();
}

}  // namespace

bool property_writer::match(const char* name) {
  if (name_ != name) return false;
  found_ = true;
  return true;
}

void property_writer::refuse(const char* wanted) {
  fault_ = "property '" + name_ + "' is " + kind_of(value_) + ", field wants " + wanted;
}

void property_writer::number(double& v) {
  if (!value_.is_number()) return refuse("a number");
  if (mode_ == mode::assign) v = value_.get<double>();
}

void property_writer::field(const char* name, double& v) {
  if (match(name)) number(v);
}

void property_writer::field(const char* name, eng::real& v) {
  if (!match(name)) return;
  double d = v;
  number(d);
  v = d;
}

void property_writer::field(const char* name, int& v) {
  if (!match(name)) return;
  if (!value_.is_number() || !fits_int(value_.get<double>())) return refuse("a whole number");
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
