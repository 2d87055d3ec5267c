// The object runtime under a heavy synthetic scene: a thousand walkers among two thousand blocks,
// each asking the grid four questions a frame as a platformer hero does, colliding with the blocks
// and with a family of pickups, then drawn. One iteration is one whole logic frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "engine/world.hpp"

namespace {

constexpr int kWalkers = 1000;
constexpr int kBlocks = 2000;
constexpr int kPickups = 50;

// The ground: floors of blocks with a gap now and then (walkers fall through to the floor
// below and wrap round to the top) and bumps that turn walkers back.
constexpr int kFloors = 10;
constexpr double kTile = 16;
constexpr double kFloorGap = 160;  // from one floor's top to the next
constexpr int kFloorTiles = 200;   // 3200 px wide
constexpr int kGapEvery = 50, kBumpEvery = 20;
constexpr double kRoomW = kFloorTiles * kTile, kRoomH = kFloors * kFloorGap;

constexpr double kWalk = 4, kGravity = 1.1, kMaxFall = 12, kJump = -12;
constexpr int kJumpOneIn = 40;  // a grounded walker jumps now and then

enum sprite_name : eng::sprite_id { spr_block, spr_walker, spr_pickup };
const eng::sprite_table kSprites = {
    {.name = "block", .w = 16, .h = 16, .ox = 0, .oy = 0, .frames = 1, .bbox_l = 0, .bbox_t = 0, .bbox_r = 15, .bbox_b = 15},
    {.name = "walker", .w = 16, .h = 24, .ox = 8, .oy = 24, .frames = 4, .bbox_l = 2, .bbox_t = 0, .bbox_r = 13, .bbox_b = 23},
    {.name = "pickup", .w = 12, .h = 12, .ox = 6, .oy = 6, .frames = 1, .bbox_l = 0, .bbox_t = 0, .bbox_r = 11, .bbox_b = 11},
};
const eng::sound_table kSounds = {};
enum family_name : int { fam_solid, fam_item };

struct block : eng::instance {
  void on_create() override { sprite_index = spr_block; }
};

struct pickup : eng::instance {
  void on_create() override { sprite_index = spr_pickup; }
};

// Walks, turns at walls, falls, lands and jumps, with four overlap tests a frame.
struct walker : eng::instance {
  double hsp = kWalk, vsp = 0;
  int touched = 0;

  void on_create() override {
    sprite_index = spr_walker;
    image_speed = 0.25;
  }
  void on_step() override {
    const eng::kind solid = eng::of<block>();
    const bool ahead = place_meeting(x + hsp, y, solid);
    const bool grounded = place_meeting(x, y + 1, solid);
    const bool above = place_meeting(x, y - 1, solid);
    if (ahead || x + hsp < 0 || x + hsp > kRoomW) hsp = -hsp;
    else x += hsp;
    image_xscale = hsp < 0 ? -1 : 1;
    if (above && vsp < 0) vsp = 0;
    if (grounded && vsp >= 0 && w().random().chance(1, kJumpOneIn)) vsp = kJump;
    if (place_meeting(x, y + vsp, solid)) {
      vsp = 0;
    } else {
      y += vsp;
      vsp = std::min(vsp + kGravity, kMaxFall);
    }
    if (y > kRoomH) y -= kRoomH;
  }
  void on_collision(eng::instance&, eng::kind) override { ++touched; }
};

eng::type_registry make_types() {
  eng::type_registry r;
  r.add_family("solid");
  r.add_family("item");
  r.add<walker>("walker");
  r.add<block>("block", {fam_solid}, /*grid=*/true);
  r.add<pickup>("pickup", {fam_item});
  r.collides(eng::type_tag<walker>::id, eng::of<block>());
  r.collides(eng::type_tag<walker>::id, eng::family_kind(fam_item));
  return r;
}

int build_ground(eng::world& w) {
  int made = 0;
  for (int f = 0; f < kFloors && made < kBlocks; ++f) {
    const double top = (f + 1) * kFloorGap - kTile;
    for (int i = 0; i < kFloorTiles && made < kBlocks; ++i) {
      if (i % kGapEvery == kGapEvery - 1) continue;
      w.create<block>(i * kTile, top);
      ++made;
      if (i % kBumpEvery == kBumpEvery / 2 && made < kBlocks) {
        w.create<block>(i * kTile, top - kTile);
        ++made;
      }
    }
  }
  // Whatever the floors leave of the budget becomes a ceiling strip, so the count is exact.
  for (int i = 0; made < kBlocks; ++i, ++made) w.create<block>((i % kFloorTiles) * kTile, kTile * (i / kFloorTiles));
  return made;
}

void build_scene(eng::world& w) {
  w.set_room_size(kRoomW, kRoomH);
  build_ground(w);
  eng::rng& pick = w.random();
  for (int i = 0; i < kPickups; ++i)
    w.create<pickup>(pick.random_range(0, kRoomW), (pick.irandom(0, kFloors - 1) + 1) * kFloorGap - 3 * kTile);
  for (int i = 0; i < kWalkers; ++i) {
    auto* p = w.create<walker>(pick.random_range(kTile, kRoomW - kTile), (pick.irandom(0, kFloors - 1) + 1) * kFloorGap - 2 * kTile);
    if (pick.chance(1, 2)) p->hsp = -kWalk;
  }
  w.view().follow = eng::of<walker>();
  w.view().border_x = w.view().w;  // centred on the first walker
  w.view().border_y = w.view().h;
}

void BM_heavy_scene_frame(benchmark::State& state) {
  const eng::type_registry types = make_types();
  eng::services svc{};
  eng::world w(types, kSprites, kSounds, svc, 1);
  eng::screen_def heavy;
  heavy.index = 0;
  heavy.name = "heavy";
  heavy.width = kRoomW;
  heavy.height = kRoomH;
  heavy.layout = build_scene;
  w.add_screen(std::move(heavy));
  w.start(0);
  for (int i = 0; i < 60; ++i) w.run_frame({});  // let the walkers settle on the floors
  std::size_t draws = 0;
  for (auto _ : state) {
    w.run_frame({});
    draws = w.draws().cmds().size();
  }
  // The scene is only heavy if it stays busy: walkers on the ground, some of them meeting things.
  int touched = 0, grounded = 0;
  w.each_of<walker>([&](walker& p) {
    touched += p.touched;
    grounded += p.place_meeting(p.x, p.y + 1, eng::of<block>());
  });
  state.counters["grounded_share"] = static_cast<double>(grounded) / kWalkers;
  state.counters["instances"] = w.instance_count();
  state.counters["draws"] = static_cast<double>(draws);
  state.counters["collisions_per_frame"] = static_cast<double>(touched) / (w.frame() + 1);
}
BENCHMARK(BM_heavy_scene_frame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
