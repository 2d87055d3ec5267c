#include "game/heroes/hero_elita.hpp"

#include "game/heroes/attachments.hpp"
#include "game/weapons/slasher.hpp"

namespace game::heroes {
namespace {

constexpr pose_names kPoses{"sp_elita_stand", "sp_elita_run", "sp_elita_jump", "sp_elita_duck", "sp_elita_hit"};
// While the rocket punch is selected the fist shows on her arm.
constexpr pose_names kRocketPoses{"sp_elita_stand2", "sp_elita_run2", "sp_elita_jump2", "sp_elita_duck",
                                  "sp_elita_hit"};
constexpr int kRocketSlot = 4;

}  // namespace

const pose_set& Hero_elita::poses() const {
  static const pose_set plain = resolve(kPoses);
  static const pose_set armed = resolve(kRocketPoses);
  return gs().weapon == kRocketSlot ? armed : plain;
}

const hero_arms& Hero_elita::arms() const { return kElitaArms; }

// Both wait switched off until her weapon or her roll needs them.
void Hero_elita::create_attachments() {
  auto* r = attach<shape_rocket>(*this);
  auto* s = attach<weapons::slasher_shot>(*this);
  rocket = r->self();
  slash = s->self();
  w().deactivate(*r);
  w().deactivate(*s);
}

// Her arm rocket is on only while the rocket punch is the current slot (right after the weapon
// mode, in the same frame).
void Hero_elita::frame_start() {
  eng::instance* r = w().get(rocket);
  if (r == nullptr) return;
  if (gs().weapon == kRocketSlot)
    w().activate(*r);
  else
    w().deactivate(*r);
}

void Hero_elita::destroy_attachments() {
  if (eng::instance* r = w().get(rocket)) r->destroy();
}

}  // namespace game::heroes
