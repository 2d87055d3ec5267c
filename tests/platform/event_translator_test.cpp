// Window events as the game hears them: its keys once per press (the phone's Back as Backspace),
// the mouse as touch 0 in device pixels, each finger as its own touch, one suspend per trip to the
// background.
#include "platform/sdl/event_translator.hpp"

#include <SDL_touch.h>
#include <gtest/gtest.h>

namespace {

using ev = eng::input_event::kind;

// SDL_Event is a union whose first field is the type, so both assignments reach the same bytes.
// Keycode and scancode are separate arguments, which lets a test send a key known by only one of
// them.
SDL_Event key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0, SDL_Scancode code = SDL_SCANCODE_UNKNOWN) {
  SDL_Event e{};
  e.type = type;
  e.key.type = type;
  e.key.repeat = repeat;
  e.key.keysym.sym = sym;
  e.key.keysym.scancode = code;
  return e;
}

// The which argument names the mouse: 0 stands for an ordinary one, while SDL_TOUCH_MOUSEID marks
// the mouse events SDL makes up from a finger.
SDL_Event button(Uint32 type, int x, int y, Uint8 which_button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.type = type;
  e.button.button = which_button;
  e.button.which = which;
  e.button.x = x, e.button.y = y;
  return e;
}

SDL_Event motion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x, e.motion.y = y;
  return e;
}

// Unlike the mouse helpers, x and y are fractions of the window from 0 to 1, as SDL reports
// fingers. Device 1 is just some touch device that differs from SDL_MOUSE_TOUCHID.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.type = type;
  e.tfinger.touchId = device;
  e.tfinger.fingerId = id;
  e.tfinger.x = x, e.tfinger.y = y;
  return e;
}

SDL_Event window(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

SDL_Event plain(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

// The translator remembers earlier events, such as which fingers are down, so the order of a feed
// matters. GoogleTest builds a new fixture for each test, so no state passes from one to the next.
struct translator : ::testing::Test {
  plat::event_translator t;
  std::vector<eng::input_event> out;
  plat::window_news news;
  // A 400 × 300 window whose drawable is twice as dense.
  void SetUp() override { t.set_geometry(400, 300, 800, 600); }
  // Results are appended: a second feed in the same test continues with the same translator state,
  // out and news.
  void feed(std::initializer_list<SDL_Event> events) {
    for (const auto& e : events) t.translate(e, out, news);
  }
};

TEST_F(translator, keys_count_once_and_unknown_keys_are_ignored) {
  // Five events give three results: the second x press carries the repeat flag, and a is not one
  // of the game's keys.
  feed({key(SDL_KEYDOWN, SDLK_x), key(SDL_KEYDOWN, SDLK_x, 1), key(SDL_KEYDOWN, SDLK_a), key(SDL_KEYUP, SDLK_x),
        key(SDL_KEYDOWN, SDLK_BACKSPACE)});
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].type, ev::key_down);
  EXPECT_EQ(out[0].k, eng::key::x);
  EXPECT_EQ(out[1].type, ev::key_up);
  EXPECT_EQ(out[2].k, eng::key::backspace);
}

TEST_F(translator, the_phones_back_key_is_backspace) {
  // Either code is enough to recognise Back: the third event has only the scancode, the fourth
  // only the keycode. The fourth also follows a press without a release, yet still counts, because
  // its repeat flag is 0.
  feed({key(SDL_KEYDOWN, SDLK_AC_BACK, 0, SDL_SCANCODE_AC_BACK), key(SDL_KEYUP, SDLK_AC_BACK, 0, SDL_SCANCODE_AC_BACK),
        key(SDL_KEYDOWN, SDLK_UNKNOWN, 0, SDL_SCANCODE_AC_BACK), key(SDL_KEYDOWN, SDLK_AC_BACK)});
  const ev want[] = {ev::key_down, ev::key_up, ev::key_down, ev::key_down};
  ASSERT_EQ(out.size(), std::size(want));
  for (std::size_t i = 0; i < out.size(); ++i) {
    EXPECT_EQ(out[i].type, want[i]) << i;
    EXPECT_EQ(out[i].k, eng::key::backspace) << i;
  }
}

