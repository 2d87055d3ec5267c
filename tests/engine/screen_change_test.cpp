// A screen change waits for the end of the frame, removes every instance without its destroy
// handler, then builds the new screen's layout and runs its start-up code.
#include "fixture.hpp"

namespace kt {
namespace {

TEST_F(engine_test, ScreenChangeHappensAtTheEndOfTheFrame) {
  constexpr int kNext = 1;
  constexpr double kNextW = 900;
  eng::screen_def next;
  next.index = kNext;
  next.name = "next";
  next.width = kNextW;
  next.layout = [this](eng::world&) {
    log.push_back("layout");
    spawn("laid");
  };
  next.start = [this](eng::world& wd) { log.push_back("start sees " + std::to_string(wd.count(eng::of<probe>()))); };
  w.add_screen(std::move(next));
  probe& old = spawn("old");
  const eng::handle old_handle = old.self();
  run(2);
  old.hook = [&](probe&, std::string_view ev) {
    if (ev == "step") w.goto_screen(kNext);
  };
  take_log();
  run();
  const int changed_in = w.frame();

  // The old screen finishes its frame; its instances go without their destroy handlers.
  EXPECT_EQ(take_log(), (strings{"step:old", "end_step:old", "draw:old", "screen:old", "free:old", "layout",
                                 "create:", "start sees 1"}));
  EXPECT_EQ(w.room(), kNext);
  EXPECT_EQ(w.room_entered(), changed_in);
  EXPECT_EQ(w.room_width(), kNextW);
  EXPECT_EQ(w.get(old_handle), nullptr);
  EXPECT_EQ(w.count(family(fam_group)), 1);

  run();
  EXPECT_EQ(events_of(take_log(), "laid").front(), "step");
  EXPECT_EQ(w.room_entered(), changed_in);
}

}  // namespace
}  // namespace kt
