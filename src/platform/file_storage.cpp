#include "platform/file_storage.hpp"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <system_error>
#include <vector>

namespace plat {
namespace {

constexpr std::size_t kReadChunk = 4096;
constexpr std::string_view kTempSuffix = ".tmp-XXXXXX";  // mkstemp fills in the X's

bool exists_but_unreadable(const std::filesystem::path& p) {
  const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd >= 0) {
    ::close(fd);
    return false;
  }
  return errno != ENOENT;
}

// The new name only lasts once the folder's entry is on disk too; not every file system allows
// syncing a folder, so a failure here is not a failed write.
void sync_dir(const std::filesystem::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool write_all_and_sync(int fd, std::string_view data) {
  std::FILE* f = ::fdopen(fd, "wb");
  if (!f) {
    ::close(fd);
    return false;
  }
  bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
  ok = ok && std::fflush(f) == 0;
  ok = ok && ::fsync(::fileno(f)) == 0;
  ok = (std::fclose(f) == 0) && ok;
  return ok;
}

}  // namespace

file_storage::file_storage(std::filesystem::path dir) : dir_(std::move(dir)) {
  std::error_code ec;
  std::filesystem::create_directories(dir_, ec);
}

bool file_storage::valid_name(std::string_view name) {
  return !name.empty() && name != "." && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos &&
         name.find("..") == std::string_view::npos;
}

std::optional<std::string> file_storage::read(const std::string& name) {
  if (!valid_name(name)) return std::nullopt;
  const int fd = ::open((dir_ / name).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  std::string out;
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  std::array<char, kReadChunk> buf{};
  while (ok) {
    const ssize_t n = ::read(fd, buf.data(), buf.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    out.append(buf.data(), static_cast<std::size_t>(n));
  }
  ::close(fd);
  if (!ok) return std::nullopt;
  return out;
}

bool file_storage::write(const std::string& name, std::string_view data) {
  if (!valid_name(name)) return false;
  const std::filesystem::path target = dir_ / name;
  if (exists_but_unreadable(target)) return false;

  // The temporary file sits beside the target so that the rename stays within one file system;
  // mkstemp makes it private to the user, which is right for a save.
  const std::string pattern = (dir_ / ("." + name)).string() + std::string(kTempSuffix);
  std::vector<char> temp(pattern.begin(), pattern.end());
  temp.push_back('\0');
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;

  const bool ok = write_all_and_sync(fd, data) && ::rename(temp.data(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.data());
    return false;
  }
  sync_dir(dir_);
  return true;
}

}  // namespace plat
