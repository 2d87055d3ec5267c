/*
 * Builds a game world from the options, then runs it frame by frame and records the results. The
 * constructor fills the services, storage included, before it makes the world, and resolves the
 * start screen and level only once the world exists. Callers use start() first, then frame() for
 * each frame, which feeds the merged input to the world and records afterwards, and finish() last.
 * A bad request ends in usage_error, an output that cannot be written in std::runtime_error.
 */
#include "app/session.hpp"

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "app/dump.hpp"
#include "engine/printable.hpp"
#include "platform/save_folder.hpp"
#include "game/core/screen_ids.hpp"
#include "game/core/screens.hpp"
#include "game/core/types.hpp"
#include "game/stage/level.hpp"

namespace app {
namespace {

constexpr std::array<int, 3> kBasicLoadout{0, -1, -1};

eng::platform_kind kind_of(const std::string& p) {
  if (p == "android") return eng::platform_kind::android;
  if (p == "ios") return eng::platform_kind::ios;
  return eng::platform_kind::desktop;
}

int screen_of(game::game_world& w, const std::string& name) {
  if (name.empty()) return -1;
  // A screen name wins over a number. strtol must use up the whole text: "3" gives 3, while "3x"
  // stops at the x and is refused.
  int idx = w.find_screen(name);
  if (idx < 0) {
    char* end = nullptr;
    const long n = std::strtol(name.c_str(), &end, 10);
    if (end && *end == '\0' && n >= 0 && n < game::kScreenCount) idx = static_cast<int>(n);
  }
  if (idx < 0) throw usage_error("--start: unknown screen '" + eng::printable(name) + "' (a screen name or 0..15)");
  return idx;
}

std::uint64_t seed_of(const options& o) {
  if (o.seed) return *o.seed;
  // Without a given seed the clock's tick count is used, so two runs normally differ.
  return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

game::launch_options launch_of(const options& o) {
  // Options not given keep launch_options' own defaults, which start() tests before it overrides
  // anything. The level's screen is left out, since it is known only after screen_of() has asked
  // the world.
  game::launch_options l;
  if (o.hero) l.hero = *o.hero;
  if (o.loadout) l.loadout = *o.loadout;
  if (o.turret) l.turret = *o.turret;
  l.level_file = o.level;
  return l;
}

}  // namespace

// o_ is a reference, so the options must outlive the session. Members are destroyed in reverse
// order, so the world goes before the storage and services.
session::session(const options& o, platform_parts parts) : o_(o), ps_(kind_of(o.platform), parts.web) {
  auto& svc = ps_.services();
  svc.sound = parts.sound;
  svc.textures = parts.textures;
  svc.device_w = o.width;
  svc.device_h = o.height;
  const std::string dir = o.save_dir.empty() ? plat::default_save_folder().string() : o.save_dir;
  storage_ = std::make_unique<plat::file_storage>(dir);
  svc.storage = storage_.get();
  if (!o.input.empty()) {
    // With an error code a failed query answers false instead of throwing, and the path goes on to
    // load().
    std::error_code ec;
    if (std::filesystem::is_directory(o.input, ec))
      throw usage_error("--input: " + eng::printable(o.input, eng::kQuotedPath) + " is a folder, not a file");
    try {
      script_ = input_script::load(o.input);
    } catch (const std::exception& e) {
      throw usage_error(std::string("--input: ") + e.what());
    }
  }
  world_ = std::make_unique<game::game_world>(svc, seed_of(o), launch_of(o));
  start_screen_ = screen_of(*world_, o.start);
  if (!o.level.empty()) {
    if (!game::is_area(start_screen_)) throw usage_error("--level: needs --start with an area screen");
    // Set before level_for(), which is called here so that a bad level becomes a usage_error
    // before the run starts.
    world_->opts.level_screen = start_screen_;
    try {
      (void)world_->level_for(start_screen_);
    } catch (const game::level_error& e) {
      throw usage_error(std::string("--level: ") + e.what());
    }
  }
  if (!o.service_log.empty()) {
    // The callback reads the frame number at each call through this raw pointer, so the world must
    // stay in place while the log can call it.
    game::game_world* w = world_.get();
    if (!ps_.log_to(o.service_log, [w] { return w->frame(); }))
      throw std::runtime_error("--service-log: cannot write " + eng::printable(o.service_log, eng::kQuotedPath));
  }
  if (!o.trace.empty()) trace_ = std::make_unique<trace_writer>(o.trace);
  if (o.autoplay) autoplay_ = std::make_unique<autoplay>();
}

session::~session() = default;

void session::start() {
  auto& w = *world_;
  w.start(game::splash_screen);
  if (start_screen_ < 0) return;
  // As if from the screen before it: an area is entered as the selection screen leaves it.
  auto& gs = w.gs;
  if (w.opts.hero >= 0) gs.tipo2 = w.opts.hero;
  // The selection screen's start button leaves at least the basic weapon in the loadout.
  if (game::is_area(start_screen_)) gs.global_available_weapons = kBasicLoadout;
  // An entry of -2 or less keeps the slot, while -1 is written like any other value: {-2, 4, -1}
  // over {0, -1, -1} gives {0, 4, -1}.
  for (std::size_t i = 0; i < gs.global_available_weapons.size(); ++i)
    if (w.opts.loadout[i] > -2) gs.global_available_weapons[i] = w.opts.loadout[i];
  if (w.opts.turret >= 0) gs.choosen_turret = w.opts.turret;
  if (game::is_area(start_screen_)) gs.global_choosen_level = start_screen_;
  // The hero selection is entered as the area selection leaves it, showing area 1.
  if (start_screen_ == game::selection_screen) gs.global_choosen_level = game::kFirstArea;
  w.start(start_screen_);
}

void session::frame(long f, std::span<const eng::input_event> extra) {
  const auto scripted = script_.events_for(f);
  std::span<const eng::input_event> played;
  // Autoplay chooses its events from the world as the previous frame left it.
  if (autoplay_) played = autoplay_->next(*world_);
  if (extra.empty() && played.empty()) {
    world_->run_frame(scripted);
  } else {
    // The order is script, autoplay, then extra events. merged_ is a member so that its buffer is
    // reused from frame to frame.
    merged_.assign(scripted.begin(), scripted.end());
    merged_.insert(merged_.end(), played.begin(), played.end());
    merged_.insert(merged_.end(), extra.begin(), extra.end());
    world_->run_frame(merged_);
  }
  record(f);
}

void session::record(long f) {
  if (trace_) trace_->row(*world_);
  for (const auto& d : o_.dumps)
    if (d.frame == f) write_dump(*world_, d.file);
  check_service_log();
}

// The log is written from inside the game's calls, which cannot stop a run: its failure is
// noticed here, once the frame is over.
void session::check_service_log() const {
  const plat::service_log* log = ps_.log();
  if (log && !log->error().empty())
    throw std::runtime_error("--service-log: cannot write " + eng::printable(o_.service_log, eng::kQuotedPath) +
                             " (" + log->error() + ")");
}

void session::finish() {
  // If closing the trace throws, the service log is not checked, so the trace's error is the one
  // reported.
  if (trace_) trace_->close();
  check_service_log();
}

void session::device_resized(int w, int h) {
  // refit() is given the world but no size, so the new size is stored first.
  ps_.services().device_w = w;
  ps_.services().device_h = h;
  game::refit(*world_);
}

}  // namespace app
