#include "platform/file_storage.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace plat {
namespace {

namespace fs = std::filesystem;

class FileStorage : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "kelvane-storage-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(root_ / "saves", fs::perms::owner_all, ec);
    fs::remove_all(root_, ec);
  }
  std::vector<std::string> entries(const fs::path& dir) const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    return names;
  }
  static bool running_as_root() { return ::geteuid() == 0; }

  fs::path root_;
};

TEST_F(FileStorage, ReplacesTheWholeFileAndLeavesNothingBeside) {
  file_storage storage(root_ / "saves");
  EXPECT_EQ(storage.read("kelvanecw.ini"), std::nullopt);
  ASSERT_TRUE(storage.write("kelvanecw.ini", "[a]\nk=old and longer\n"));
  ASSERT_TRUE(storage.write("kelvanecw.ini", std::string("new\0bytes", 9)));
  EXPECT_EQ(storage.read("kelvanecw.ini"), std::string("new\0bytes", 9));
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
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = kLimit;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool ok = storage.write("kelvanecw.ini", std::string(kLimit * 100, 'x'));
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, old_handler);

  EXPECT_FALSE(ok);
  EXPECT_EQ(storage.read("kelvanecw.ini"), "old");
  EXPECT_EQ(entries(root_ / "saves"), std::vector<std::string>{"kelvanecw.ini"});
}

TEST_F(FileStorage, AFolderThatCannotBeMadeFailsEveryWrite) {
  std::ofstream(root_ / "blocker") << "a file where the folder should be";
  file_storage storage(root_ / "blocker" / "saves");
  EXPECT_FALSE(storage.write("kelvanecw.ini", "data"));
  EXPECT_EQ(storage.read("kelvanecw.ini"), std::nullopt);
}

TEST_F(FileStorage, AReadOnlyFolderKeepsTheOldFile) {
  if (running_as_root()) GTEST_SKIP() << "root writes into read-only folders";
  file_storage storage(root_ / "saves");
  ASSERT_TRUE(storage.write("kelvanecw.ini", "old"));
  fs::permissions(root_ / "saves", fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_FALSE(storage.write("kelvanecw.ini", "new"));
  EXPECT_EQ(storage.read("kelvanecw.ini"), "old");
}

TEST_F(FileStorage, AnUnreadableFileIsNeverReplaced) {
  if (running_as_root()) GTEST_SKIP() << "root reads every file";
  file_storage storage(root_ / "saves");
  ASSERT_TRUE(storage.write("kelvanecw.ini", "progress"));
  fs::permissions(root_ / "saves" / "kelvanecw.ini", fs::perms::none);
  EXPECT_EQ(storage.read("kelvanecw.ini"), std::nullopt);
  EXPECT_FALSE(storage.write("kelvanecw.ini", "defaults"));
  fs::permissions(root_ / "saves" / "kelvanecw.ini", fs::perms::owner_read);
  EXPECT_EQ(storage.read("kelvanecw.ini"), "progress");
}

TEST_F(FileStorage, RefusesNamesThatLeaveTheFolder) {
  fs::create_directories(root_ / "saves" / "sub");
  std::ofstream(root_ / "outside") << "secret";
  std::ofstream(root_ / "saves" / "sub" / "inner") << "inner";
  file_storage storage(root_ / "saves");
  const std::string bad[] = {
      "", ".", "..", "../outside", "sub/inner", "/etc/passwd", "sub\\inner", "x..y", std::string("a\0b", 3),
  };
  for (const std::string& name : bad) {
    EXPECT_EQ(storage.read(name), std::nullopt) << name;
    EXPECT_FALSE(storage.write(name, "overwritten")) << name;
  }
  EXPECT_EQ(file_storage(root_).read("outside"), "secret");
  EXPECT_EQ(file_storage(root_ / "saves" / "sub").read("inner"), "inner");
  EXPECT_TRUE(storage.write("good.name-1.ini", "ok"));
}

}  // namespace
}  // namespace plat