TEST_F(translator, the_mouse_is_touch_zero_in_device_pixels) {
  // The last three events must add nothing. The right button is not a touch, and the
  // SDL_TOUCH_MOUSEID pair copies a finger that would otherwise be heard twice.
  feed({motion(10, 20), button(SDL_MOUSEBUTTONDOWN, 100, 50), motion(110, 60), button(SDL_MOUSEBUTTONUP, 120, 70),
        button(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT),
        button(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), motion(5, 5, SDL_TOUCH_MOUSEID)});
  const ev want[] = {ev::touch_move, ev::touch_down, ev::touch_move, ev::touch_up};
  ASSERT_EQ(out.size(), std::size(want));
  for (std::size_t i = 0; i < out.size(); ++i) {
    EXPECT_EQ(out[i].type, want[i]) << i;
    EXPECT_EQ(out[i].touch, 0);
  }
  // The press at window point (100, 50) is doubled by the 800 × 600 drawable of the 400 × 300
  // window.
  EXPECT_FLOAT_EQ(out[1].x, 200);
  EXPECT_FLOAT_EQ(out[1].y, 100);
}

TEST_F(translator, fingers_are_touches_from_one_and_their_ids_are_reused) {
  // Finger 77 takes touch 1 and 91 takes touch 2; once 77 lifts, finger 12 gets the freed 1.
  // Finger 500 moves without ever going down, and the last one is SDL's touch copy of the mouse,
  // so both are dropped.
  feed({finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f), finger(SDL_FINGERDOWN, 91, 0.25f, 0.1f),
        finger(SDL_FINGERMOTION, 91, 0.3f, 0.2f), finger(SDL_FINGERUP, 77, 0.5f, 0.5f),
        finger(SDL_FINGERDOWN, 12, 1, 1), finger(SDL_FINGERMOTION, 500, 0, 0),
        finger(SDL_FINGERDOWN, 3, 0, 0, SDL_MOUSE_TOUCHID)});
  struct want {
    ev type;
    int touch;
    float x, y;
  };
  // Fractions are scaled by the drawable, not the window: (0.25, 0.1) becomes 0.25 × 800 = 200 and
  // 0.1 × 600 = 60.
  const want w[] = {{ev::touch_down, 1, 400, 300}, {ev::touch_down, 2, 200, 60}, {ev::touch_move, 2, 240, 120},
                    {ev::touch_up, 1, 400, 300},   {ev::touch_down, 1, 800, 600}};
  ASSERT_EQ(out.size(), std::size(w));
  for (std::size_t i = 0; i < out.size(); ++i) {
    EXPECT_EQ(out[i].type, w[i].type) << i;
    EXPECT_EQ(out[i].touch, w[i].touch) << i;
    EXPECT_FLOAT_EQ(out[i].x, w[i].x) << i;
    EXPECT_FLOAT_EQ(out[i].y, w[i].y) << i;
  }
}

TEST_F(translator, leaving_the_foreground_is_one_suspend_and_one_resume) {
  // Minimising and entering the background both report the same departure, so the second adds no
  // suspend. Likewise the first return event resumes, and the two restores after it find nothing
  // suspended.
  feed({window(SDL_WINDOWEVENT_MINIMIZED), plain(SDL_APP_WILLENTERBACKGROUND), plain(SDL_APP_DIDENTERFOREGROUND),
        window(SDL_WINDOWEVENT_RESTORED), window(SDL_WINDOWEVENT_RESTORED)});
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].type, ev::suspend);
  EXPECT_EQ(out[1].type, ev::resume);
  EXPECT_FALSE(t.suspended());
}

TEST_F(translator, window_news) {
  feed({window(SDL_WINDOWEVENT_SIZE_CHANGED)});
  EXPECT_TRUE(news.resized);
  EXPECT_FALSE(news.quit);
  // These go to the window's owner through news; the game's own event list stays empty throughout.
  feed({plain(SDL_QUIT), plain(SDL_RENDER_DEVICE_RESET)});
  EXPECT_TRUE(news.quit);
  EXPECT_TRUE(news.device_reset);
  EXPECT_TRUE(out.empty());
}

}  // namespace
