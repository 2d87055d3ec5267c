// The sound thread never keeps the game waiting: calls made while the device is still opening
// are carried out once it is open, in the order they were made, on the thread that owns it.
#include "platform/sdl/audio_thread.hpp"

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <thread>
#include <vector>

namespace {

// Writes down every call it gets, and on which thread; it is made and destroyed on the sound thread.
struct recorded {
  std::vector<std::string> calls;
  std::thread::id made_on, calls_on, destroyed_on;
};

class recording_backend : public eng::audio_backend {
 public:
  explicit recording_backend(recorded& r) : r_(r) { r_.made_on = std::this_thread::get_id(); }
  ~recording_backend() override { r_.destroyed_on = std::this_thread::get_id(); }
  void play(int s, int priority, bool loop) override {
    note("play " + std::to_string(s) + " " + std::to_string(priority) + (loop ? " loop" : ""));
  }
  void stop(int s) override { note("stop " + std::to_string(s)); }
  void stop_all() override { note("stop_all"); }
  void pause(int s) override { note("pause " + std::to_string(s)); }
  void resume(int s) override { note("resume " + std::to_string(s)); }

 private:
  void note(std::string c) {
    r_.calls_on = std::this_thread::get_id();
    r_.calls.push_back(std::move(c));
  }
  recorded& r_;
};

TEST(audio_thread, calls_made_while_the_device_opens_are_carried_out_in_order) {
  recorded rec;
  std::promise<void> device_ready;
  std::shared_future<void> ready = device_ready.get_future().share();
  {
    plat::audio_thread sound([&rec, ready] {
      ready.wait();  // a slow device: the game goes on meanwhile
      return std::make_unique<recording_backend>(rec);
    });
    sound.stop_all();
    sound.play(8, 8, true);
    sound.play(3, 1, false);
    sound.pause(8);
    sound.resume(8);
    sound.stop(3);
    device_ready.set_value();
  }  // closing carries out everything queued
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"stop_all", "play 8 8 loop", "play 3 1", "pause 8", "resume 8", "stop 3"}));
  EXPECT_NE(rec.made_on, std::this_thread::get_id());
  EXPECT_EQ(rec.calls_on, rec.made_on);
  EXPECT_EQ(rec.destroyed_on, rec.made_on);
}

}  // namespace
