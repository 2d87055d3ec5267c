#pragma once
// Every call the game makes to the outside services, one line each, `FRAME service call args`,
// so a run can be checked for its sign-ins, score posts, adverts and web pages on any platform.
// The decorators forward to the wrapped service (null: the call is only written down).
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/services.hpp"

namespace plat {

// The frame being run, asked at each call.
using frame_source = std::function<int()>;

class service_log {
 public:
  // Opens (truncates) the file; ok() is false when it cannot be opened, and lines are then dropped.
  service_log(const std::filesystem::path& file, frame_source frame);
  service_log(const std::filesystem::path& file, const int* frame);

  bool ok() const { return file_ != nullptr; }
  // One line, flushed at once so that a crash keeps every call made before it. A line that does
  // not reach the file ends the log: error() says why, and the run's owner reports it.
  void write(std::string_view service, std::string_view call, std::string_view args = {});
  const std::string& error() const { return error_; }

 private:
  struct closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  std::unique_ptr<std::FILE, closer> file_;
  frame_source frame_;
  std::string error_;
};

// Queries (signed_in, available) are not calls to the outside and are not logged.
class logged_leaderboard : public eng::leaderboard_service {
 public:
  logged_leaderboard(service_log& log, eng::leaderboard_service* inner) : log_(&log), inner_(inner) {}
  bool signed_in() const override { return inner_ && inner_->signed_in(); }
  void sign_in() override;
  bool available() const override { return inner_ && inner_->available(); }
  void post_score(const std::string& board, double score) override;
  void show(const std::string& board) override;

 private:
  service_log* log_;
  eng::leaderboard_service* inner_;
};

class logged_adverts : public eng::advert_service {
 public:
  logged_adverts(service_log& log, eng::advert_service* inner) : log_(&log), inner_(inner) {}
  void init(const std::string& unit_id) override;
  void load() override;
  void show() override;

 private:
  service_log* log_;
  eng::advert_service* inner_;
};

class logged_web : public eng::web_service {
 public:
  logged_web(service_log& log, eng::web_service* inner) : log_(&log), inner_(inner) {}
  void open(const std::string& url) override;

 private:
  service_log* log_;
  eng::web_service* inner_;
};

}  // namespace plat
