// Keys and touches through the frame: pressed, held and released; touch regions that act as keys
// held while a touch lies inside them and pressed only where a touch begins; and which touch is
// the pointer.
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
    int press_handlers, release_handlers;
  };
  const row rows[] = {
      {{key_down(key::x)}, {true, true, false}, 1, 0},
      {{}, {true, false, false}, 0, 0},
      {{key_down(key::x)}, {true, false, false}, 0, 0},  // a repeat is no new press
      {{key_up(key::x)}, {false, false, true}, 0, 1},
      {{}, {false, false, false}, 0, 0},
      {{key_down(key::x), key_up(key::x)}, {false, true, true}, 1, 1},  // a tap within one frame
      {{}, {false, false, false}, 0, 0},
  };
  spawn("p");
  for (std::size_t f = 0; f < std::size(rows); ++f) {
    take_log();
    run(rows[f].events);
    check(w.input(), key::x, rows[f].x, static_cast<int>(f));
    EXPECT_FALSE(w.input().held(key::z));
    const auto got = events_of(take_log(), "p");
    EXPECT_EQ(std::count(got.begin(), got.end(), "key_press"), rows[f].press_handlers) << "frame " << f;
    EXPECT_EQ(std::count(got.begin(), got.end(), "key_release"), rows[f].release_handlers) << "frame " << f;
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
      {touch(K::touch_move, 1, kIn, kIn), {true, false, false}},       // slides back in: held, not pressed
      {touch(K::touch_up, 1, kIn, kIn), {false, false, true}},         // lifted
      {touch(K::touch_down, 2, kOut, kOut), {false, false, false}},    // elsewhere
  };
  w.input().add_region(key::left, 0, 0, 100, 100);
  for (std::size_t f = 0; f < std::size(rows); ++f) {
    run({rows[f].event});
    check(w.input(), key::left, rows[f].left, static_cast<int>(f));
  }
  // A tap shorter than a frame still presses the key, and lets it go.
  run({touch(K::touch_down, 3, kIn, kIn), touch(K::touch_up, 3, kIn, kIn)});
  check(w.input(), key::left, {false, true, true}, static_cast<int>(std::size(rows)));
  run();
  check(w.input(), key::left, {false, false, false}, static_cast<int>(std::size(rows)) + 1);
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

TEST_F(engine_test, ATapPressesAKeyThatASlidingTouchAlreadyHolds) {
  w.input().add_region(key::x, 0, 0, 100, 100);
  run({touch(K::touch_down, 1, 150, 50)});
  run({touch(K::touch_move, 1, 50, 50)});
  check(w.input(), key::x, {true, false, false}, 1);
  run({touch(K::touch_down, 2, 60, 60)});
  check(w.input(), key::x, {true, true, false}, 2);
  run({touch(K::touch_up, 2, 60, 60)});
  check(w.input(), key::x, {true, false, false}, 3);  // the sliding touch still holds it
}

// The pointer is the first touch down while none is, whatever its id; it keeps that touch until it
// ends, and then there is none until every touch is up.
TEST_F(engine_test, ThePointerIsTheFirstTouchDownWhileNoneIs) {
  struct row {
    const char* what;
    std::vector<eng::input_event> events;
    int id;
    float x;
    bool down, began;
  };
  const row rows[] = {
      {"the mouse hovering is no pointer", {touch(K::touch_move, 0, 5, 5)}, eng::kNoTouch, 0, false, false},
      {"a finger goes down first", {touch(K::touch_down, 3, 10, 10)}, 3, 10, true, true},
      {"the mouse goes down too", {touch(K::touch_down, 0, 90, 10)}, 3, 10, true, false},
      {"the mouse moving leaves it", {touch(K::touch_move, 0, 95, 10)}, 3, 10, true, false},
      {"the finger moving moves it", {touch(K::touch_move, 3, 20, 10)}, 3, 20, true, false},
      {"a repeated down is a move", {touch(K::touch_down, 3, 25, 10)}, 3, 25, true, false},
      {"the finger lifts: ends, id kept", {touch(K::touch_up, 3, 30, 10)}, 3, 30, false, false},
      {"then none while the mouse is down", {}, eng::kNoTouch, 30, false, false},
      {"a finger joining the mouse is none", {touch(K::touch_down, 4, 40, 10)}, eng::kNoTouch, 30, false, false},
      {"all up", {touch(K::touch_up, 0, 95, 10), touch(K::touch_up, 4, 40, 10)}, eng::kNoTouch, 30, false, false},
      {"the mouse alone is the pointer", {touch(K::touch_down, 0, 50, 10)}, 0, 50, true, true},
      {"up and a finger down in one frame",
       {touch(K::touch_up, 0, 50, 10), touch(K::touch_down, 1, 60, 10)},
       1, 60, true, true},
      {"a tap within one frame",
       {touch(K::touch_up, 1, 60, 10), touch(K::touch_down, 2, 70, 10), touch(K::touch_up, 2, 71, 10)},
       2, 71, false, true},
  };
  for (const row& r : rows) {
    run(r.events);
    const eng::touch_point& p = w.input().pointer();
    EXPECT_EQ(p.id, r.id) << r.what;
    EXPECT_EQ(p.down, r.down) << r.what;
    EXPECT_EQ(w.input().pointer_began(), r.began) << r.what;
    if (r.id != eng::kNoTouch) {
      EXPECT_FLOAT_EQ(p.x, r.x) << r.what;
    }
  }
}

}  // namespace
}  // namespace kt
