// The shop's costs at 1152 × 640: the logic frame in which YES buys an item, with the save file
// written to a real folder (credits and everything, twice each as YES is taken, everything again
// as the dialog unlocks: five atomic replacements of the file in one frame), and the drawn frame
// of the hero selection with the dialog open.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/input.hpp"
#include "game/core/game_world.hpp"
#include "game/core/screen_ids.hpp"
#include "game/menus/unlock_dialog.hpp"
#include "game/menus/unlock_kinds.hpp"
#include "menu_world.hpp"
#include "platform/file_storage.hpp"

namespace {

constexpr int kW = drawn_menu::kW, kH = drawn_menu::kH;

eng::input_event touch_at(const eng::world& w, const eng::instance& i, eng::input_event::kind k) {
  const eng::box b = i.bbox();
  const eng::camera& v = w.view();
  return {.type = k,
          .touch = 1,
          .x = static_cast<float>(v.to_device_x((b.l + b.r) / 2)),
          .y = static_cast<float>(v.to_device_y((b.t + b.b) / 2))};
}

void BM_ShopYesFrame(benchmark::State& state) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "kelvane_bench_shop";
  std::filesystem::remove_all(dir);
  plat::file_storage storage(dir);
  eng::services svc;
  svc.device_w = kW;
  svc.device_h = kH;
  svc.storage = &storage;
  auto world = std::make_unique<game::game_world>(svc, 3);
  world->start(game::splash_screen);
  world->start(game::level_selection_r);
  world->run_frame({});
  for (auto _ : state) {
    state.PauseTiming();
    world->gs.money = 1000;
    world->gs.global_available_level[1] = 0;
    game::menus::open_unlock_dialog(*world, game::menus::kAreaKind, 1);
    for (int i = 0; i < 3; ++i) world->run_frame({});
    const auto* yes = world->first_of<game::menus::unlock_yes>();
    const std::vector<eng::input_event> tap{touch_at(*world, *yes, eng::input_event::kind::touch_down)};
    state.ResumeTiming();
    world->run_frame(tap);
    state.PauseTiming();
    if (world->gs.money != 0) state.SkipWithError("the purchase did not happen");
    while (world->first_of<game::menus::unlock_dialog>()) world->run_frame({});
    state.ResumeTiming();
  }
  std::filesystem::remove_all(dir);
}

void BM_HeroSelectionDialogDrawnFrame(benchmark::State& state) {
  drawn_menu m(game::selection_screen);
  auto& world = m.world;
  auto& hp = m.hp;
  for (int i = 0; i < 70; ++i) world->run_frame({});  // past the fade-in
  game::menus::open_unlock_dialog(*world, game::menus::kHeroKind, 2);  // as Neva's icon opens it
  for (int i = 0; i < 5; ++i) world->run_frame({});
  hp.render(world->draws(), world->view());  // the atlas is made once, before timing
  for (auto _ : state) {
    world->run_frame({});
    benchmark::DoNotOptimize(hp.render(world->draws(), world->view()));
  }
  if (!world->first_of<game::menus::unlock_dialog>()) state.SkipWithError("the dialog closed");
  state.counters["draws"] = static_cast<double>(world->draws().cmds().size());
}

}  // namespace

BENCHMARK(BM_ShopYesFrame)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(BM_HeroSelectionDialogDrawnFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
