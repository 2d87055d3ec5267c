#pragma once
// Writes one custom property of a map object into the instance field of the same name, or only
// checks that it would fit (the loader checks every property on a throwaway instance before a
// level is ever placed). The property's JSON value decides its kind: an int fits a number or an
// int field, a float fits a number field, and an int field only when it is whole.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/fields.hpp"

namespace game {

// A million: beyond any position, size, frame count or amount a screen needs, and far enough from
// int's end that the game's own sums on such a value never overflow.
inline constexpr double kMapNumberLimit = 1e6;

// A name or text from a map as an error message quotes it: at most `max` characters, with
// unprintable bytes as \xNN, so that one message stays one short line whatever the map holds.
std::string shown(std::string_view text, std::size_t max = 40);

class property_writer final : public eng::field_visitor {
 public:
  enum class mode { check, assign };
  property_writer(const std::string& name, const nlohmann::json& value, mode m)
      : name_(name), value_(value), mode_(m) {}

  bool found() const { return found_; }
  const std::string& fault() const { return fault_; }  // empty when the value fits

  void field(const char* name, double& v) override;
  void field(const char* name, eng::real& v) override;
  void field(const char* name, int& v) override;
  void field(const char* name, bool& v) override;
  void field(const char* name, std::string& v) override;
  void field(const char* name, eng::handle& v) override;
  void field(const char* name, std::span<int> v) override;
  void field(const char* name, std::span<double> v) override;
  void field(const char* name, int* v, int rows, int cols) override;
  void field(const char* name, double* v, int rows, int cols) override;

 private:
  bool match(const char* name);
  void refuse(const char* wanted);
  void number(double& v);
  std::string range_fault(double v) const;
  const std::string& name_;
  const nlohmann::json& value_;
  mode mode_;
  bool found_ = false;
  std::string fault_;
};

}  // namespace game
