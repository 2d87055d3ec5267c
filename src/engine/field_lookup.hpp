#pragma once
// Reads one named number of an object's fields, for tools that know the object only by name
// (the trace, the harness).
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

}  // namespace eng
