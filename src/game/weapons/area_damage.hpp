#pragma once
// How explosions hurt the hero: only while it is not invincible, taking the damage from the
// shared health and setting its hit reaction; and the support turret: only while its `hit` lock
// is open, which they then close for five frames.
namespace game::heroes {
class hero;
}
namespace game {
struct GameState;
}

namespace game::weapons {

class turret_new;

inline constexpr int kHeroHitFrames = 6;
inline constexpr int kTurretHitFrames = 5;

// True when the hero was hit (the damage may be 0).
bool hurt_hero(GameState& gs, heroes::hero& h, double damage);
// True when the turret was hit (the damage may be 0).
bool hurt_turret(turret_new& t, double damage);

}  // namespace game::weapons
