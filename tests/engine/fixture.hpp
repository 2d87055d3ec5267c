#pragma once
// A small world for the runtime's own tests: a probe that writes every handler it runs into a
// shared log, a block kept in the grid, a pickup, and sprite and sound tables written here.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/world.hpp"

namespace kt {

using strings = std::vector<std::string>;

// Pictures. `odd` has its origin inside an off-centre box, so scaling and mirroring show.
enum sprite_name : eng::sprite_id { spr_box16, spr_odd, spr_anim3 };
inline const eng::sprite_table kSprites = {
    {.name = "box16", .w = 16, .h = 16, .ox = 0, .oy = 0, .frames = 1, .bbox_l = 0, .bbox_t = 0, .bbox_r = 15, .bbox_b = 15},
    {.name = "odd", .w = 20, .h = 12, .ox = 4, .oy = 2, .frames = 1, .bbox_l = 1, .bbox_t = 0, .bbox_r = 9, .bbox_b = 5},
    {.name = "anim3", .w = 16, .h = 16, .ox = 0, .oy = 0, .frames = 3, .bbox_l = 0, .bbox_t = 0, .bbox_r = 15, .bbox_b = 15},
};

enum sound_name : eng::sound_id { snd_blip, snd_hum, snd_tune };
inline constexpr int kBlipFrames = 3;
inline const eng::sound_table kSounds = {
    {.name = "blip", .length_frames = kBlipFrames, .music = false},
    {.name = "hum", .length_frames = 2, .music = false},
    {.name = "tune", .length_frames = 90, .music = true},
};

// Families, in the order the registry names them.
enum family_name : int { fam_group, fam_item, fam_solid };
inline eng::kind family(family_name f) { return eng::family_kind(f); }

inline constexpr int kCreateValue = 7;  // what the probe's create handler writes
inline constexpr std::uint64_t kSeed = 12345;

class test_world : public eng::world {
 public:
  test_world(const eng::type_registry& types, eng::services& svc, std::vector<std::string>& log)
      : world(types, kSprites, kSounds, svc, kSeed), log(&log) {}
  std::vector<std::string>* log;  // outlives the world, so destructors may write to it
};

struct hit {
  std::uint32_t other;
  eng::kind as;
};

// Logs "event:name" for every handler; `hook` lets a test act inside any handler but create.
struct probe : eng::instance {
  std::string name;
  int value = 0;
  std::vector<hit> hits;
  std::function<void(probe&, std::string_view)> hook;

  void on_create() override {
    log_ = static_cast<test_world&>(w()).log;
    value = kCreateValue;
    note("create");
  }
  ~probe() override { log_->push_back("free:" + name); }
  void on_destroy() override { note("destroy"); }
  void on_step() override { note("step"); }
  void on_end_step() override { note("end_step"); }
  void on_collision(eng::instance& other, eng::kind as) override {
    hits.push_back({other.id(), as});
    note("collision");
  }
  void on_animation_end() override { note("animation_end"); }
  void on_draw() override {
    note("draw");
    draw_self();
  }
  void on_draw_screen() override { note("screen"); }
  void on_key_press(eng::key) override { note("key_press"); }
  void on_key_release(eng::key) override { note("key_release"); }
  void on_touch_press(int, float, float) override { note("touch_press"); }
  void on_touch_release(int, float, float) override { note("touch_release"); }

 private:
  void note(std::string_view event) {
    log_->push_back(std::string(event) + ":" + name);
    if (hook) hook(*this, event);
  }
  std::vector<std::string>* log_ = nullptr;
};

// A second probe type, later in the global order, in the same family.
struct probe_late : probe {};

// Ground that never moves: kept in the grid.
struct block : eng::instance {
  void on_create() override { sprite_index = spr_box16; }
};

struct pickup : eng::instance {
  void on_create() override { sprite_index = spr_box16; }
};

// Global order: probe, probe_late, block, pickup. Probes collide with blocks and with items.
inline eng::type_registry make_types() {
  eng::type_registry r;
  for (const char* f : {"group", "item", "solid"}) r.add_family(f);
  r.add<probe>("probe", {fam_group});
  r.add<probe_late>("probe_late", {fam_group});
  r.add<block>("block", {fam_solid}, /*grid=*/true);
  r.add<pickup>("pickup", {fam_item});
  for (int t : {eng::type_tag<probe>::id, eng::type_tag<probe_late>::id}) {
    r.collides(t, eng::of<block>());
    r.collides(t, family(fam_item));
  }
  return r;
}

inline eng::input_event key_down(eng::key k) { return {.type = eng::input_event::kind::key_down, .k = k}; }
inline eng::input_event key_up(eng::key k) { return {.type = eng::input_event::kind::key_up, .k = k}; }
inline eng::input_event touch(eng::input_event::kind t, int id, float x, float y) {
  return {.type = t, .touch = id, .x = x, .y = y};
}

// The events of one instance in a log, in order.
inline std::vector<std::string> events_of(const std::vector<std::string>& log, std::string_view name) {
  std::vector<std::string> out;
  const std::string tail = ":" + std::string(name);
  for (const auto& line : log)
    if (line.size() > tail.size() && line.ends_with(tail)) out.push_back(line.substr(0, line.size() - tail.size()));
  return out;
}

inline constexpr int kArena = 0;  // the screen every test starts on

class engine_test : public ::testing::Test {
 protected:
  engine_test() {
    eng::screen_def arena;
    arena.index = kArena;
    arena.name = "arena";
    w.add_screen(std::move(arena));
    w.start(kArena);
  }

  template <class T = probe>
  T& spawn(std::string name, double x = 0, double y = 0) {
    T* p = w.create<T>(x, y);
    p->name = std::move(name);
    return *p;
  }
  void run(int frames = 1) {
    for (int i = 0; i < frames; ++i) w.run_frame({});
  }
  void run(std::vector<eng::input_event> events) { w.run_frame(events); }
  // The log since the last call.
  std::vector<std::string> take_log() { return std::exchange(log, {}); }

  std::vector<std::string> log;
  eng::type_registry types = make_types();
  eng::services svc{};
  test_world w{types, svc, log};
};

}  // namespace kt
