/*
 * Keeps a hero's carried pieces in place. Both look their hero up through ref on every update,
 * then take position and facing from it; if the lookup finds nothing, they stay as they were. The
 * fist also matches the hero's picture against a table, while the shield answers touches by
 * parrying.
 */
#include "game/heroes/attachments.hpp"

#include <array>
#include <string_view>

#include "art/registry.hpp"
#include "game/enemies/projectiles/enemy_shot.hpp"
#include "game/core/depths.hpp"
#include "game/heroes/hero_nick.hpp"
#include "game/weapons/rocket_punch.hpp"

namespace game::heroes {
namespace {

// Where the fist sits on her arm in each pose that shows it.
struct fist_place {
  std::string_view pose;
  double dx, dy;  // dx mirrored by her facing
};
constexpr std::array<fist_place, 3> kFistPlaces{{
    {"sp_elita_run2", 24, 7},
    {"sp_elita_jump2", 18, 3},
    {"sp_elita_stand2", 20, 5},
}};

}  // namespace

void shape_rocket::on_create() {
  static const eng::sprite_id fist = art::pic("sp_elita_rocket");
  sprite_index = fist;
  image_speed = 0;  // the fist never animates
  depth = kHeroDepth - 1;
}

void shape_rocket::on_end_step() {
  static const std::array<eng::sprite_id, kFistPlaces.size()> poses = [] {
    std::array<eng::sprite_id, kFistPlaces.size()> p{};
    for (std::size_t i = 0; i < p.size(); ++i) p[i] = art::pic(kFistPlaces[i].pose);
    return p;
  }();
  const eng::instance* owner = w().get(ref);
  if (owner == nullptr) return;
  const int facing = owner->image_xscale < 0 ? -1 : 1;
  image_xscale = facing;
  // Hidden unless a pose below matches, so a picture outside the table leaves the fist unseen at
  // its last place.
  visible = false;
  for (std::size_t i = 0; i < poses.size(); ++i) {
    if (owner->sprite_index != poses[i]) continue;
    visible = true;
    // With the owner at x 100, facing left in the run pose, this gives 100 + 24 * -1 = 76.
    x = owner->x + kFistPlaces[i].dx * facing;
    y = owner->y + kFistPlaces[i].dy;
  }
  image_alpha = weapons::rocket_out(w()) ? 0 : 1;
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
  enemies::parry(other);
  // Set, not added to, so a further contact restarts the same span instead of lengthening it.
  if (auto* nick = w().get_as<Hero_Nick>(ref)) nick->parry = kParrySeconds * eng::kFrameRate;
}

}  // namespace game::heroes
