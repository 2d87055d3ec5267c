#pragma once
// Sound for runs with no device: the runtime's own model already knows what plays and for how
// long, so there is nothing left to do here.
#include "engine/services.hpp"

namespace plat {

class silent_audio : public eng::audio_backend {
 public:
  void play(int, int, bool) override {}
  void stop(int) override {}
  void stop_all() override {}
  void pause(int) override {}
  void resume(int) override {}
};

}  // namespace plat
