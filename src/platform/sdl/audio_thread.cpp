/*
 * Public calls become small records pushed under lock_, and a single worker pops them in order.
 * The device is a local of that worker, so it is used and destroyed there without locking. The
 * destructor raises closing_ under the same lock, then joins.
 */
#include "platform/sdl/audio_thread.hpp"

#include <utility>

namespace plat {

audio_thread::audio_thread(opener open) : worker_([this, open = std::move(open)] { run(open); }) {}

audio_thread::~audio_thread() {
  {
    const std::lock_guard hold(lock_);
    closing_ = true;
  }
  wake_.notify_one();
  worker_.join();
}

void audio_thread::play(int sound, int priority, bool loop) { submit({op::play, sound, priority, loop}); }
void audio_thread::stop(int sound) { submit({op::stop, sound}); }
void audio_thread::stop_all() { submit({op::stop_all}); }
void audio_thread::pause(int sound) { submit({op::pause, sound}); }
void audio_thread::resume(int sound) { submit({op::resume, sound}); }

void audio_thread::submit(const call& c) {
  {
    const std::lock_guard hold(lock_);
    queue_.push_back(c);
  }
  wake_.notify_one();
}

void audio_thread::run(const opener& open) {
  const std::unique_ptr<eng::audio_backend> device = open();
  std::unique_lock hold(lock_);
  for (;;) {
    wake_.wait(hold, [this] { return closing_ || !queue_.empty(); });
    // Tests the queue rather than closing_, so calls queued before shutdown still run.
    if (queue_.empty()) return;  // closing, and nothing left to do
    const call c = queue_.front();
    queue_.pop_front();
    // Unlocked during the device call, so submit does not wait for slow sound work.
    hold.unlock();
    // When the opener returned null, calls are dropped instead of piling up.
    if (device) forward(*device, c);
    hold.lock();
  }
}

void audio_thread::forward(eng::audio_backend& device, const call& c) {
  switch (c.what) {
    case op::play: device.play(c.sound, c.priority, c.loop); break;
    case op::stop: device.stop(c.sound); break;
    case op::stop_all: device.stop_all(); break;
    case op::pause: device.pause(c.sound); break;
    case op::resume: device.resume(c.sound); break;
  }
}

}  // namespace plat
