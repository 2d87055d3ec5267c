#include "platform/file_storage.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <ctime>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/printable.hpp"

namespace plat {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kReadChunk = 4096;
constexpr std::string_view kTempMark = ".tmp-";
constexpr std::string_view kTempSuffix = ".tmp-XXXXXX";  // mkstemp fills in the X's
constexpr std::size_t kTempRandom = 6;
constexpr int kMaxLinkHops = 40;  // as the kernel allows
// A save takes milliseconds; a temporary file this old belongs to a save that was killed.
constexpr std::time_t kStaleTempSeconds = 5 * 60;
constexpr mode_t kPermissionBits = 07777;

bool is_missing(int err) { return err == ENOENT || err == ENOTDIR; }

// The name a save must replace: the final target of any chain of symbolic links, so the link
// itself survives. nullopt for a loop, which no write can end.
std::optional<fs::path> resolve_links(fs::path p) {
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(p, ec))) return p;
    const fs::path to = fs::read_symlink(p, ec);
    if (ec) return std::nullopt;
    p = to.is_absolute() ? to : p.parent_path() / to;
  }
  return std::nullopt;
}

bool readable(const fs::path& p) {
  const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

// The new name only lasts once the folder's entry is on disk too; not every file system allows
// syncing a folder, so a failure here is not a failed write.
void sync_dir(const fs::path& dir) {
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

// Temporary files of saves that were killed before their rename.
void remove_stale_temps(const fs::path& folder, const std::string& file) {
  const std::string prefix = "." + file + std::string(kTempMark);
  const std::time_t now = std::time(nullptr);
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() != prefix.size() + kTempRandom || !name.starts_with(prefix)) continue;
    struct stat st {};
    if (::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (now - st.st_mtime >= kStaleTempSeconds) ::unlink(it->path().c_str());
  }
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

file_storage::identity file_storage::identity_of(const struct stat& st) {
  return {st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec, st.st_ctim.tv_sec,
          st.st_ctim.tv_nsec};
}

eng::stored_file file_storage::refuse(const std::string& name, const std::string& why) {
  known_.erase(name);
  auto& said = refused_[name];
  if (said != why) {
    std::fprintf(stderr, "kelvane: cannot read %s (%s); it is left untouched and nothing is saved to it\n",
                 eng::printable((dir_ / name).string(), eng::kQuotedPath).c_str(), why.c_str());
    said = why;
  }
  return {eng::stored_file::state::refused, {}};
}

eng::stored_file file_storage::read(const std::string& name) {
  using state = eng::stored_file::state;
  if (!valid_name(name)) return {};
  const fs::path path = dir_ / name;
  // Looked at before it is opened: opening a device can have effects of its own.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    const int err = errno;
    if (is_missing(err)) {
      known_.erase(name);
      refused_.erase(name);
      return {};
    }
    return refuse(name, std::strerror(err));
  }
  if (!S_ISREG(st.st_mode)) return refuse(name, "not a regular file");
  if (static_cast<std::uintmax_t>(st.st_size) > kMaxFileBytes) return refuse(name, "larger than 1 MB");
  if (const auto it = known_.find(name); it != known_.end() && it->second.id == identity_of(st))
    return {state::found, it->second.text};

  // Non-blocking, and checked again once open: it may have been swapped for a pipe meanwhile.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return refuse(name, std::strerror(errno));
  std::string out;
  const char* why = nullptr;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) why = "not a regular file";
  std::array<char, kReadChunk> buf{};
  while (!why) {
    const ssize_t n = ::read(fd, buf.data(), buf.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) why = std::strerror(errno);
    if (n <= 0) break;
    out.append(buf.data(), static_cast<std::size_t>(n));
    if (out.size() > kMaxFileBytes) why = "larger than 1 MB";
  }
  if (!why && ::fstat(fd, &st) != 0) why = std::strerror(errno);
  ::close(fd);
  if (why) return refuse(name, why);
  refused_.erase(name);
  known_[name] = {identity_of(st), out};
  return {state::found, std::move(out)};
}

bool file_storage::write(const std::string& name, std::string_view data) {
  if (!valid_name(name) || data.size() > kMaxFileBytes) return false;
  const std::optional<fs::path> target = resolve_links(dir_ / name);
  if (!target) return false;
  struct stat old {};
  const bool exists = ::stat(target->c_str(), &old) == 0;
  if (!exists && !is_missing(errno)) return false;
  // What read refuses is never replaced.
  if (exists && (!S_ISREG(old.st_mode) || static_cast<std::uintmax_t>(old.st_size) > kMaxFileBytes ||
                 !readable(*target)))
    return false;

  // The temporary file sits beside the target so that the rename stays within one file system;
  // mkstemp makes it private to the user, which is right for a new save; a replaced one keeps
  // the permissions its owner gave it.
  const fs::path folder = target->parent_path();
  const std::string file = target->filename().string();
  remove_stale_temps(folder, file);
  const std::string pattern = (folder / ("." + file)).string() + std::string(kTempSuffix);
  std::vector<char> temp(pattern.begin(), pattern.end());
  temp.push_back('\0');
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  if (exists && ::fchmod(fd, old.st_mode & kPermissionBits) != 0) {
    ::close(fd);
    ::unlink(temp.data());
    return false;
  }

  const bool ok = write_all_and_sync(fd, data) && ::rename(temp.data(), target->c_str()) == 0;
  if (!ok) {
    ::unlink(temp.data());
    return false;
  }
  sync_dir(folder);
  struct stat now {};
  if (::stat(target->c_str(), &now) == 0)
    known_[name] = {identity_of(now), std::string(data)};
  else
    known_.erase(name);
  return true;
}

}  // namespace plat
