#pragma once
// The pause: the pause button (E, its touch region, or the game coming back to the foreground)
// freezes the play and pauses every sound, and puts up Resume and Exit in the middle of the
// view. Paused is not a flag: the game is paused while the Resume button exists.
#include "engine/world.hpp"
#include "game/core/object.hpp"

namespace game {

// The pause button's picture, and the one door into the pause.
class pause_b : public object {
 public:
  void on_key_press(eng::key k) override;
  void on_app(bool resumed) override;
  void on_draw_screen() override;

 private:
  void pause();
};

// Resume: taken down by a touch or click on it, and whenever it goes the play wakes up.
class ButtonPauseResume : public object {
 public:
  void on_create() override;
  void on_touch_press(int touch, float x, float y) override;
  void on_destroy() override;
};

// Exit: saves the credits and leaves for the main menu; the stage's score is not recorded.
class ButtonPauseExit : public object {
 public:
  void on_create() override;
  void on_touch_press(int touch, float x, float y) override;
};

bool paused(const eng::world& w);
// Every object of the frozen families, asleep or awake.
void freeze_play(eng::world& w);
void wake_play(eng::world& w);

}  // namespace game
