// The order of one frame: input handlers, step, collisions, end step, animation, camera, drawing
// (room by depth, then the screen layer); and the global type order within each phase.
#include <algorithm>

#include "fixture.hpp"

namespace kt {
namespace {

using eng::input_event;

TEST_F(engine_test, FrameRunsEveryPhaseInOrder) {
  probe& a = spawn("a");
  a.sprite_index = spr_box16;  // one frame: the animation ends every frame
  w.create<block>(0, 0);
  run({key_down(eng::key::z), touch(input_event::kind::touch_down, 1, 5, 5)});
  take_log();

  run({key_down(eng::key::x), key_up(eng::key::z), touch(input_event::kind::touch_down, 2, 5, 5),
       touch(input_event::kind::touch_up, 1, 5, 5)});
  EXPECT_EQ(take_log(), (strings{"key_press:a", "key_release:a", "touch_press:a", "touch_release:a", "step:a",
                                 "collision:a", "end_step:a", "animation_end:a", "draw:a", "screen:a"}));
}

TEST_F(engine_test, EachPhaseRunsTypesInGlobalOrderThenCreationOrder) {
  spawn<probe_late>("late1");
  spawn("early1");
  spawn<probe_late>("late2");
  spawn("early2");
  take_log();
  run();
  const strings order{"early1", "early2", "late1", "late2"};
  for (const char* event : {"step", "end_step"}) {
    strings seen;
    for (const auto& line : log)
      if (line.starts_with(std::string(event) + ":")) seen.push_back(line.substr(line.find(':') + 1));
    EXPECT_EQ(seen, order) << event;
  }
}

TEST_F(engine_test, DrawsTheRoomByDepthThenTheScreenLayer) {
  struct row {
    const char* name;
    int depth;
    double x;
  };
  constexpr row rows[] = {{"middle", 5, 10}, {"front", -3, 20}, {"back", 10, 30}};
  for (const row& r : rows) {
    probe& p = spawn(r.name, r.x, 0);
    p.depth = r.depth;
    p.sprite_index = spr_box16;
    p.hook = [this](probe&, std::string_view ev) {
      if (ev == "screen") w.draw_text(0, 1, 2, "hud");
    };
  }
  take_log();
  run();

  strings drawn;
  for (const auto& line : log)
    if (line.starts_with("draw:") || line.starts_with("screen:")) drawn.push_back(line);
  EXPECT_EQ(drawn, (strings{"draw:back", "draw:middle", "draw:front", "screen:back", "screen:middle", "screen:front"}));

  const auto& cmds = w.draws().cmds();
  ASSERT_EQ(cmds.size(), 6u);
  constexpr float room_xs[] = {30, 10, 20};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(cmds[i].lay, eng::layer::room);
    EXPECT_EQ(cmds[i].kind, eng::draw_kind::sprite);
    EXPECT_EQ(cmds[i].x, room_xs[i]);
    EXPECT_EQ(cmds[i + 3].lay, eng::layer::screen);
    EXPECT_EQ(w.draws().text_of(cmds[i + 3]), "hud");
  }
}

// The camera follows where the end step and the animation-end handler left the target, and the
// drawing sees the moved view.
TEST_F(engine_test, CameraFollowsAfterAnimationAndBeforeDrawing) {
  constexpr double kRoomW = 2000, kEndStepX = 600, kAnimationX = 1000;
  w.set_room_size(kRoomW, w.room_height());
  w.view().follow = eng::of<probe>();
  w.view().border_x = kRoomW;  // beyond half the view: centred
  probe& t = spawn("t", 100, 0);
  t.sprite_index = spr_box16;  // one frame: the animation ends every frame
  double view_in_end_step = -1, view_in_draw = -1;
  t.hook = [&](probe& self, std::string_view ev) {
    if (ev == "end_step") view_in_end_step = w.view().x, self.x = kEndStepX;
    if (ev == "animation_end") self.x = kAnimationX;
    if (ev == "draw") view_in_draw = w.view().x;
  };
  run();
  EXPECT_EQ(view_in_end_step, 0);
  EXPECT_EQ(view_in_draw, kAnimationX - w.view().w / 2);
}

TEST_F(engine_test, AnimationAdvancesAndEndsWhereTheFramesRunOut) {
  struct row {
    eng::sprite_id sprite;
    double speed;
    int frames;
    double index;  // after the frames
    int ends;
  };
  constexpr row rows[] = {
      {spr_anim3, 1, 2, 2, 0},      {spr_anim3, 1, 3, 0, 1},     {spr_anim3, 0.5, 12, 0, 2},
      {spr_anim3, 0.1, 29, 2.9, 0}, {spr_anim3, 0.1, 30, 0, 1},  // ten steps of 0.1 make a whole frame
      {spr_anim3, -1, 1, 2, 1},     {eng::no_sprite, 1, 5, 0, 0},
  };
  for (const row& r : rows) {
    probe& p = spawn("p");
    p.sprite_index = r.sprite;
    p.image_speed = r.speed;
    take_log();
    run(r.frames);
    const auto events = events_of(take_log(), "p");
    EXPECT_NEAR(p.image_index, r.index, 1e-9) << r.speed << " x " << r.frames;
    EXPECT_EQ(std::count(events.begin(), events.end(), "animation_end"), r.ends) << r.speed << " x " << r.frames;
    p.destroy();
  }
}

}  // namespace
}  // namespace kt
