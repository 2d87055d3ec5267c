#pragma once
// Writes a whole output file of a run (a dump, a screenshot) and says whether every byte got
// there: a full disk shows itself only at the flush or the close, so both are checked.
#include <filesystem>
#include <string>
#include <string_view>

namespace plat {

// "" when the file holds all of `data`; otherwise why not, in a few words.
std::string write_whole_file(const std::filesystem::path& file, std::string_view data);

}  // namespace plat
