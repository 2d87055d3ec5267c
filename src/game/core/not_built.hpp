#pragma once
// Says on screen that the screen it stands in is not built yet, so nobody takes it for finished.
#include <string>

#include "game/core/object.hpp"

namespace game {

class not_built_notice : public object {
 public:
  void on_draw_screen() override;
  void fields(eng::field_visitor& v) override { v.field("what", what); }
  std::string what;
};

}  // namespace game
