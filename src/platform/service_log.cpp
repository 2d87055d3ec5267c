/*
 * Logs service calls as text lines such as "12 adverts load", led by the frame number. The logged_
 * wrappers write first and forward second, so the line is out before the real service runs; with
 * no inner service the call is just logged.
 */
#include "platform/service_log.hpp"

#include <cerrno>
#include <cstring>

#include "platform/fakes.hpp"

namespace plat {

service_log::service_log(const std::filesystem::path& file, frame_source frame)
    : file_(std::fopen(file.c_str(), "w")), frame_(std::move(frame)) {}

// The pointer is read at every write, so the counter must outlive the log.
service_log::service_log(const std::filesystem::path& file, const int* frame)
    : service_log(file, [frame] { return *frame; }) {}

void service_log::write(std::string_view service, std::string_view call, std::string_view args) {
  // Does nothing if the file did not open; after a failed write the log stops, keeping the first
  // error.
  if (!file_ || !error_.empty()) return;
  const int frame = frame_ ? frame_() : 0;
  std::FILE* f = file_.get();
  // A string_view need not end in a null, so lengths are passed explicitly.
  bool ok = std::fprintf(f, "%d %.*s %.*s", frame, static_cast<int>(service.size()), service.data(),
                         static_cast<int>(call.size()), call.data()) >= 0;
  if (ok && !args.empty()) ok = std::fprintf(f, " %.*s", static_cast<int>(args.size()), args.data()) >= 0;
  // Flushing per line brings a write error out at the line that caused it.
  ok = ok && std::fputc('\n', f) != EOF && std::fflush(f) == 0;
  if (!ok) error_ = std::strerror(errno != 0 ? errno : EIO);
}

void logged_leaderboard::sign_in() {
  log_->write("leaderboard", "sign_in");
  if (inner_) inner_->sign_in();
}

void logged_leaderboard::post_score(const std::string& board, double score) {
  log_->write("leaderboard", "post_score", board + " " + recording_leaderboard::number(score));
  if (inner_) inner_->post_score(board, score);
}

void logged_leaderboard::show(const std::string& board) {
  log_->write("leaderboard", "show", board);
  if (inner_) inner_->show(board);
}

void logged_adverts::init(const std::string& unit_id) {
  log_->write("adverts", "init", unit_id);
  if (inner_) inner_->init(unit_id);
}

void logged_adverts::load() {
  log_->write("adverts", "load");
  if (inner_) inner_->load();
}

void logged_adverts::show() {
  log_->write("adverts", "show");
  if (inner_) inner_->show();
}

void logged_web::open(const std::string& url) {
  log_->write("web", "open", url);
  if (inner_) inner_->open(url);
}

}  // namespace plat
