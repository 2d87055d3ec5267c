/*
 * Runs the file storage against a real temporary folder and checks what is left on disk after
 * good, failed and forbidden saves. Each test builds a storage on a folder under root_, writes
 * through it, then looks both through the storage and directly at the file system. Several tests
 * first spoil the surroundings with limits, permissions, links or leftover files. The recurring
 * rule is that a save either replaces the whole content or leaves the old one, with no stray file
 * beside it.
 */
#include "platform/file_storage.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace plat {
namespace {

namespace fs = std::filesystem;

// The text of a file the storage found; nullopt when it found none or refused it.
std::optional<std::string> contents(file_storage& storage, const std::string& name) {
  // Missing and refused look alike here, so tests that must tell them apart check the status of
  // read itself.
  eng::stored_file f = storage.read(name);
  if (f.status != eng::stored_file::state::found) return std::nullopt;
  return std::move(f.text);
}

class FileStorage : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "kelvane-storage-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs the string's own writable buffer, and root_
    // can be set only afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    // A folder without write permission would not let its entries be deleted, and one test leaves
    // saves that way. The error code keeps a missing folder from throwing during cleanup.
    fs::permissions(root_ / "saves", fs::perms::owner_all, ec);
    fs::remove_all(root_, ec);
  }
  // Hidden names are listed too, so a leftover temporary file starting with a dot shows up. The
  // order is unspecified, which does not matter to callers expecting a single name.
  std::vector<std::string> entries(const fs::path& dir) const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    return names;
  }
  // Permission bits do not hold root back, so tests that rely on them skip when this is true.
  static bool running_as_root() { return ::geteuid() == 0; }

  fs::path root_;
};

TEST_F(FileStorage, ReplacesTheWholeFileAndLeavesNothingBeside) {
  file_storage storage(root_ / "saves");
  EXPECT_EQ(storage.read("kelvanecw.ini").status, eng::stored_file::state::missing);
  ASSERT_TRUE(storage.write("kelvanecw.ini", "[a]\nk=old and longer\n"));
  // The new content is shorter than the old, so a tail left from the old file would show. The
  // explicit length of 9 carries the zero byte, where a plain C string would end after "new".
  ASSERT_TRUE(storage.write("kelvanecw.ini", std::string("new\0bytes", 9)));
  EXPECT_EQ(contents(storage, "kelvanecw.ini"), std::string("new\0bytes", 9));
  EXPECT_EQ(entries(root_ / "saves"), std::vector<std::string>{"kelvanecw.ini"});
}

// A write that fails halfway (here the file-size limit, as a full disk would) must leave the old
// file whole and no temporary file behind.
TEST_F(FileStorage, AFailedWriteKeepsTheOldFile) {
  file_storage storage(root_ / "saves");
  ASSERT_TRUE(storage.write("kelvanecw.ini", "old"));

  constexpr rlim_t kLimit = 64;
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default SIGXFSZ ends the process; ignored, it lets the oversized write return an error
  // instead.
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit is lowered, since a process without privileges may raise that again up to
  // the unchanged hard limit.
  small.rlim_cur = kLimit;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // 6400 bytes against a limit of 64. The result is kept and checked later, because the limit
  // covers the whole process, including any file the test's own output goes to.
  const bool ok = storage.write("kelvanecw.ini", std::string(kLimit * 100, 'x'));
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, old_handler);

  EXPECT_FALSE(ok);
  EXPECT_EQ(contents(storage, "kelvanecw.ini"), "old");
  EXPECT_EQ(entries(root_ / "saves"), std::vector<std::string>{"kelvanecw.ini"});
}

TEST_F(FileStorage, AFolderThatCannotBeMadeFailsEveryWrite) {
  // A regular file cannot hold a subfolder, so this fails for root as well and needs no skip.
  std::ofstream(root_ / "blocker") << "a file where the folder should be";
  file_storage storage(root_ / "blocker" / "saves");
  EXPECT_FALSE(storage.write("kelvanecw.ini", "data"));
  EXPECT_EQ(contents(storage, "kelvanecw.ini"), std::nullopt);
}

