#pragma once
// Reads or writes one named number of an object's fields, for tools that know the object only
// by name (the trace, the harness) and for creators that set a field of a type they do not
// include.
#include <optional>
#include <string_view>

#include "engine/fields.hpp"
#include "engine/instance.hpp"

namespace eng {

class number_lookup final : public field_visitor {
 public:
  explicit number_lookup(std::string_view name) : name_(name) {}
  std::optional<double> value;
  void field(const char* n, double& v) override { take(n, v); }
  void field(const char* n, real& v) override { take(n, v.v); }
  void field(const char* n, int& v) override { take(n, v); }
  void field(const char* n, bool& v) override { take(n, v ? 1 : 0); }
  void field(const char*, std::string&) override {}
  void field(const char*, handle&) override {}
  void field(const char*, std::span<int>) override {}
  void field(const char*, std::span<double>) override {}
  void field(const char*, int*, int, int) override {}
  void field(const char*, double*, int, int) override {}

 private:
  void take(const char* n, double v) {
    if (!value && name_ == n) value = v;
  }
  std::string_view name_;
};

inline std::optional<double> number_field(instance& i, std::string_view name) {
  number_lookup l(name);
  i.fields(l);
  return l.value;
}

class number_writer final : public field_visitor {
 public:
  number_writer(std::string_view name, double value) : name_(name), value_(value) {}
  bool written = false;
  void field(const char* n, double& v) override {
    if (take(n)) v = value_;
  }
  void field(const char* n, real& v) override {
    if (take(n)) v = value_;
  }
  void field(const char* n, int& v) override {
    if (take(n)) v = static_cast<int>(value_);
  }
  void field(const char*, bool&) override {}
  void field(const char*, std::string&) override {}
  void field(const char*, handle&) override {}
  void field(const char*, std::span<int>) override {}
  void field(const char*, std::span<double>) override {}
  void field(const char*, int*, int, int) override {}
  void field(const char*, double*, int, int) override {}

 private:
  bool take(const char* n) {
    if (written || name_ != n) return false;
    written = true;
    return true;
  }
  std::string_view name_;
  double value_;
};

// False when the object has no number field of that name.
inline bool set_number_field(instance& i, std::string_view name, double value) {
  number_writer wr(name, value);
  i.fields(wr);
  return wr.written;
}

}  // namespace eng
