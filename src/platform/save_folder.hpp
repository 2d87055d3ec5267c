#pragma once
// Where the save file lives when the command line does not say.
#include <filesystem>

namespace plat {

// The per-user data folder (created if missing); the current folder, with one line on stderr,
// when the system has none.
std::filesystem::path default_save_folder();

}  // namespace plat
