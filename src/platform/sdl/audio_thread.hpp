#pragma once
// Sound work on a thread of its own, so it never holds up a frame: opening the device (on a
// machine without a sound card SDL's ALSA driver takes about a tenth of a second to give up
// before the silent driver takes over) and making a sound's samples the first time it plays
// (a music track takes over a tenth of a second to render). The game's calls are queued in
// order and carried out there, on the backend the opener makes on that thread.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/services.hpp"

namespace plat {

class audio_thread : public eng::audio_backend {
 public:
  using opener = std::function<std::unique_ptr<eng::audio_backend>()>;

  // Starts the thread, which opens the device at once.
  explicit audio_thread(opener open);
  // Carries out what is queued, closes the device (on its thread) and joins it.
  ~audio_thread() override;
  audio_thread(const audio_thread&) = delete;
  audio_thread& operator=(const audio_thread&) = delete;

  void play(int sound, int priority, bool loop) override;
  void stop(int sound) override;
  void stop_all() override;
  void pause(int sound) override;
  void resume(int sound) override;

 private:
  enum class op : std::uint8_t { play, stop, stop_all, pause, resume };
  struct call {
    op what;
    int sound = 0, priority = 0;
    bool loop = false;
  };
  void submit(const call& c);
  void run(const opener& open);
  static void forward(eng::audio_backend& device, const call& c);

  std::mutex lock_;
  std::condition_variable wake_;
  std::deque<call> queue_;  // guarded by lock_
  bool closing_ = false;    // guarded by lock_
  std::thread worker_;      // last: it starts once everything above exists
};

}  // namespace plat
