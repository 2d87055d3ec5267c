/*
 * Picks the services for a platform kind, owns them and publishes raw pointers to them in svc_.
 * log_to puts a logging wrapper in front of each and redirects those pointers, while the services
 * beneath stay alive.
 */
#include "platform/platform_services.hpp"

namespace plat {

platform_services::platform_services(eng::platform_kind kind, eng::web_service* desktop_web) {
  if (kind == eng::platform_kind::desktop) {
    leaderboard_ = std::make_unique<null_leaderboard>();
    adverts_ = std::make_unique<null_adverts>();
    // The caller's web service is borrowed, so own_web_ stays null when there is one.
    if (!desktop_web) own_web_ = std::make_unique<recording_web>(record_);
    web_ = desktop_web ? desktop_web : own_web_.get();
  } else {
    leaderboard_ = std::make_unique<recording_leaderboard>(record_);
    adverts_ = std::make_unique<recording_adverts>(record_);
    own_web_ = std::make_unique<recording_web>(record_);
    web_ = own_web_.get();
  }
  svc_.kind = kind;
  svc_.leaderboard = leaderboard_.get();
  svc_.adverts = adverts_.get();
  svc_.web = web_;
}

bool platform_services::log_to(const std::filesystem::path& file, frame_source frame) {
  auto log = std::make_unique<service_log>(file, std::move(frame));
  // Returning here leaves svc_ as it was.
  if (!log->ok()) return false;
  log_ = std::move(log);
  logged_leaderboard_ = std::make_unique<logged_leaderboard>(*log_, leaderboard_.get());
  logged_adverts_ = std::make_unique<logged_adverts>(*log_, adverts_.get());
  // Wraps web_ because own_web_ is null when the desktop supplied its own.
  logged_web_ = std::make_unique<logged_web>(*log_, web_);
  svc_.leaderboard = logged_leaderboard_.get();
  svc_.adverts = logged_adverts_.get();
  svc_.web = logged_web_.get();
  return true;
}

}  // namespace plat
