// Reading and writing one named number of an object's fields by its name.
#include <gtest/gtest.h>

#include <string>

#include "engine/field_lookup.hpp"

namespace eng {
namespace {

// Three number kinds beside a bool and a string, which the lookup must refuse. Lookups by name
// depend on the names passed to the visitor in fields(), not on the member names.
struct sample : instance {
  double speed = 1;
  real damage = 2;
  int count = 3;
  bool flag = false;
  std::string label = "x";
  void fields(field_visitor& v) override {
    v.field("speed", speed);
    v.field("damage", damage);
    v.field("count", count);
    v.field("flag", flag);
    v.field("label", label);
  }
};

TEST(FieldLookup, WritesTheNamedNumberWhateverItsKindAndReadsItBack) {
  sample s;
  EXPECT_TRUE(set_number_field(s, "speed", -13));
  EXPECT_TRUE(set_number_field(s, "damage", 0.5));
  EXPECT_TRUE(set_number_field(s, "count", 7));
  EXPECT_EQ(s.speed, -13);
  EXPECT_EQ(s.damage, 0.5);
  EXPECT_EQ(s.count, 7);
  EXPECT_EQ(number_field(s, "speed"), -13);
  EXPECT_EQ(number_field(s, "count"), 7);
}

TEST(FieldLookup, AnUnknownOrNonNumberFieldIsNotWritten) {
  sample s;
  EXPECT_FALSE(set_number_field(s, "vel", 4));
  EXPECT_FALSE(set_number_field(s, "label", 4));
  // A bool would accept 1 by conversion in C++, yet it does not count as a number here.
  EXPECT_FALSE(set_number_field(s, "flag", 1));
  EXPECT_EQ(s.label, "x");
  EXPECT_FALSE(s.flag);
  // An unknown name reads as an empty optional, so it can't be mistaken for a field holding 0.
  EXPECT_FALSE(number_field(s, "vel").has_value());
}

}  // namespace
}  // namespace eng
