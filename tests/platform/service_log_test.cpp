// Every outside call leaves one line `FRAME service call args`, and still reaches the service.
#include "platform/service_log.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <sstream>

#include "platform/platform_services.hpp"

namespace {

std::string read_all(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class service_log_file : public ::testing::Test {
 protected:
  // One file per test: CTest runs the tests of a program in parallel processes.
  std::filesystem::path file =
      std::filesystem::path(::testing::TempDir()) /
      (std::string("kelvane_service_log_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt");
  int frame = 0;
  void TearDown() override { std::filesystem::remove(file); }
};

TEST_F(service_log_file, phone_calls_are_logged_and_recorded) {
  plat::platform_services ps(eng::platform_kind::android, nullptr);
  ASSERT_TRUE(ps.log_to(file, [this] { return frame; }));
  eng::services& svc = ps.services();
  EXPECT_TRUE(svc.is_phone());
  frame = 3;
  svc.leaderboard->sign_in();
  svc.leaderboard->post_score("board_2", 1500);
  svc.leaderboard->post_score("board_2", 12.5);
  svc.leaderboard->show("");
  frame = 41;
  svc.adverts->init("unit-7");
  svc.adverts->load();
  svc.adverts->show();
  svc.web->open("https://example.org/forum");
  EXPECT_TRUE(svc.leaderboard->signed_in());  // the fake behind the log answers
  EXPECT_EQ(read_all(file),
            "3 leaderboard sign_in\n"
            "3 leaderboard post_score board_2 1500\n"
            "3 leaderboard post_score board_2 12.5\n"
            "3 leaderboard show\n"
            "41 adverts init unit-7\n"
            "41 adverts load\n"
            "41 adverts show\n"
            "41 web open https://example.org/forum\n");
  EXPECT_EQ(ps.record().calls.size(), 8u);
  EXPECT_EQ(ps.record().count("leaderboard", "post_score"), 2);
}

// Desktop: the leaderboard and adverts do nothing, but the calls are still written down; with
// no desktop browser (headless) a web page is only recorded.
TEST_F(service_log_file, desktop_services_do_nothing_but_are_logged) {
  plat::platform_services ps(eng::platform_kind::desktop, nullptr);
  ASSERT_TRUE(ps.log_to(file, [this] { return frame; }));
  eng::services& svc = ps.services();
  frame = 9;
  svc.leaderboard->sign_in();
  svc.adverts->show();
  svc.web->open("https://example.org/");
  EXPECT_FALSE(svc.leaderboard->signed_in());
  EXPECT_FALSE(svc.leaderboard->available());
  EXPECT_EQ(read_all(file), "9 leaderboard sign_in\n9 adverts show\n9 web open https://example.org/\n");
  ASSERT_EQ(ps.record().calls.size(), 1u);
  EXPECT_EQ(ps.record().calls[0], (plat::service_call{"web", "open", "https://example.org/"}));
}

TEST_F(service_log_file, a_null_service_is_only_logged) {
  plat::service_log log(file, &frame);
  plat::logged_web web(log, nullptr);
  plat::logged_leaderboard board(log, nullptr);
  frame = 120;
  web.open("https://example.org/a b");
  EXPECT_FALSE(board.signed_in());
  EXPECT_EQ(read_all(file), "120 web open https://example.org/a b\n");
}

TEST(service_log, an_unwritable_file_is_refused) {
  plat::platform_services ps(eng::platform_kind::ios, nullptr);
  EXPECT_FALSE(ps.log_to("/nonexistent-dir/x/log.txt", [] { return 0; }));
  ps.services().adverts->load();  // still served, by the fake alone
  EXPECT_TRUE(ps.record().has("adverts", "load"));
}

}  // namespace
