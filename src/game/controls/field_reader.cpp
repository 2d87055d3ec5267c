/*
 * Finds a number by name by running a visitor over the fields an object reports, with int, real
 * and bool values converted to double.
 */
#include "game/controls/field_reader.hpp"

namespace game {
namespace {

class number_reader final : public eng::field_visitor {
 public:
  explicit number_reader(std::string_view name) : name_(name) {}
  std::optional<double> value;

  void field(const char* n, double& v) override { take(n, v); }
  void field(const char* n, eng::real& v) override { take(n, v); }
  void field(const char* n, int& v) override { take(n, v); }
  void field(const char* n, bool& v) override { take(n, v ? 1 : 0); }
  // Strings, handles and arrays are passed over, so a name that matches only one of these gives no
  // value.
  void field(const char*, std::string&) override {}
  void field(const char*, eng::handle&) override {}
  void field(const char*, std::span<int>) override {}
  void field(const char*, std::span<double>) override {}
  void field(const char*, int*, int, int) override {}
  void field(const char*, double*, int, int) override {}

 private:
  void take(const char* n, double v) {
    // The first match is kept; a later field of the same name can't replace it.
    if (!value && name_ == n) value = v;
  }
  std::string_view name_;
};

}  // namespace

std::optional<double> read_number_field(eng::instance& i, std::string_view name) {
  number_reader r(name);
  i.fields(r);
  return r.value;
}

}  // namespace game
