// A table of rows becomes one registered type per row, in table order, each built on its own row.
#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "engine/instance.hpp"
#include "engine/type_rows.hpp"

namespace {

struct test_row {
  std::string_view type;
  int value;
};

constexpr std::array kTestRows{
    test_row{.type = "row_a", .value = 10},
    test_row{.type = "row_b", .value = 20},
    test_row{.type = "row_c", .value = 30},
};

class row_base : public eng::instance {
 public:
  explicit row_base(const test_row& r) : row(r) {}
  const test_row& row;
};

template <std::size_t I>
using test_row_of = eng::row_of<row_base, kTestRows, I>;

class before_rows : public eng::instance {};
class row_base_free : public eng::instance {};
class row_base_other : public eng::instance {};

TEST(TypeRows, EveryRowIsATypeInTableOrderBuiltOnItsRow) {
  eng::type_registry r;
  const int fam = r.add_family("tabled");
  const int first = r.add<before_rows>("before_rows");
  eng::add_rows<test_row_of>(r, kTestRows, {fam});

  for (std::size_t n = 0; n < kTestRows.size(); ++n) {
    SCOPED_TRACE(kTestRows[n].type);
    const int id = r.find(kTestRows[n].type);
    EXPECT_EQ(id, first + 1 + static_cast<int>(n));
    EXPECT_EQ(eng::row_type<test_row_of>(kTestRows, n), id);
    EXPECT_TRUE(r.is_a(id, eng::family_kind(fam)));
    const auto made = r.at(id).make();
    const auto* built = dynamic_cast<const row_base*>(made.get());
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(&built->row, &kTestRows[n]);
  }
  EXPECT_FALSE(r.is_a(first, eng::family_kind(fam)));
}

// A type put into a family after registration is found by family queries in the global order,
// wherever it stands among the members that joined at registration.
TEST(TypeRows, AJoinedTypeTakesItsPlaceInTheFamilysOrder) {
  eng::type_registry r;
  const int fam = r.add_family("frozen");
  const int a = r.add<before_rows>("a");
  const int b = r.add<row_base_free>("b", {fam});
  const int c = r.add<row_base_other>("c", {fam});
  r.join(a, fam);
  r.join(a, fam);  // twice is once
  EXPECT_EQ(r.types_of(eng::family_kind(fam)), (std::vector<int>{a, b, c}));
  EXPECT_TRUE(r.is_a(a, eng::family_kind(fam)));
  EXPECT_THROW(r.join(a, fam + 1), std::logic_error);
}

}  // namespace
