// The periodic timer on a clock moved by hand: pace, catch-up, resynchronisation, stop.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <ostream>
#include <thread>
#include <vector>

#include "platform/periodic_timer.h"

namespace {

constexpr int64_t kMs = 1000000;
constexpr int64_t kStart = 7 * kMs;  // the clock's reading when the timer starts
// Only a timer that hangs makes a wait take this long; no test relies on how long anything takes.
constexpr auto kHangGuard = std::chrono::seconds(10);

// A clock that stands still until the test moves it. The timer's thread sleeps in it until
// the clock reaches the deadline; the test sees when that thread has run everything due and
// sleeps again.
class HandClock : public TimerClock {
public:
    int64_t now() override {
        std::lock_guard<std::mutex> lock(mutex_);
        return now_;
    }

    void sleepUntil(int64_t deadlineNs, const std::atomic<bool>& stopping) override {
        std::unique_lock<std::mutex> lock(mutex_);
        deadlines_.push_back(deadlineNs);
        sleepingUntil_ = deadlineNs;
        changed_.notify_all();
        changed_.wait(lock, [&] { return now_ >= deadlineNs || stopping.load(); });
    }

    void wake() override {
        std::lock_guard<std::mutex> lock(mutex_);
        woken_ = true;
        changed_.notify_all();
    }

    // Moves the clock without waiting (for a tick that takes time, or once no timer runs).
    void set(int64_t t) {
        std::lock_guard<std::mutex> lock(mutex_);
        now_ = t;
        changed_.notify_all();
    }

    // Moves the clock to `t`, then waits until the timer sleeps towards a later deadline.
    bool advanceTo(int64_t t) {
        set(t);
        return waitUntilIdle();
    }

    bool waitUntilIdle() {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, kHangGuard, [&] { return sleepingUntil_ > now_; });
    }

    // Waits until the timer's stop() has called wake().
    bool waitForWake() {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, kHangGuard, [&] { return woken_; });
    }

    // Every deadline the timer has slept towards, in order.
    std::vector<int64_t> deadlines() {
        std::lock_guard<std::mutex> lock(mutex_);
        return deadlines_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int64_t now_ = kStart;
    int64_t sleepingUntil_ = INT64_MIN;
    bool woken_ = false;
    std::vector<int64_t> deadlines_;
};

// A timer on a HandClock whose ticks record the clock's reading. The test reads the records
// only while the timer's thread sleeps in the clock (after advanceTo); the clock's lock orders
// the two.
class HandTimer {
public:
    explicit HandTimer(int maxBacklog = 10) : timer_(clock_) {
        started_ = timer_.start([this] { tickTimes_.push_back(clock_.now()); },
                                std::chrono::nanoseconds(kMs), maxBacklog);
    }
    bool started() { return started_ && clock_.waitUntilIdle(); }
    HandClock& clock() { return clock_; }
    PeriodicTimer& timer() { return timer_; }
    const std::vector<int64_t>& tickTimes() const { return tickTimes_; }

private:
    HandClock clock_;
    std::vector<int64_t> tickTimes_;
    PeriodicTimer timer_;  // after what its ticks use: it stops before they go
    bool started_ = false;
};

TEST(PeriodicTimer, TicksWhenEachPeriodEndsAndNotBefore) {
    HandTimer t;
    ASSERT_TRUE(t.started());
    ASSERT_TRUE(t.clock().advanceTo(kStart + kMs - 1));
    EXPECT_TRUE(t.tickTimes().empty()) << "a tick ran before its period ended";
    for (int64_t k = 1; k <= 4; ++k) ASSERT_TRUE(t.clock().advanceTo(kStart + k * kMs));
    EXPECT_EQ(t.tickTimes(), (std::vector<int64_t>{kStart + kMs, kStart + 2 * kMs, kStart + 3 * kMs,
                                                   kStart + 4 * kMs}));
}

TEST(PeriodicTimer, ALateWakeOrALongTickDoesNotShiftThePace) {
    HandClock clock;
    PeriodicTimer timer(clock);
    // Each tick takes 0.6 of a period by the clock.
    ASSERT_TRUE(
        timer.start([&] { clock.set(clock.now() + 6 * kMs / 10); }, std::chrono::nanoseconds(kMs)));
    ASSERT_TRUE(clock.waitUntilIdle());
    ASSERT_TRUE(clock.advanceTo(kStart + 13 * kMs / 10));  // woken 0.3 of a period late
    ASSERT_TRUE(clock.advanceTo(kStart + 2 * kMs));
    timer.stop();
    EXPECT_EQ(clock.deadlines(),
              (std::vector<int64_t>{kStart + kMs, kStart + 2 * kMs, kStart + 3 * kMs}));
}

