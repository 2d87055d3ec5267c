// The sound model: what plays at the end of each frame follows from the sounds' lengths alone.
#include <algorithm>

#include "fixture.hpp"

namespace kt {
namespace {

class audio_test : public engine_test {
 protected:
  // Runs one frame whose step plays the sound.
  void play_in_next_frame(eng::sound_id s, bool loop) {
    probe& p = spawn("player");
    p.hook = [this, s, loop](probe& self, std::string_view ev) {
      if (ev != "step") return;
      w.sound().play(s, 0, loop);
      self.destroy();
    };
    run();
  }
  eng::audio& au() { return w.sound(); }
};

TEST_F(audio_test, OneShotPlaysAtTheEndOfExactlyItsLengthInFrames) {
  play_in_next_frame(snd_blip, false);
  const int started = w.frame();
  EXPECT_EQ(au().started_this_frame(), std::vector<eng::sound_id>{snd_blip});
  EXPECT_EQ(au().voices().at(0).started, started);
  for (int f = started; f < started + kBlipFrames; ++f) {
    EXPECT_TRUE(au().is_playing(snd_blip)) << "frame " << f - started << " of the sound";
    run();
  }
  EXPECT_FALSE(au().is_playing(snd_blip));
  EXPECT_TRUE(au().started_this_frame().empty());
}

TEST_F(audio_test, LoopPlaysUntilStopped) {
  play_in_next_frame(snd_hum, true);
  run(50);
  EXPECT_TRUE(au().is_playing(snd_hum));
  au().stop(snd_hum);
  EXPECT_FALSE(au().is_playing(snd_hum));
}

TEST_F(audio_test, PausedSoundCountsAsPlayingAndDoesNotAdvance) {
  constexpr int kPausedFrames = 10;
  play_in_next_frame(snd_blip, false);
  au().pause(snd_blip);
  run(kPausedFrames);
  EXPECT_TRUE(au().is_playing(snd_blip));
  EXPECT_TRUE(au().voices().at(0).paused);
  au().resume(snd_blip);
  // One frame of it was heard before the pause; the rest plays now.
  for (int f = 1; f < kBlipFrames; ++f) {
    run();
    EXPECT_TRUE(au().is_playing(snd_blip)) << f;
  }
  run();
  EXPECT_FALSE(au().is_playing(snd_blip));
}

TEST_F(audio_test, StopAllSilencesEverythingAndMusicIsTracked) {
  play_in_next_frame(snd_hum, true);
  play_in_next_frame(snd_tune, true);
  play_in_next_frame(snd_blip, false);
  EXPECT_EQ(au().music(), snd_tune);
  au().stop_all();
  EXPECT_TRUE(au().voices().empty());
  EXPECT_EQ(au().music(), -1);
  for (eng::sound_id s : {snd_blip, snd_hum, snd_tune}) EXPECT_FALSE(au().is_playing(s));
}

}  // namespace
}  // namespace kt
