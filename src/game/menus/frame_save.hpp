#pragma once
// The shop saves at several moments of one frame (as YES is taken, as the dialog unlocks, as it
// goes). Each save replaces the whole file and waits for the disk, so they are gathered and the
// file is written once at the end of that frame, holding all of them: the same file the last of
// them would leave, at a fifth of the cost, and never credits spent without the unlock they paid for.
#include "game/core/object.hpp"

namespace game::menus {

class frame_save : public object {
 public:
  void on_end_step() override;
  void fields(eng::field_visitor& v) override { v.field("everything", everything); }
  int everything = 0;  // options and unlocks too, not only the credits
};

// Credits only, or (everything) options, credits and unlocks, written when this frame ends.
void save_at_frame_end(eng::world& w, bool everything);

}  // namespace game::menus