struct LateCase {
    const char* why;
    int64_t wokenAt;       // periods after the start, in tenths
    int ticks;             // run back to back at that moment
    int64_t nextDeadline;  // periods after the start, in tenths
    uint64_t caughtUp;     // of those, started a period or more late
    uint64_t dropped;
};
void PrintTo(const LateCase& c, std::ostream* os) { *os << c.why; }

class ALateWake : public ::testing::TestWithParam<LateCase> {};

// The backlog is 10 periods: after the tick that was due when the timer slept, the ticks whose
// deadlines lie at most 10 periods back run too, older ones are dropped, and the pace goes on
// one period after the last of them.
TEST_P(ALateWake, RunsTheDueTicksBackToBackUpToTheBacklog) {
    const LateCase& c = GetParam();
    HandTimer t(10);
    ASSERT_TRUE(t.started());
    const int64_t woken = kStart + c.wokenAt * kMs / 10;
    ASSERT_TRUE(t.clock().advanceTo(woken));
    EXPECT_EQ(t.tickTimes(), std::vector<int64_t>(static_cast<size_t>(c.ticks), woken));
    EXPECT_EQ(t.clock().deadlines().back(), kStart + c.nextDeadline * kMs / 10);
    t.timer().stop();
    EXPECT_EQ(t.timer().lateness().caughtUp, c.caughtUp);
    EXPECT_EQ(t.timer().lateness().dropped, c.dropped);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ALateWake,
    ::testing::Values(
        LateCase{"woken at 4.5 periods: all 4 due run, then back on the pace", 45, 4, 50, 3, 0},
        LateCase{"woken at 12 periods: all 12 due run, within the backlog", 120, 12, 130, 11, 0},
        LateCase{"woken at 13 periods: the second dropped, the pace resumes from now", 130, 12,
                 140, 11, 1},
        LateCase{"woken at 30.5 periods: 18 dropped, the pace resumes from now", 305, 12, 315, 11,
                 18}));

TEST(PeriodicTimer, StopWhileItSleepsEndsItWithNoFurtherTick) {
    HandTimer t;
    ASSERT_TRUE(t.started());
    ASSERT_TRUE(t.clock().advanceTo(kStart + 3 * kMs));
    t.timer().stop();  // the hand clock never reaches the next deadline by itself
    EXPECT_FALSE(t.timer().running());
    t.clock().set(kStart + 100 * kMs);
    EXPECT_EQ(t.tickTimes().size(), 3u);
}

TEST(PeriodicTimer, StopDuringATickReturnsOnlyAfterItEnded) {
    HandClock clock;
    std::mutex gateMutex;
    std::condition_variable gateChanged;
    bool inTick = false;
    bool gateOpen = false;
    std::atomic<int> ticks{0};
    PeriodicTimer timer(clock);
    ASSERT_TRUE(timer.start(
        [&] {
            std::unique_lock<std::mutex> lock(gateMutex);
            inTick = true;
            gateChanged.notify_all();
            gateChanged.wait(lock, [&] { return gateOpen; });
            ticks.fetch_add(1);
        },
        std::chrono::nanoseconds(kMs)));
    ASSERT_TRUE(clock.waitUntilIdle());
    clock.set(kStart + kMs);
    {
        std::unique_lock<std::mutex> lock(gateMutex);
        ASSERT_TRUE(gateChanged.wait_for(lock, kHangGuard, [&] { return inTick; }));
    }
    int ticksWhenStopReturned = -1;
    std::thread stopper([&] {
        timer.stop();
        ticksWhenStopReturned = ticks.load();
    });
    ASSERT_TRUE(clock.waitForWake());  // stop() has begun; the tick goes on until let through
    {
        std::lock_guard<std::mutex> lock(gateMutex);
        gateOpen = true;
        gateChanged.notify_all();
    }
    stopper.join();
    EXPECT_EQ(ticksWhenStopReturned, 1) << "stop() returned while the tick still ran";
    clock.set(kStart + 100 * kMs);
    EXPECT_EQ(ticks.load(), 1) << "a tick ran after stop()";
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

// On the game's own clock: the start's refusals, and a stop that lets it start again.
TEST(PeriodicTimer, RefusesASecondStartAndAnEmptyTick) {
    PeriodicTimer timer;
    EXPECT_FALSE(timer.start(nullptr));
    ASSERT_TRUE(timer.start([] {}));
    EXPECT_FALSE(timer.start([] {}));
    timer.stop();
    timer.stop();                     // a second stop does nothing
    EXPECT_TRUE(timer.start([] {}));  // and it can start again
}

}  // namespace
