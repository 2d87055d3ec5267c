// The sounds of the hero's weapons: short, punchy and a little different per gun, so that the
// player hears which one fires; the flame thrower's roar is a loop.
#include "art/registry.hpp"

namespace art {
namespace {

// The basic pistol shot, also the cannon's launch and the shuriken throw: a sharp pop.
constexpr sound_recipe kGun0{.wave = waveform::square, .duty = 0.25, .attack = 0.001, .decay = 0.04,
                             .sustain = 0.2, .duration = 0.05, .release = 0.05, .frequency = 880, .slide = -60,
                             .noise_mix = 0.35, .volume = 0.32, .seed = 101};
// The machine gun: a shorter, drier tick that can repeat fast.
constexpr sound_recipe kGun4{.wave = waveform::square, .duty = 0.4, .attack = 0.001, .decay = 0.02,
                             .sustain = 0.15, .duration = 0.025, .release = 0.03, .frequency = 520, .slide = -80,
                             .noise_mix = 0.6, .noise_pitch = 2400, .volume = 0.3, .seed = 103};
// The cannon shell bursting: a deep noisy boom.
constexpr sound_recipe kCannon{.wave = waveform::noise, .attack = 0.002, .decay = 0.2, .sustain = 0.35,
                               .duration = 0.25, .release = 0.3, .frequency = 160, .slide = -18,
                               .min_frequency = 30, .noise_pitch = 500, .volume = 0.5, .seed = 107};
// Neva's needle: a bright, rising zip.
constexpr sound_recipe kNevaGun{.wave = waveform::triangle, .attack = 0.002, .decay = 0.05, .sustain = 0.4,
                                .duration = 0.07, .release = 0.05, .frequency = 900, .slide = 36,
                                .volume = 0.35, .seed = 109};
// The rail gun: a charged crack that falls away with a hum.
constexpr sound_recipe kRail{.wave = waveform::saw, .attack = 0.001, .decay = 0.08, .sustain = 0.5,
                             .duration = 0.18, .release = 0.15, .frequency = 1400, .slide = -30,
                             .vibrato_depth = 0.6, .vibrato_rate = 30, .noise_mix = 0.25, .volume = 0.38,
                             .seed = 113};
// Zeta's shock: buzzing electricity.
constexpr sound_recipe kShock{.wave = waveform::square, .duty = 0.15, .duty_sweep = 2, .attack = 0.002,
                              .decay = 0.06, .sustain = 0.5, .duration = 0.16, .release = 0.1, .frequency = 140,
                              .vibrato_depth = 3, .vibrato_rate = 45, .noise_mix = 0.4, .noise_pitch = 3000,
                              .volume = 0.4, .seed = 127};
// The ice gun: a glassy chime sliding down.
constexpr sound_recipe kIceGun{.wave = waveform::sine, .attack = 0.001, .decay = 0.08, .sustain = 0.3,
                               .duration = 0.08, .release = 0.12, .frequency = 1760, .slide = -14,
                               .jump = 7, .jump_time = 0.03, .noise_mix = 0.1, .volume = 0.33, .seed = 131};
// One flak pellet: a tiny crackle.
constexpr sound_recipe kFlak{.wave = waveform::noise, .attack = 0.001, .decay = 0.03, .sustain = 0.2,
                             .duration = 0.04, .release = 0.05, .frequency = 300, .noise_pitch = 4000,
                             .volume = 0.3, .seed = 137};
// The flame thrower's roar, looped while flames burn.
constexpr sound_recipe kFlameLoop{.wave = waveform::noise, .attack = 0.02, .decay = 0.05, .sustain = 0.8,
                                  .duration = 0.5, .release = 0.02, .frequency = 200, .vibrato_depth = 2,
                                  .vibrato_rate = 9, .noise_pitch = 1300, .volume = 0.28, .seed = 139};
// Nick's main gun: a heavy thump.
constexpr sound_recipe kNickGun{.wave = waveform::square, .duty = 0.5, .attack = 0.001, .decay = 0.06,
                                .sustain = 0.3, .duration = 0.06, .release = 0.07, .frequency = 300, .slide = -40,
                                .min_frequency = 60, .noise_mix = 0.5, .noise_pitch = 1200, .volume = 0.4,
                                .seed = 149};
// Zeta's twin discs: two quick rising blips.
constexpr sound_recipe kZetaGun{.wave = waveform::square, .duty = 0.3, .attack = 0.001, .decay = 0.03,
                                .sustain = 0.4, .duration = 0.07, .release = 0.04, .frequency = 660, .slide = 24,
                                .jump = 5, .jump_time = 0.035, .volume = 0.32, .seed = 151};
// Oni's saber: a hiss of air that sweeps upwards.
constexpr sound_recipe kBlade{.wave = waveform::noise, .attack = 0.01, .decay = 0.08, .sustain = 0.3,
                              .duration = 0.1, .release = 0.1, .frequency = 500, .slide = 40,
                              .noise_pitch = 6000, .volume = 0.35, .seed = 157};

}  // namespace

void add_shot_sounds(registry& r) {
  r.sound("gun0_sound", kGun0);
  r.sound("gun4_sound", kGun4);
  r.sound("sound_cannon", kCannon);
  r.sound("sound_neva_gun", kNevaGun);
  r.sound("rail_shoot", kRail);
  r.sound("zeta_shock", kShock);
  r.sound("sound_ice_gun", kIceGun);
  r.sound("sound_flak_gun", kFlak);
  r.sound("sound_FT_Loop", kFlameLoop);
  r.sound("snd_Nicolas_maingun", kNickGun);
  r.sound("snd_Zetanewgun", kZetaGun);
  r.sound("snd_blade", kBlade);
}

}  // namespace art
