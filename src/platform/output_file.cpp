/*
 * Writes, flushes and closes, keeping the errno of the first step that failed.
 */
#include "platform/output_file.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace plat {

std::string write_whole_file(const std::filesystem::path& file, std::string_view data) {
  std::FILE* f = std::fopen(file.c_str(), "wb");
  if (!f) return std::strerror(errno);
  bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size() && std::fflush(f) == 0;
  int err = ok ? 0 : errno;
  if (std::fclose(f) != 0 && ok) {
    ok = false;
    err = errno;
  }
  // EIO covers a failure that left errno at 0, so the message is not empty.
  return ok ? std::string() : std::string(std::strerror(err != 0 ? err : EIO));
}

}  // namespace plat
