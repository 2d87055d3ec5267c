#pragma once
// The outside services for the platform kind the game believes it runs on. Desktop: the
// leaderboard and adverts do nothing, web pages open in the desktop browser (or, headless, are
// only recorded). Android and iOS: recording fakes that never reach a network, so the phone-only
// branches run anywhere. With a log, every call is also written down.
#include <filesystem>
#include <memory>

#include "engine/services.hpp"
#include "platform/fakes.hpp"
#include "platform/service_log.hpp"

namespace plat {

class null_leaderboard : public eng::leaderboard_service {
 public:
  bool signed_in() const override { return false; }
  void sign_in() override {}
  bool available() const override { return false; }
  void post_score(const std::string&, double) override {}
  void show(const std::string&) override {}
};

class null_adverts : public eng::advert_service {
 public:
  void init(const std::string&) override {}
  void load() override {}
  void show() override {}
};

class platform_services {
 public:
  // desktop_web opens pages for real (the desktop window's); null when headless. Phone kinds
  // ignore it.
  platform_services(eng::platform_kind kind, eng::web_service* desktop_web);
  platform_services(const platform_services&) = delete;
  platform_services& operator=(const platform_services&) = delete;

  // From now on every call is also logged to the file; false when it cannot be opened.
  bool log_to(const std::filesystem::path& file, frame_source frame);

  // kind, leaderboard, adverts and web are set; the caller fills in the device size, storage,
  // textures and sound. Hand this very object to the world: the pointers are ours.
  eng::services& services() { return svc_; }
  // What the recording fakes were asked (phone kinds, and web pages of a headless desktop).
  const call_record& record() const { return record_; }
  // The service log, once log_to has opened it.
  const service_log* log() const { return log_.get(); }

 private:
  call_record record_;
  std::unique_ptr<eng::leaderboard_service> leaderboard_;
  std::unique_ptr<eng::advert_service> adverts_;
  std::unique_ptr<eng::web_service> own_web_;
  eng::web_service* web_ = nullptr;
  std::unique_ptr<service_log> log_;
  std::unique_ptr<logged_leaderboard> logged_leaderboard_;
  std::unique_ptr<logged_adverts> logged_adverts_;
  std::unique_ptr<logged_web> logged_web_;
  eng::services svc_;
};

}  // namespace plat
