#pragma once
// The outside world as the game sees it. The game never talks to a device or a network except
// through these; the desktop, headless and test platforms each provide them.
#include <optional>
#include <string>
#include <string_view>

namespace eng {

enum class platform_kind { desktop, android, ios };

class leaderboard_service {
 public:
  virtual ~leaderboard_service() = default;
  virtual bool signed_in() const = 0;
  virtual void sign_in() = 0;
  virtual bool available() const = 0;
  virtual void post_score(const std::string& board, double score) = 0;
  virtual void show(const std::string& board) = 0;  // empty board: every board
};

class advert_service {
 public:
  virtual ~advert_service() = default;
  virtual void init(const std::string& unit_id) = 0;
  virtual void load() = 0;
  virtual void show() = 0;
};

class web_service {
 public:
  virtual ~web_service() = default;
  virtual void open(const std::string& url) = 0;
};

// What reading a stored file found. `refused`: something is there that the game may not use (it
// cannot be read, is not a regular file, or is larger than any file the game writes); the storage
// has said why on stderr, and it never replaces that file either.
struct stored_file {
  enum class state { found, missing, refused };
  state status = state::missing;
  std::string text;  // the whole file when found
};

// Whole small files in the game's own save folder, by bare file name.
class storage_service {
 public:
  virtual ~storage_service() = default;
  virtual stored_file read(const std::string& name) = 0;
  // Replaces the file as a whole or not at all; false (and the old file kept) on any failure.
  virtual bool write(const std::string& name, std::string_view data) = 0;
};

// The renderer's cache of screen art; the game asks it to let go between screens.
class texture_service {
 public:
  virtual ~texture_service() = default;
  virtual void release_cached() = 0;
};

// Sound output. The runtime's own model decides what is playing; a backend only makes it heard.
class audio_backend {
 public:
  virtual ~audio_backend() = default;
  virtual void play(int sound, int priority, bool loop) = 0;
  virtual void stop(int sound) = 0;
  virtual void stop_all() = 0;
  virtual void pause(int sound) = 0;
  virtual void resume(int sound) = 0;
};

struct services {
  platform_kind kind = platform_kind::desktop;
  int device_w = 1152, device_h = 640;  // window or display size in pixels
  leaderboard_service* leaderboard = nullptr;
  advert_service* adverts = nullptr;
  web_service* web = nullptr;
  storage_service* storage = nullptr;
  texture_service* textures = nullptr;
  audio_backend* sound = nullptr;
  bool is_phone() const { return kind != platform_kind::desktop; }
};

}  // namespace eng
