#pragma once
// The drawing order of everything in a room, deepest (drawn first) to nearest, in one ladder so
// that a new kind of object finds its rung beside the others: the area's picture, the sky craft,
// the decorations, the ground and the moving platforms, the hero's after-images, the hero, then
// the bursts over the play, the joystick knob and the title card, and the screen fades over all.
namespace game {

inline constexpr int kBackdropDepth = 1000000;
inline constexpr int kSkyDepth = 900;
inline constexpr int kDecorationDepth = 50;
inline constexpr int kGroundDepth = 40;
inline constexpr int kBeltDepth = kGroundDepth - 1;  // the chevrons over the block they run on
inline constexpr int kLiftDepth = 30;
inline constexpr int kTurretDepth = 5;           // behind the hero who stands at it
inline constexpr int kAfterImageDepth = 1;
inline constexpr int kHeroDepth = 0;
inline constexpr int kEnemyDepth = -5;            // enemies in front of the hero, under the bursts
inline constexpr int kDeathDepth = -10;           // the burst covers whatever stood there
inline constexpr int kChainLinkDepth = -14;       // the kusarigama's links, behind its sickles
inline constexpr int kShotDepth = -15;            // shots in front of the enemies they hit
inline constexpr int kShotEffectDepth = -16;      // flashes and puffs over the shots that make them
inline constexpr int kSpecialShotDepth = -20;     // specials and ice blocks over the enemies they hold
inline constexpr int kReactorBurstDepth = -40;
inline constexpr int kExplosionDepth = -50;       // bursts cover the things that burst
inline constexpr int kKnobDepth = -1000;          // over the play, under the screen fades
inline constexpr int kTitleDepth = -1000;
inline constexpr int kBannerDepth = -1500;        // the wave outcome over the fight
inline constexpr int kPauseMenuDepth = -2000;     // the pause menu over the banners
inline constexpr int kFadeDepth = -100000;

static_assert(kBackdropDepth > kSkyDepth && kSkyDepth > kDecorationDepth && kDecorationDepth > kGroundDepth &&
              kBeltDepth > kLiftDepth && kLiftDepth > kTurretDepth && kTurretDepth > kAfterImageDepth &&
              kAfterImageDepth > kHeroDepth && kHeroDepth > kEnemyDepth && kEnemyDepth > kDeathDepth &&
              kDeathDepth > kChainLinkDepth && kChainLinkDepth > kShotDepth && kShotDepth > kShotEffectDepth &&
              kShotEffectDepth > kSpecialShotDepth && kSpecialShotDepth > kReactorBurstDepth &&
              kDeathDepth > kReactorBurstDepth && kReactorBurstDepth > kExplosionDepth &&
              kExplosionDepth > kKnobDepth && kKnobDepth > kBannerDepth && kBannerDepth > kPauseMenuDepth &&
              kPauseMenuDepth > kFadeDepth && kTitleDepth > kFadeDepth);

}  // namespace game
