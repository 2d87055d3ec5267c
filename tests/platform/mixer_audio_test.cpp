// The mixer backend on a machine without a sound card: it falls back to the dummy driver and
// plays on; its sixteen channels go to the most important sounds; what it sends to the device
// never clips, however many loud sounds play at once.
#include "platform/sdl/mixer_audio.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// One second of a square wave for any sound: long enough to still play while the test looks.
std::vector<float> tone(int, int rate) {
  std::vector<float> pcm(static_cast<std::size_t>(rate));
  for (std::size_t i = 0; i < pcm.size(); ++i) pcm[i] = (i / 50) % 2 ? 0.1f : -0.1f;
  return pcm;
}

// Sets an environment variable for a scope and puts the old value back after.
class scoped_env {
 public:
  scoped_env(const char* name, const std::string& value) : name_(name) {
    const char* before = std::getenv(name);
    had_ = before != nullptr;
    if (had_) old_ = before;
    setenv(name, value.c_str(), 1);
  }
  ~scoped_env() { had_ ? setenv(name_, old_.c_str(), 1) : unsetenv(name_); }
  scoped_env(const scoped_env&) = delete;
  scoped_env& operator=(const scoped_env&) = delete;

 private:
  const char* name_;
  std::string old_;
  bool had_ = false;
};

TEST(mixer_audio, falls_back_to_the_dummy_driver) {
  const scoped_env driver("SDL_AUDIODRIVER", "no_such_sound_driver");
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
}

// Four sounds at full scale, one of them a tune, played together through SDL's disk driver,
// which writes what the device would get to a file: loud, but nowhere at full scale.
TEST(mixer_audio, four_full_scale_sounds_at_once_do_not_clip) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "kelvane_test_mix.raw";
  std::filesystem::remove(file);
  const scoped_env driver("SDL_AUDIODRIVER", "disk"), out("SDL_DISKAUDIOFILE", file.string());
  auto loud = [](int sound, int rate) {
    std::vector<float> pcm(static_cast<std::size_t>(rate));
    const auto half = static_cast<std::size_t>(20 + 7 * sound);  // unlike periods: the peaks meet now and then
    for (std::size_t i = 0; i < pcm.size(); ++i) pcm[i] = (i / half) % 2 ? 1.0f : -1.0f;
    return pcm;
  };
  float ceiling = 0;
  int channels = 0;
  {
    plat::mixer_audio audio(loud, [](int sound) { return sound == 0; });
    ASSERT_TRUE(audio.open());
    ASSERT_FALSE(audio.fell_back());
    for (int s = 0; s < 4; ++s) audio.play(s, 1, true);
    SDL_Delay(300);  // the disk driver writes in real time
    channels = audio.output_channels();
    ceiling = plat::limiter::default_ceiling;
  }
  std::ifstream in(file, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<float> mix(bytes.size() / sizeof(float));
  std::memcpy(mix.data(), bytes.data(), mix.size() * sizeof(float));
  std::filesystem::remove(file);
  ASSERT_GT(channels, 0);
  ASSERT_GT(mix.size(), 4096u);  // a few buffers' worth
  float peak = 0;
  for (float s : mix) peak = std::max(peak, std::abs(s));
  EXPECT_LE(peak, ceiling * 1.0001f);
  EXPECT_GT(peak, 0.8f * ceiling);  // turned down to the ceiling, not to near silence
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
