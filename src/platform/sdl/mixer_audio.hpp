#pragma once
// Sound on SDL_mixer. Each sound's samples are made the first time it plays and kept; sixteen
// channels are shared out by priority. The mix never clips: the channels are summed in floating
// point with room for all sixteen at full scale, the music sits lower than the effects, and a
// limiter brings the sum under full scale. With no sound device it falls back to SDL's dummy
// driver and plays on silently, so the game never notices.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/services.hpp"
#include "platform/sdl/limiter.hpp"

struct Mix_Chunk;

namespace plat {

// Mono samples (-1..1) of a sound at a sample rate (the art pipeline's by default).
using pcm_source = std::function<std::vector<float>(int sound, int sample_rate)>;
// Whether a sound is a music track (the art pipeline's table by default).
using music_test = std::function<bool(int sound)>;

class mixer_audio : public eng::audio_backend {
 public:
  static constexpr int channel_count = 16;
  // A tune is mastered near full scale on its own; under the effects it is a bed, 6 dB down, so
  // that the limiter seldom has to act.
  static constexpr float music_gain = 0.5f;

  // Opens the sound device (or the dummy one); reports a fallback on stderr in one line.
  explicit mixer_audio(pcm_source source = {}, music_test is_music = {});
  ~mixer_audio() override;
  mixer_audio(const mixer_audio&) = delete;
  mixer_audio& operator=(const mixer_audio&) = delete;

  void play(int sound, int priority, bool loop) override;
  void stop(int sound) override;
  void stop_all() override;
  void pause(int sound) override;
  void resume(int sound) override;

  bool open() const { return open_; }
  bool fell_back() const { return fell_back_; }  // playing on the dummy driver
  int channels_of(int sound) const;              // channels now playing (or paused on) it
  int output_channels() const { return channels_; }  // samples a frame, float each

 private:
  struct slot {
    int sound = -1;
    int priority = 0;
  };
  struct chunk {
    std::vector<float> pcm;  // owned here: Mix_QuickLoad_RAW does not copy
    Mix_Chunk* mix = nullptr;
  };

  bool open_device();
  Mix_Chunk* chunk_for(int sound);
  int free_channel(int priority);
  static void finish(void* self, std::uint8_t* stream, int bytes);
  template <class F>
  void each_channel_of(int sound, F&& f);

  pcm_source source_;
  music_test is_music_;
  std::unique_ptr<limiter> limiter_;  // used on SDL's audio thread only, once the device is open
  bool open_ = false, fell_back_ = false;
  int rate_ = 0, channels_ = 0;
  std::array<slot, channel_count> slots_{};
  std::vector<std::unique_ptr<chunk>> chunks_;  // by sound id; made on first use
};

}  // namespace plat
