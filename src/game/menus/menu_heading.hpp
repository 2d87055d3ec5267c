#pragma once
// A side screen's name over its controls.
#include <string>

#include "game/core/object.hpp"

namespace game::menus {

class menu_heading : public object {
 public:
  void on_draw() override;
  void fields(eng::field_visitor& v) override { v.field("text", text); }
  std::string text;
};

}  // namespace game::menus
