// The ticks an animation frame runs: one a millisecond of the clock, a late frame at most the
// backlog's worth, and the pace going on from there, as the desktop's timer thread keeps it.
#include <gtest/gtest.h>

#include <vector>

#include "app/frame_pace.h"

namespace {

constexpr int64_t kMs = 1'000'000;

struct PaceCase {
    const char* why;
    std::vector<int64_t> frameMs;  // the clock at each animation frame
    std::vector<int> due;          // the ticks each runs
};

class FramePaceCases : public ::testing::TestWithParam<PaceCase> {};

TEST_P(FramePaceCases, RunsTheTicksTheClockHasPassed) {
    FramePace pace;  // 1 ms a tick, a backlog of 100
    std::vector<int> due;
    for (const int64_t ms : GetParam().frameMs) due.push_back(ticksDue(pace, 5000 * kMs + ms * kMs));
    EXPECT_EQ(due, GetParam().due) << GetParam().why;
}

INSTANTIATE_TEST_SUITE_P(
    Frames, FramePaceCases,
    ::testing::Values(
        PaceCase{"60 Hz: tick 0 at once, then 16 or 17 a frame", {0, 16, 33, 50}, {1, 16, 17, 17}},
        PaceCase{"a frame within the same millisecond runs none", {0, 0, 1}, {1, 0, 1}},
        // a second-long stall: the tick that was due, the backlog of 100 and the tick now, the
        // rest dropped; then on at the pace
        PaceCase{"a stall", {0, 1000, 1016}, {1, 102, 16}},
        PaceCase{"just within the backlog", {0, 10, 110}, {1, 10, 100}}));

}  // namespace
