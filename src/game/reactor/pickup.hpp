#pragma once
// What every pickup shares: it waits out its lifetime where it was created (a coin flies to the
// hero instead), and the hero who touches it gets its effect, 5 points and its sound. The drops
// of destroyed enemies are rows of one table; the energy cell is built on the same base.
#include <string_view>

#include "engine/audio.hpp"
#include "engine/sprite.hpp"
#include "game/core/object.hpp"

namespace game {

class pickup;
// What touching the pickup does; `hero` is the hero that touched it.
using pickup_effect = void (*)(pickup& self, eng::instance& hero);

struct pickup_row {
  std::string_view type;    // also its picture
  int durate = 0;           // frames it has at creation
  double image_speed = 0;   // animation frames per step
  pickup_effect effect = nullptr;
  std::string_view sound;
  int priority = 0;         // of its sound
  bool flies = false;       // moves toward the hero every frame
  // The cell vanishes on the frame its durate reaches 0; a drop waits out that frame too.
  bool gone_at_zero = false;
};

// A row's picture and sound, found once.
struct pickup_media {
  eng::sprite_id look;
  eng::sound_id sound;
};
pickup_media find_media(const pickup_row& row);

class pickup : public object {
 public:
  pickup(const pickup_row& row, const pickup_media& media) : row_(row), media_(media) {}
  void on_create() override;
  void on_step() override;
  void on_collision(eng::instance& other, eng::kind as) override;
  void fields(eng::field_visitor& v) override { v.field("durate", durate); }

  int durate = 0;  // frames left before it vanishes

 private:
  void fly_to_hero();
  const pickup_row& row_;
  const pickup_media& media_;
};

// The type of row I of a pickup table, its picture and sound found once for all its pickups.
template <const auto& Rows, std::size_t I>
class pickup_at : public pickup {
 public:
  pickup_at() : pickup(Rows[I], media()) {}

 private:
  static const pickup_media& media() {
    static const pickup_media m = find_media(Rows[I]);
    return m;
  }
};

}  // namespace game
