// The mix's last stage: nothing passes the ceiling, quiet sound passes untouched, and the gain
// comes back after a loud moment.
#include "platform/sdl/limiter.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kRate = 1000;  // a slow rate keeps the buffers short; the release is in seconds

std::vector<float> square(std::size_t frames, int channels, float level) {
  std::vector<float> v(frames * static_cast<std::size_t>(channels));
  for (std::size_t i = 0; i < v.size(); ++i) v[i] = (i / static_cast<std::size_t>(channels) / 5) % 2 ? level : -level;
  return v;
}

float peak(const std::vector<float>& v) {
  float p = 0;
  for (float s : v) p = std::max(p, std::abs(s));
  return p;
}

TEST(limiter, keeps_every_frame_under_the_ceiling_and_leaves_quiet_sound_alone) {
  struct row {
    float level, pre_gain;
    int channels;
    float expected_peak;  // 0: the ceiling
  };
  const row rows[] = {
      {0.5f, 1, 1, 0.5f},   // under the ceiling: untouched
      {0.25f, 2, 2, 0.5f},  // the pre-gain alone
      {0.4f, 16, 1, 0},     // sixteen channels' worth
      {3.0f, 1, 2, 0},
  };
  for (const row& r : rows) {
    plat::limiter l(kRate);
    std::vector<float> v = square(400, r.channels, r.level);
    l.process(v, r.channels, r.pre_gain);
    const float want = r.expected_peak > 0 ? r.expected_peak : l.ceiling();
    EXPECT_LE(peak(v), l.ceiling() * 1.0001f) << r.level << " x" << r.pre_gain;
    EXPECT_NEAR(peak(v), want, 1e-5) << r.level << " x" << r.pre_gain;
  }
}

TEST(limiter, a_frame_shares_one_gain_and_the_gain_recovers_after_a_loud_moment) {
  plat::limiter l(kRate, 0.5f, 0.05);
  std::vector<float> loud{2.0f, 0.5f};  // one stereo frame: the loud side sets the gain of both
  l.process(loud, 2);
  EXPECT_FLOAT_EQ(loud[0], 0.5f);
  EXPECT_FLOAT_EQ(loud[1], 0.125f);
  std::vector<float> quiet(kRate * 3 / 20, 0.1f);  // three release times of quiet, one channel
  l.process(quiet, 1);
  EXPECT_LT(quiet.front(), 0.05f);                // still turned down just after
  EXPECT_GT(l.gain(), 0.95f);                     // nearly back to unity by the end...
  EXPECT_LE(l.gain(), 1.0f);                      // ...and never above it
  EXPECT_TRUE(std::is_sorted(quiet.begin(), quiet.end()));  // rising smoothly, no jumps back down
}

}  // namespace
