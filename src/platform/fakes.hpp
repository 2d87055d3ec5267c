#pragma once
// Services that never reach a device or a network: they record what the game asked of them. The
// phone platform kinds use them, and tests read what they recorded.
#include <string>
#include <vector>

#include "engine/services.hpp"

namespace plat {

// One recorded call: the service, the call and its arguments as text.
struct service_call {
  std::string service, call, args;
  friend bool operator==(const service_call&, const service_call&) = default;
};

class call_record {
 public:
  std::vector<service_call> calls;
  bool has(const std::string& service, const std::string& call) const {
    for (const auto& c : calls)
      if (c.service == service && c.call == call) return true;
    return false;
  }
  int count(const std::string& service, const std::string& call) const {
    int n = 0;
    for (const auto& c : calls) n += c.service == service && c.call == call;
    return n;
  }
};

class recording_leaderboard : public eng::leaderboard_service {
 public:
  explicit recording_leaderboard(call_record& rec) : rec_(&rec) {}
  bool signed_in() const override { return signed_in_; }
  void sign_in() override { signed_in_ = true; rec_->calls.push_back({"leaderboard", "sign_in", ""}); }
  bool available() const override { return true; }
  void post_score(const std::string& board, double score) override {
    rec_->calls.push_back({"leaderboard", "post_score", board + " " + number(score)});
  }
  void show(const std::string& board) override { rec_->calls.push_back({"leaderboard", "show", board}); }
  static std::string number(double v);

 private:
  call_record* rec_;
  bool signed_in_ = false;
};

class recording_adverts : public eng::advert_service {
 public:
  explicit recording_adverts(call_record& rec) : rec_(&rec) {}
  void init(const std::string& unit) override { rec_->calls.push_back({"adverts", "init", unit}); }
  void load() override { rec_->calls.push_back({"adverts", "load", ""}); }
  void show() override { rec_->calls.push_back({"adverts", "show", ""}); }

 private:
  call_record* rec_;
};

class recording_web : public eng::web_service {
 public:
  explicit recording_web(call_record& rec) : rec_(&rec) {}
  void open(const std::string& url) override { rec_->calls.push_back({"web", "open", url}); }

 private:
  call_record* rec_;
};

}  // namespace plat
