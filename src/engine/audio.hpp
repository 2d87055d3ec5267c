#pragma once
// What is playing, decided by the runtime from each sound's length, so that "is it still playing"
// answers the same on a device, headless, and in a replay. The backend only makes it heard.
#include <string>
#include <vector>

#include "engine/services.hpp"

namespace eng {

using sound_id = int;

struct sound_meta {
  std::string name;
  int length_frames = 1;  // whole frames the sound lasts when played once
  bool music = false;
};
using sound_table = std::vector<sound_meta>;

struct voice {
  sound_id sound = -1;
  bool loop = false;
  bool paused = false;
  int started = 0;    // frame
  int remaining = 0;  // frames left of a one-shot
};

class audio {
 public:
  audio(const sound_table& table, audio_backend* backend) : table_(&table), backend_(backend) {}
  void set_backend(audio_backend* b) { backend_ = b; }

  void play(sound_id s, int priority, bool loop);
  void stop(sound_id s);
  void stop_all();
  void pause(sound_id s);
  void resume(sound_id s);
  void pause_all();
  void resume_all();
  bool is_playing(sound_id s) const;  // paused sounds count as playing

  const std::vector<voice>& voices() const { return voices_; }
  const std::vector<sound_id>& started_this_frame() const { return started_; }
  sound_id music() const;  // the music track playing, or -1
  const sound_table& table() const { return *table_; }

  // Called by the runtime at the start of each frame.
  void begin_frame(int frame);

 private:
  const sound_table* table_;
  audio_backend* backend_;
  std::vector<voice> voices_;
  std::vector<sound_id> started_;
  int frame_ = -1;  // sounds started on entering the first screen start before frame 0
};

}  // namespace eng
