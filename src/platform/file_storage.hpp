#pragma once
// Whole files in one folder, replaced atomically: a crash or power loss during a save leaves the
// old file or the new one, never a mix. A file that exists but cannot be used (unreadable, not a
// regular file, or larger than any save) is refused with one line on stderr and never replaced:
// replacing it would lose the player's progress. A name that is a symbolic link is written
// through to its target, and a replaced file keeps its permissions.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include <sys/stat.h>
#include <sys/types.h>

#include "engine/services.hpp"

namespace plat {

class file_storage : public eng::storage_service {
 public:
  // Larger than any save the game writes; a bigger file is damage or not a save at all.
  static constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;

  // Creates the folder if it is missing; if that fails, every write returns false.
  explicit file_storage(std::filesystem::path dir);

  eng::stored_file read(const std::string& name) override;
  bool write(const std::string& name, std::string_view data) override;

  const std::filesystem::path& dir() const { return dir_; }

  // A bare file name: nothing that could reach outside the folder.
  static bool valid_name(std::string_view name);

 private:
  // Enough of a file's status to tell that nobody has touched it since we last read or wrote it.
  struct identity {
    dev_t dev{};
    ino_t ino{};
    off_t size{};
    long mtime_s{}, mtime_ns{}, ctime_s{}, ctime_ns{};
    bool operator==(const identity&) const = default;
  };
  struct known_file {
    identity id;
    std::string text;
  };

  static identity identity_of(const struct stat& st);
  eng::stored_file refuse(const std::string& name, const std::string& why);

  std::filesystem::path dir_;
  std::map<std::string, known_file> known_;    // what each file held when we last saw it
  std::map<std::string, std::string> refused_;  // the reason last said for each refused file
};

}  // namespace plat
