// A periodic tick on a thread of its own, paced by absolute deadlines so that it never drifts.
//
// Tick k runs no earlier than start + k periods, one tick at a time. A late wake runs the
// missed ticks back to back, at most `maxBacklog` of them; a longer stall drops the rest and
// the pace resumes from then on. The lateness counts both (TickLateness).
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>

// What the timer keeps its pace by: a clock that never jumps, and a sleep to a time on it.
// The game's is CLOCK_MONOTONIC (monotonicClock); tests bring one they move by hand.
class TimerClock {
public:
    virtual ~TimerClock() = default;
    // Nanoseconds from some fixed point.
    virtual int64_t now() = 0;
    // Returns once now() has reached `deadlineNs`, at once when it has already. May return
    // earlier only when `stopping` is set.
    virtual void sleepUntil(int64_t deadlineNs, const std::atomic<bool>& stopping) = 0;
    // The timer calls it once it has set `stopping`, for a clock that can cut a sleep short.
    virtual void wake() {}
};

// CLOCK_MONOTONIC and clock_nanosleep. It does not cut sleeps short: a stop waits out at most
// one period.
TimerClock& monotonicClock();

// How late the ticks started after their deadlines, gathered by the timer thread without
// allocating; read it once the timer has stopped.
struct TickLateness {
    static constexpr int kBuckets = 1000;
    static constexpr int64_t kBucketNs = 10'000;  // 10 us a bucket; 10 ms and later in the last
    uint64_t ticks = 0;
    int64_t maxNs = 0;
    uint64_t count[kBuckets] = {};
    uint64_t caughtUp = 0;  // started a period or more late: run back to back to catch up
    uint64_t dropped = 0;   // given up after a stall longer than the backlog

    void add(int64_t lateNs, int64_t periodNs);
    // The lateness that the fraction `p` (0..1) of the ticks did not exceed, to a bucket's
    // width (its upper edge); 0 with no ticks.
    int64_t percentileNs(double p) const;
};

enum class TimerPriority {
    Normal,
    // Real-time scheduling (SCHED_FIFO, the lowest such priority) when the system allows it,
    // so that busy threads of normal priority do not delay the ticks; else normal.
    RealtimeIfAllowed,
};

class PeriodicTimer {
public:
    PeriodicTimer() : PeriodicTimer(monotonicClock()) {}
    explicit PeriodicTimer(TimerClock& clock) : clock_(clock) {}
    ~PeriodicTimer() { stop(); }
    PeriodicTimer(const PeriodicTimer&) = delete;
    PeriodicTimer& operator=(const PeriodicTimer&) = delete;

    // Starts calling `tick` every `period` on a new thread. False when it runs already or the
    // thread cannot be made.
    bool start(std::function<void()> tick,
               std::chrono::nanoseconds period = std::chrono::milliseconds(1), int maxBacklog = 10,
               TimerPriority priority = TimerPriority::Normal);
    // Ends the ticks; returns once the last one has ended. Not to be called from a tick.
    void stop();
    bool running() const { return thread_.joinable(); }
    // Whether the ticks got real-time scheduling (known once the first tick has run).
    bool realtime() const { return realtime_.load(); }
    // How late the ticks of the last run started; only once stop() has returned.
    const TickLateness& lateness() const { return lateness_; }

private:
    void run();

    TimerClock& clock_;
    std::function<void()> tick_;
    int64_t periodNs_ = 0;
    int maxBacklog_ = 0;
    TimerPriority priority_ = TimerPriority::Normal;
    std::atomic<bool> realtime_{false};
    std::atomic<bool> stopping_{false};
    TickLateness lateness_;  // the timer thread's while it runs
    std::thread thread_;
};

// The deadline of the tick after one whose deadline was `deadlineNs` and that ended at `nowNs`
// (clock nanoseconds): one period on, but never more than `maxBacklog` periods behind now.
int64_t nextTickDeadline(int64_t deadlineNs, int64_t nowNs, int64_t periodNs, int maxBacklog);
