#pragma once
// A one-way platform: the hero can jump up through it and land on it, and drop through it by
// holding down and jump. Its solid part is a Block3 child of its own size, switched off while the
// hero's feet are below the platform's top. Enemies stand on the platform itself.
#include "game/core/object.hpp"
#include "game/heroes/foot_offset.hpp"

namespace game::heroes {

class Block3 : public object {
 public:
  void on_create() override;
  void fields(eng::field_visitor& v) override { v.field("ref", ref); }
  eng::handle ref;
};

class block_fake : public object {
 public:
  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_draw() override;
  void fields(eng::field_visitor& v) override {
    v.field("child", child);
    v.field("foot_offset", foot.offset);
  }
  eng::handle child;
  foot_gauge foot;

 private:
  bool sized_ = false;
};

}  // namespace game::heroes