TEST_F(FileStorage, AReadOnlyFolderKeepsTheOldFile) {
  if (running_as_root()) GTEST_SKIP() << "root writes into read-only folders";
  file_storage storage(root_ / "saves");
  ASSERT_TRUE(storage.write("kelvanecw.ini", "old"));
  // Read and search rights remain, so the old file can still be opened, but no new entry can be
  // made in the folder.
  fs::permissions(root_ / "saves", fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_FALSE(storage.write("kelvanecw.ini", "new"));
  EXPECT_EQ(contents(storage, "kelvanecw.ini"), "old");
}

TEST_F(FileStorage, AnUnreadableFileIsNeverReplaced) {
  if (running_as_root()) GTEST_SKIP() << "root reads every file";
  file_storage storage(root_ / "saves");
  ASSERT_TRUE(storage.write("kelvanecw.ini", "progress"));
  // The folder stays writable, so a rename over this file would succeed. The storage itself has to
  // decline, or defaults would replace progress it merely could not read.
  fs::permissions(root_ / "saves" / "kelvanecw.ini", fs::perms::none);
  EXPECT_EQ(storage.read("kelvanecw.ini").status, eng::stored_file::state::refused);
  EXPECT_FALSE(storage.write("kelvanecw.ini", "defaults"));
  fs::permissions(root_ / "saves" / "kelvanecw.ini", fs::perms::owner_read);
  EXPECT_EQ(contents(storage, "kelvanecw.ini"), "progress");
}

TEST_F(FileStorage, RefusesNamesThatLeaveTheFolder) {
  // The files that some bad names point to really exist, so an empty result for those cannot come
  // from a missing file.
  fs::create_directories(root_ / "saves" / "sub");
  std::ofstream(root_ / "outside") << "secret";
  std::ofstream(root_ / "saves" / "sub" / "inner") << "inner";
  file_storage storage(root_ / "saves");
  // Some entries are stricter than the file system needs: a backslash and "x..y" are ordinary name
  // characters on POSIX. The last name is three bytes long and would shrink to "a" in a C call.
  const std::string bad[] = {
      "", ".", "..", "../outside", "sub/inner", "/etc/passwd", "sub\\inner", "x..y", std::string("a\0b", 3),
  };
  for (const std::string& name : bad) {
    EXPECT_EQ(contents(storage, name), std::nullopt) << name;
    EXPECT_FALSE(storage.write(name, "overwritten")) << name;
  }
  // Storages rooted at the right folders show that both files are readable and were not
  // overwritten. The good name then shows that single dots, dashes and digits are allowed.
  file_storage above(root_), below(root_ / "saves" / "sub");
  EXPECT_EQ(contents(above, "outside"), "secret");
  EXPECT_EQ(contents(below, "inner"), "inner");
  EXPECT_TRUE(storage.write("good.name-1.ini", "ok"));
}

// As root, too: the link and the mode are the player's choices, and a save keeps both.
TEST_F(FileStorage, ASaveWritesThroughALinkAndKeepsTheFilesMode) {
  fs::create_directories(root_ / "real");
  file_storage real(root_ / "real");
  ASSERT_TRUE(real.write("kelvanecw.ini", "old"));
  ::chmod((root_ / "real" / "kelvanecw.ini").c_str(), 0640);
  // Constructing the storage has to create saves, as the link below is placed there before any
  // write.
  file_storage storage(root_ / "saves");
  // A relative target is resolved from the link's own folder, so this leads from saves to real.
  fs::create_symlink("../real/kelvanecw.ini", root_ / "saves" / "kelvanecw.ini");

  EXPECT_EQ(contents(storage, "kelvanecw.ini"), "old");
  ASSERT_TRUE(storage.write("kelvanecw.ini", "new"));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(root_ / "saves" / "kelvanecw.ini")));
  EXPECT_EQ(contents(real, "kelvanecw.ini"), "new");
  struct stat st {};
  ASSERT_EQ(::stat((root_ / "real" / "kelvanecw.ini").c_str(), &st), 0);
  // The mask drops the file type bits and keeps the permissions. A replacement file created with
  // default rights would fail here.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(entries(root_ / "saves"), std::vector<std::string>{"kelvanecw.ini"});
  EXPECT_EQ(entries(root_ / "real"), std::vector<std::string>{"kelvanecw.ini"});
}

// A save killed between its temporary file and the rename leaves the temporary file; the next
// save removes those old enough that no running save can own them.
TEST_F(FileStorage, TheNextSaveRemovesStaleTemporaryFiles) {
  file_storage storage(root_ / "saves");
  // Three leftovers differ in one respect each: old and ours, fresh and ours, old but belonging to
  // another file's save. Only the first may go.
  const fs::path stale = root_ / "saves" / ".kelvanecw.ini.tmp-AbC123";
  const fs::path recent = root_ / "saves" / ".kelvanecw.ini.tmp-XyZ789";
  const fs::path other = root_ / "saves" / ".other.ini.tmp-AbC123";
  for (const fs::path& p : {stale, recent, other}) std::ofstream(p) << "half a save";
  // utimes takes the access time, then the modification time; both are set 600 seconds back. The
  // recent file keeps the time of its creation.
  const timeval ten_minutes_ago[2] = {{::time(nullptr) - 600, 0}, {::time(nullptr) - 600, 0}};
  ASSERT_EQ(::utimes(stale.c_str(), ten_minutes_ago), 0);
  ASSERT_EQ(::utimes(other.c_str(), ten_minutes_ago), 0);

  ASSERT_TRUE(storage.write("kelvanecw.ini", "progress"));
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(recent));  // perhaps another instance, saving right now
  EXPECT_TRUE(fs::exists(other));   // not ours
}

// The storage remembers what it wrote to spare a save from reading the file again; a change made
// behind its back must still be seen.
TEST_F(FileStorage, AFileChangedByAnotherProgramIsReadAfresh) {
  file_storage storage(root_ / "saves");
  ASSERT_TRUE(storage.write("kelvanecw.ini", "ours"));
  EXPECT_EQ(contents(storage, "kelvanecw.ini"), "ours");
  // Both texts are four bytes, so comparing sizes alone would miss the edit and return the
  // remembered "ours".
  std::ofstream(root_ / "saves" / "kelvanecw.ini", std::ios::trunc) << "edit";  // same size
  EXPECT_EQ(contents(storage, "kelvanecw.ini"), "edit");
}

}  // namespace
}  // namespace plat
