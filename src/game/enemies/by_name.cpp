/*
 * Reaches objects through type and field names looked up at run time. Creation and search turn a
 * name into a type id, while the setters pass a field_writer through the instance's own fields()
 * and report whether it found its field. hurt_turret combines such reads and writes into one
 * guarded hit.
 */
#include "game/enemies/by_name.hpp"

#include <string>

#include "engine/field_lookup.hpp"
#include "engine/fields.hpp"
#include "engine/world.hpp"

namespace game::enemies {
namespace {

// Writes the one field of that name, whatever else the type has.
class field_writer final : public eng::field_visitor {
 public:
  // The writer keeps only a view of the name, so the text must outlive it. Which constructor is
  // used decides whether it can write numbers or handles.
  field_writer(std::string_view name, double v) : name_(name), number_(v) {}
  field_writer(std::string_view name, eng::handle h) : name_(name), handle_(h), is_handle_(true) {}
  bool done = false;
  void field(const char* n, double& v) override { if (number(n)) v = number_; }
  void field(const char* n, eng::real& v) override { if (number(n)) v = number_; }
  // The conversion drops the fraction: writing 2.7 to an int field stores 2.
  void field(const char* n, int& v) override { if (number(n)) v = static_cast<int>(number_); }
  // Fields of this type and the arrays below are passed over even when the name matches, and leave
  // done false.
  void field(const char*, bool&) override {}
  void field(const char*, std::string&) override {}
  void field(const char* n, eng::handle& v) override {
    if (!done && is_handle_ && name_ == n) {
      v = handle_;
      done = true;
    }
  }
  void field(const char*, std::span<int>) override {}
  void field(const char*, std::span<double>) override {}
  void field(const char*, int*, int, int) override {}
  void field(const char*, double*, int, int) override {}

 private:
  // Claims the field for the caller to write. Once done is set, later fields with the same name
  // are left alone.
  bool number(const char* n) {
    if (done || is_handle_ || name_ != n) return false;
    done = true;
    return true;
  }
  std::string_view name_;
  double number_ = 0;
  eng::handle handle_{};
  bool is_handle_ = false;
};

}  // namespace

eng::instance* make_named(const eng::instance& maker, std::string_view type, double x, double y) {
  const int id = maker.w().types().find(type);
  // A negative id means the name is unknown, so it must not reach create().
  return id >= 0 ? maker.w().create(id, x, y) : nullptr;
}

bool set_number(eng::instance& i, std::string_view field, double v) {
  field_writer f(field, v);
  i.fields(f);
  return f.done;
}

bool set_handle(eng::instance& i, std::string_view field, eng::handle h) {
  field_writer f(field, h);
  i.fields(f);
  return f.done;
}

eng::instance* first_named(const eng::instance& asker, std::string_view type) {
  const int id = asker.w().types().find(type);
  return id >= 0 ? asker.w().first(eng::type_kind(id)) : nullptr;
}

bool hurt_turret(eng::instance& turret, double damage, int hit) {
  const std::optional<double> guard = eng::number_field(turret, "hit");
  const std::optional<double> hp = eng::number_field(turret, "hp");
  // Both fields are read before either is written, so a missing one leaves the turret unchanged.
  // With hp 10, hit 0, damage 3 and a hit value of 5, it ends at hp 7 and hit 5; another call is
  // then refused until hit is 0 again.
  if (!guard || !hp || *guard != 0) return false;
  set_number(turret, "hp", *hp - damage);
  set_number(turret, "hit", hit);
  return true;
}

}  // namespace game::enemies
