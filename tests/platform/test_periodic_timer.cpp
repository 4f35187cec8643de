// The periodic timer: pace, no overlap, no early tick, a bounded catch-up, a stop that waits.
#include <gtest/gtest.h>

#include <time.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <ostream>
#include <thread>
#include <vector>

#include "platform/periodic_timer.h"

namespace {

constexpr int64_t kMs = 1000000;

int64_t nowNs() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

struct DeadlineCase {
    int64_t deadline;
    int64_t now;
    int64_t expected;
    const char* why;
};
void PrintTo(const DeadlineCase& c, std::ostream* os) { *os << c.why; }

class NextDeadline : public ::testing::TestWithParam<DeadlineCase> {};

TEST_P(NextDeadline, KeepsThePaceAndBoundsTheBacklog) {
    EXPECT_EQ(nextTickDeadline(GetParam().deadline, GetParam().now, kMs, 10), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NextDeadline,
    ::testing::Values(
        DeadlineCase{100 * kMs, 100 * kMs + 20000, 101 * kMs, "on time: one period on"},
        DeadlineCase{100 * kMs, 103 * kMs, 101 * kMs, "3 behind: catch up back to back"},
        DeadlineCase{100 * kMs, 110 * kMs, 101 * kMs, "10 behind: still within the backlog"},
        DeadlineCase{100 * kMs, 130 * kMs, 120 * kMs, "30 behind: keep the last 10, drop 20"},
        DeadlineCase{-5 * kMs, -4 * kMs + 1, -4 * kMs, "negative clock values"}));

TEST(PeriodicTimer, KeepsThePaceAndNeverTicksEarlyOrOverlaps) {
    std::vector<int64_t> starts;
    starts.reserve(4000);
    std::atomic<int> inside{0};
    std::atomic<int> overlaps{0};
    PeriodicTimer timer;
    const int64_t started = nowNs();
    ASSERT_TRUE(timer.start([&] {
        if (inside.fetch_add(1) != 0) overlaps.fetch_add(1);
        starts.push_back(nowNs());
        // Every seventh tick outlasts the period, so the next one is due before it ends.
        if (starts.size() % 7 == 0) std::this_thread::sleep_for(std::chrono::microseconds(1500));
        inside.fetch_sub(1);
    }));
    std::this_thread::sleep_for(std::chrono::seconds(2));
    timer.stop();
    const int64_t stopped = nowNs();

    EXPECT_EQ(overlaps.load(), 0);
    for (size_t k = 0; k < starts.size(); ++k) {
        ASSERT_GE(starts[k], started + static_cast<int64_t>(k + 1) * kMs) << "tick " << k;
    }
    // Paced by the clock, not by the tick's length; generous for a loaded machine.
    const int64_t elapsedMs = (stopped - started) / kMs;
    EXPECT_LE(static_cast<int64_t>(starts.size()), elapsedMs);
    EXPECT_GE(static_cast<int64_t>(starts.size()), elapsedMs * 8 / 10);
}

TEST(PeriodicTimer, StopReturnsOnlyAfterTheLastTickEnded) {
    std::atomic<bool> inTick{false};
    std::atomic<int> ticks{0};
    PeriodicTimer timer;
    ASSERT_TRUE(timer.start([&] {
        inTick = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ticks.fetch_add(1);
        inTick = false;
    }));
    while (!inTick) std::this_thread::yield();
    timer.stop();
    EXPECT_FALSE(inTick.load());
    EXPECT_FALSE(timer.running());
    const int after = ticks.load();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(ticks.load(), after) << "a tick ran after stop() returned";
}

TEST(PeriodicTimer, AStallIsFollowedByAtMostTheBacklogBackToBack) {
    std::vector<int64_t> starts;
    starts.reserve(1000);
    PeriodicTimer timer;
    ASSERT_TRUE(timer.start([&] {
        starts.push_back(nowNs());
        if (starts.size() == 5) std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    timer.stop();
    ASSERT_GT(starts.size(), 20u);
    // Back to back: started well within a period of the one before.
    int burst = 0;
    // (starts[4] is the stalled tick, starts[5] the first after it.)
    for (size_t k = 6; k < starts.size() && starts[k] - starts[k - 1] < kMs / 2; ++k) ++burst;
    EXPECT_LE(burst, 11) << "the 40 missed ticks must not all be run";
    EXPECT_GE(burst, 1) << "missed ticks are run back to back";
}

TEST(PeriodicTimer, RefusesASecondStartAndAnEmptyTick) {
    PeriodicTimer timer;
    EXPECT_FALSE(timer.start(nullptr));
    ASSERT_TRUE(timer.start([] {}));
    EXPECT_FALSE(timer.start([] {}));
    timer.stop();
    timer.stop();  // a second stop does nothing
    EXPECT_TRUE(timer.start([] {}));  // and it can start again
}

}  // namespace
