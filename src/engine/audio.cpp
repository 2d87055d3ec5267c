/*
 * Tracks playing sounds as voices counted down in frames and passes requests on to the backend
 * when one is set. Nothing is read back from the backend, so queries depend only on the calls made
 * here and on begin_frame running once per frame.
 */
#include "engine/audio.hpp"

#include <algorithm>

namespace eng {

void audio::begin_frame(int frame) {
  frame_ = frame;
  started_.clear();
  for (auto& v : voices_)
    if (!v.loop && !v.paused) --v.remaining;
  // A one-shot of length 2 started in frame 5 has 1 left at frame 6 and is removed at frame 7; a
  // paused one keeps its count.
  std::erase_if(voices_, [](const voice& v) { return !v.loop && v.remaining <= 0; });
}

void audio::play(sound_id s, int priority, bool loop) {
  if (s < 0 || s >= static_cast<int>(table_->size())) return;
  // A length below 1 counts as one frame, so the voice lasts until the next begin_frame.
  voices_.push_back({s, loop, false, frame_, std::max(1, (*table_)[s].length_frames)});
  started_.push_back(s);
  if (backend_) backend_->play(s, priority, loop);
}

void audio::stop(sound_id s) {
  const auto n = std::erase_if(voices_, [s](const voice& v) { return v.sound == s; });
  if (n && backend_) backend_->stop(s);
}

void audio::stop_all() {
  voices_.clear();
  if (backend_) backend_->stop_all();
}

void audio::pause(sound_id s) {
  for (auto& v : voices_)
    if (v.sound == s) v.paused = true;
  if (backend_) backend_->pause(s);
}

void audio::resume(sound_id s) {
  for (auto& v : voices_)
    if (v.sound == s) v.paused = false;
  if (backend_) backend_->resume(s);
}

void audio::pause_all() {
  for (auto& v : voices_) {
    if (!v.paused && backend_) backend_->pause(v.sound);
    v.paused = true;
  }
}

void audio::resume_all() {
  for (auto& v : voices_) {
    if (v.paused && backend_) backend_->resume(v.sound);
    v.paused = false;
  }
}

bool audio::is_playing(sound_id s) const {
  return std::any_of(voices_.begin(), voices_.end(), [s](const voice& v) { return v.sound == s; });
}

sound_id audio::music() const {
  // Searched from the back, so the latest started track wins.
  for (auto it = voices_.rbegin(); it != voices_.rend(); ++it)
    if ((*table_)[it->sound].music) return it->sound;
  return -1;
}

}  // namespace eng
