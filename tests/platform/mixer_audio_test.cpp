// The mixer backend on a machine without a sound card: it falls back to the dummy driver and
// plays on; its sixteen channels go to the most important sounds.
#include "platform/sdl/mixer_audio.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// One second of a square wave for any sound: long enough to still play while the test looks.
std::vector<std::int16_t> tone(int, int rate) {
  std::vector<std::int16_t> pcm(static_cast<std::size_t>(rate));
  for (std::size_t i = 0; i < pcm.size(); ++i) pcm[i] = (i / 50) % 2 ? 3000 : -3000;
  return pcm;
}

TEST(mixer_audio, falls_back_to_the_dummy_driver) {
  const char* before = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = before ? before : "";
  setenv("SDL_AUDIODRIVER", "no_such_sound_driver", 1);
  {
    plat::mixer_audio audio(tone);
    ASSERT_TRUE(audio.open());
    EXPECT_TRUE(audio.fell_back());
    EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");
    audio.play(3, 1, true);
    EXPECT_EQ(audio.channels_of(3), 1);
    audio.pause(3);
    EXPECT_EQ(audio.channels_of(3), 1);  // a paused sound keeps its channel
    audio.stop(3);
    EXPECT_EQ(audio.channels_of(3), 0);
  }
  if (before)
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
}

TEST(mixer_audio, a_full_mixer_gives_way_only_to_equal_or_higher_priority) {
  plat::mixer_audio audio(tone);
  ASSERT_TRUE(audio.open());
  constexpr int kPriority = 5;
  for (int s = 0; s < plat::mixer_audio::channel_count; ++s) audio.play(s, s == 7 ? kPriority - 2 : kPriority, true);
  audio.play(100, kPriority - 3, true);  // below everything playing
  EXPECT_EQ(audio.channels_of(100), 0);
  audio.play(101, kPriority - 1, true);  // takes the one quieter channel
  EXPECT_EQ(audio.channels_of(101), 1);
  EXPECT_EQ(audio.channels_of(7), 0);
  audio.play(102, kPriority, true);      // ties take a channel too
  EXPECT_EQ(audio.channels_of(102), 1);
  EXPECT_EQ(audio.channels_of(101), 0);  // the lowest went first
  audio.stop_all();
  for (int s : {0, 15, 102}) EXPECT_EQ(audio.channels_of(s), 0);
}

}  // namespace
