// The stage's music and sounds.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "art/registry.hpp"
#include "engine/world.hpp"

namespace game {
namespace {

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

// The wave's jingles end inside the 8-second pause (else the track would stay paused into the
// next wave), the sting inside the 4-second closing; every one of them is audible and distinct.
TEST(StageSounds, JinglesFitTheirPausesAndVoicesDiffer) {
  struct limit {
    const char* name;
    int most_frames;
  };
  constexpr int kRate = 8000;
  std::vector<std::vector<std::int16_t>> pcm;
  for (const limit& l : {limit{"snd_count3", eng::kFrameRate}, limit{"snd_count2", eng::kFrameRate},
                         limit{"snd_count1", eng::kFrameRate}, limit{"perfect_wave", 8 * eng::kFrameRate - 1},
                         limit{"survived_wave", 8 * eng::kFrameRate - 1}, limit{"snd_game_over", 10 * eng::kFrameRate},
                         limit{"snd_Music_Sting01", 4 * eng::kFrameRate}}) {
    const eng::sound_id id = art::snd(l.name);
    EXPECT_LE(art::sounds()[static_cast<std::size_t>(id)].length_frames, l.most_frames) << l.name;
    pcm.push_back(art::render(id, kRate));
    int loud = 0;
    for (std::int16_t v : pcm.back()) loud += std::abs(v) > 2000;
    EXPECT_GT(loud, static_cast<int>(pcm.back().size() / 10)) << l.name << " is nearly silent";
  }
  for (std::size_t i = 0; i < pcm.size(); ++i)
    for (std::size_t j = i + 1; j < pcm.size(); ++j) EXPECT_NE(pcm[i], pcm[j]) << i << " " << j;
}

}  // namespace
}  // namespace game
