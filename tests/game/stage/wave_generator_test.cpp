// The wave directors are placed by the maps but not built yet: they must say so on screen and
// leave the stage alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "art/registry.hpp"
#include "fixture.hpp"

namespace game {
namespace {

using testing::stage_world;

class WaveDirector : public ::testing::TestWithParam<const char*> {};

TEST_P(WaveDirector, SaysOnScreenThatTheWavesAreNotBuiltAndDoesNothingElse) {
  stage_world s;
  s.gs().score = 40;
  s.spawn(GetParam(), 0, 0);
  const int before = s.w().instance_count();
  s.run(3 * eng::kFrameRate);
  EXPECT_EQ(s.w().instance_count(), before);
  EXPECT_EQ(s.gs().score, 40);
  bool notice = false;
  for (const eng::draw_cmd& c : s.w().draws().cmds())
    notice = notice || (c.kind == eng::draw_kind::text && c.lay == eng::layer::screen &&
                        s.w().draws().text_of(c) == "WAVES NOT BUILT YET");
  EXPECT_TRUE(notice);
}

INSTANTIATE_TEST_SUITE_P(Areas, WaveDirector,
                         ::testing::Values("wave_generator_st1", "wave_generator_st2", "wave_generator_st3",
                                           "wave_generator_st4", "wave_generator_st5"));

// Each area's loop: registered as music, long enough to loop without tiring, and its own tune.
TEST(StageMusic, FiveDistinctLoops) {
  constexpr const char* kTracks[] = {"stage_1", "stage_2", "stage_3", "stage_4", "stage_5"};
  constexpr int kRate = 8000;
  std::vector<std::vector<std::int16_t>> pcm;
  for (const char* name : kTracks) {
    const eng::sound_id id = art::snd(name);
    const eng::sound_meta& m = art::sounds()[static_cast<std::size_t>(id)];
    EXPECT_TRUE(m.music) << name;
    EXPECT_GE(m.length_frames, 20 * eng::kFrameRate) << name;
    pcm.push_back(art::render(id, kRate));
    int loud = 0;
    for (std::int16_t v : pcm.back()) loud += std::abs(v) > 2000;
    EXPECT_GT(loud, static_cast<int>(pcm.back().size() / 10)) << name << " is nearly silent";
  }
  for (std::size_t i = 0; i < pcm.size(); ++i)
    for (std::size_t j = i + 1; j < pcm.size(); ++j) EXPECT_NE(pcm[i], pcm[j]) << kTracks[i] << " " << kTracks[j];
}

}  // namespace
}  // namespace game
