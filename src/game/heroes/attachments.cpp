#include "game/heroes/attachments.hpp"

#include "art/registry.hpp"
#include "engine/field_lookup.hpp"
#include "game/heroes/depths.hpp"
#include "game/heroes/hero_nick.hpp"

namespace game::heroes {

void shape_rocket::on_create() {
  static const eng::sprite_id fist = art::pic("sp_elita_rocket");
  sprite_index = fist;
  image_speed = 0;  // the fist never animates
  depth = kHeroDepth - 1;
}

void shield_nick::on_create() {
  static const eng::sprite_id glow = art::pic("sp_nic_shield_fx");
  sprite_index = glow;
  image_speed = 0;
  depth = kHeroDepth - 1;
}

namespace {
constexpr double kShieldAhead = 22;
constexpr double kParrySeconds = 0.4;
}  // namespace

void shield_nick::on_step() {
  const auto* nick = w().get_as<Hero_Nick>(ref);
  if (!nick) return;
  x = nick->x + kShieldAhead * nick->facing();
  y = nick->y;
  image_xscale = nick->facing();
}

void shield_nick::on_collision(eng::instance& other, eng::kind /*as*/) {
  eng::set_number_field(other, "duration", 0);
  if (auto* nick = w().get_as<Hero_Nick>(ref)) nick->parry = kParrySeconds * eng::kFrameRate;
}

}  // namespace game::heroes
