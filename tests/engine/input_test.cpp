// Keys and touches through the frame: pressed, held and released, and touch regions that act as
// keys held while a touch lies inside them.
#include <algorithm>

#include "fixture.hpp"

namespace kt {
namespace {

using eng::key;
using K = eng::input_event::kind;

struct expect_key {
  bool held, pressed, released;
};

void check(const eng::input_state& in, key k, expect_key e, int frame) {
  EXPECT_EQ(in.held(k), e.held) << "frame " << frame << " key " << static_cast<int>(k);
  EXPECT_EQ(in.pressed(k), e.pressed) << "frame " << frame << " key " << static_cast<int>(k);
  EXPECT_EQ(in.released(k), e.released) << "frame " << frame << " key " << static_cast<int>(k);
}

TEST_F(engine_test, KeyboardKeyIsPressedHeldAndReleased) {
  struct row {
    std::vector<eng::input_event> events;
    expect_key x;
    const char* handler;  // the handler run that frame, if any
  };
  const row rows[] = {
      {{key_down(key::x)}, {true, true, false}, "key_press:p"},
      {{}, {true, false, false}, nullptr},
      {{key_down(key::x)}, {true, false, false}, nullptr},  // a repeat is no new press
      {{key_up(key::x)}, {false, false, true}, "key_release:p"},
      {{}, {false, false, false}, nullptr},
  };
  spawn("p");
  for (std::size_t f = 0; f < std::size(rows); ++f) {
    take_log();
    run(rows[f].events);
    check(w.input(), key::x, rows[f].x, static_cast<int>(f));
    EXPECT_FALSE(w.input().held(key::z));
    const auto got = take_log();
    EXPECT_EQ(std::count(got.begin(), got.end(), "key_press:p") + std::count(got.begin(), got.end(), "key_release:p"),
              rows[f].handler ? 1 : 0);
    if (rows[f].handler) {
      EXPECT_NE(std::find(got.begin(), got.end(), rows[f].handler), got.end());
    }
  }
}

TEST_F(engine_test, TouchRegionActsAsItsKey) {
  constexpr float kIn = 50, kOut = 200;
  struct row {
    eng::input_event event;
    expect_key left;
  };
  const row rows[] = {
      {touch(K::touch_down, 1, kIn, kIn), {true, true, false}},        // begins inside: pressed
      {touch(K::touch_move, 1, kIn + 10, kIn), {true, false, false}},  // still inside: held
      {touch(K::touch_move, 1, kOut, kIn), {false, false, true}},      // slides out: released
      {touch(K::touch_move, 1, kIn, kIn), {true, true, false}},        // slides back in
      {touch(K::touch_up, 1, kIn, kIn), {false, false, true}},         // lifted
      {touch(K::touch_down, 2, kOut, kOut), {false, false, false}},    // elsewhere
  };
  w.input().add_region(key::left, 0, 0, 100, 100);
  for (std::size_t f = 0; f < std::size(rows); ++f) {
    run({rows[f].event});
    check(w.input(), key::left, rows[f].left, static_cast<int>(f));
  }
}

TEST_F(engine_test, TwoTouchesInTwoRegionsHoldTwoKeys) {
  w.input().add_region(key::left, 0, 0, 100, 100);
  w.input().add_region(key::right, 100, 0, 100, 100);
  probe& p = spawn("p");
  take_log();
  run({touch(K::touch_down, 1, 50, 50), touch(K::touch_down, 2, 150, 50)});
  check(w.input(), key::left, {true, true, false}, 0);
  check(w.input(), key::right, {true, true, false}, 0);
  const auto got = events_of(take_log(), p.name);
  EXPECT_EQ(std::count(got.begin(), got.end(), "key_press"), 2) << "one press handler per key";
  run({touch(K::touch_up, 1, 50, 50)});
  check(w.input(), key::left, {false, false, true}, 1);
  check(w.input(), key::right, {true, false, false}, 1);
}

}  // namespace
}  // namespace kt
