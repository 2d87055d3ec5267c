#pragma once
// How explosions hurt the hero: only while it is not invincible, taking the damage from the
// shared health and setting its hit reaction. The support turret's share waits for the turret,
// which is not built yet.
namespace game::heroes {
class hero;
}
namespace game {
struct GameState;
}

namespace game::weapons {

inline constexpr int kHeroHitFrames = 6;

// True when the hero was hit (the damage may be 0).
bool hurt_hero(GameState& gs, heroes::hero& h, double damage);

}  // namespace game::weapons
