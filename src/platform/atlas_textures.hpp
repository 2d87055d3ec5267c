#pragma once
// The texture cache the game asks to let go between screens. All of the game's art is one small
// atlas, uploaded once; dropping it would only upload it again at the next screen, so a release
// keeps it and is just counted (tests and the log can see that the game asked).
#include "engine/services.hpp"

namespace plat {

class atlas_textures : public eng::texture_service {
 public:
  void release_cached() override { ++releases_; }
  int releases() const { return releases_; }

 private:
  int releases_ = 0;
};

}  // namespace plat
