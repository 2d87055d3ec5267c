// Shot sounds: only with sound effects on, restarted instead of layered; the flame thrower's
// loop runs while any flame burns and stops with the last one.
#include <gtest/gtest.h>

#include <algorithm>

#include "art/registry.hpp"
#include "shot_fixture.hpp"

namespace game::testing {
namespace {

// Counts how many voices of one sound the world is playing, which lets the tests tell a restarted
// sound (one voice) from a layered one (two). The tests create shots with the effects setting on
// or off, then read the voices, and for flames also the stop_fire instance that exists while the
// loop runs.
int voices_of(const eng::world& w, eng::sound_id id) {
  return static_cast<int>(std::ranges::count(w.sound().voices(), id, &eng::voice::sound));
}

TEST(ShotSound, PlaysOnlyWithEffectsOnAndRestartsInsteadOfLayering) {
  struct sound_case {
    const char* type;
    const char* sound;
  };
  for (const sound_case& c : {sound_case{"bullet_standard", "gun0_sound"}, sound_case{"bullet_machineg", "gun4_sound"},
                              sound_case{"bullet_n", "sound_neva_gun"}, sound_case{"bullet_rail", "rail_shoot"},
                              sound_case{"bullet_shock", "zeta_shock"}, sound_case{"bullet_ice", "sound_ice_gun"},
                              sound_case{"flank_generator", "sound_flak_gun"}, sound_case{"bullet_ni", "snd_Nicolas_maingun"},
                              sound_case{"z_generator", "snd_Zetanewgun"}, sound_case{"slash_blade", "snd_blade"}}) {
    for (const int sfx : {0, 1}) {
      shot_stage s;
      s.gs().sfx_on = sfx;
      s.make(c.type, 200, 100);
      // The second shot is made in the same frame as the first: layering would give two voices, so
      // the expected count equals sfx itself, 0 or 1.
      s.make(c.type, 200, 100);
      EXPECT_EQ(voices_of(s.w(), art::snd(c.sound)), sfx) << c.type << " with sfx_on " << sfx;
    }
  }
}

TEST(ShotSound, TheFlameLoopLastsAsLongAsTheFlames) {
  shot_stage s;
  s.gs().sfx_on = 1;
  const eng::sound_id loop = art::snd("sound_FT_Loop");
  s.fire("flame_spray", 100, 100);
  // Staggering the flames by three frames makes the first burn out earlier, so the loop has to
  // outlast it.
  s.run(3);
  s.fire("flame_spray", 100, 100);
  EXPECT_EQ(voices_of(s.w(), loop), 1);
  EXPECT_EQ(s.count("stop_fire"), 1) << "one watcher for all the flames";
  int frames = 0;
  // The cap of 30 frames keeps a flame that never ended from hanging the test.
  while (s.count("flame_spray") > 0 && frames < 30) {
    EXPECT_TRUE(s.w().sound().is_playing(loop));
    s.run();
    ++frames;
  }
  // One more frame is allowed after the last flame before the loop and its watcher must be gone.
  s.run();
  EXPECT_FALSE(s.w().sound().is_playing(loop));
  EXPECT_EQ(s.count("stop_fire"), 0);
}

TEST(ShotSound, NoFlameLoopWithEffectsOff) {
  shot_stage s;
  s.gs().sfx_on = 0;
  s.fire("flame_spray", 100, 100);
  EXPECT_FALSE(s.w().sound().is_playing(art::snd("sound_FT_Loop")));
  EXPECT_EQ(s.count("stop_fire"), 0);
}

}  // namespace
}  // namespace game::testing
