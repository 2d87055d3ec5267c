#pragma once
// Whole files in one folder, replaced atomically: a crash or power loss during a save leaves the
// old file or the new one, never a mix. A file that exists but cannot be read is never replaced:
// to the game it looks like no save at all, and replacing it would lose the player's progress.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services.hpp"

namespace plat {

class file_storage : public eng::storage_service {
 public:
  // Creates the folder if it is missing; if that fails, every write returns false.
  explicit file_storage(std::filesystem::path dir);

  std::optional<std::string> read(const std::string& name) override;
  bool write(const std::string& name, std::string_view data) override;

  const std::filesystem::path& dir() const { return dir_; }

  // A bare file name: nothing that could reach outside the folder.
  static bool valid_name(std::string_view name);

 private:
  std::filesystem::path dir_;
};

}  // namespace plat
