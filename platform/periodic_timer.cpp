// The periodic timer, and the game's clock for it: clock_nanosleep to CLOCK_MONOTONIC times.
#include "platform/periodic_timer.h"

#include <pthread.h>
#include <sched.h>

#include <cerrno>
#include <ctime>
#include <system_error>
#include <utility>

namespace {

constexpr int64_t kNsPerSecond = 1000000000;

class MonotonicClock final : public TimerClock {
public:
    int64_t now() override {
        timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        return static_cast<int64_t>(now.tv_sec) * kNsPerSecond + now.tv_nsec;
    }

    // `stopping` is seen by the timer once the deadline comes, at most a period on.
    void sleepUntil(int64_t deadlineNs, const std::atomic<bool>& /*stopping*/) override {
        timespec deadline;
        deadline.tv_sec = static_cast<time_t>(deadlineNs / kNsPerSecond);
        deadline.tv_nsec = static_cast<long>(deadlineNs % kNsPerSecond);
        // Returns at once for a deadline already past: missed ticks run back to back.
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
        }
    }
};

// Usually refused to ordinary users (no CAP_SYS_NICE, RLIMIT_RTPRIO 0): then nothing changes.
bool raiseToRealtime() {
    sched_param param{};
    // The lowest SCHED_FIFO priority still runs ahead of every normal-priority thread, which is
    // enough to keep busy game threads from delaying the ticks.
    param.sched_priority = sched_get_priority_min(SCHED_FIFO);
    return pthread_setschedparam(pthread_self(), SCHED_FIFO, &param) == 0;
}

}  // namespace

TimerClock& monotonicClock() {
    static MonotonicClock clock;
    return clock;
}

int64_t nextTickDeadline(int64_t deadlineNs, int64_t nowNs, int64_t periodNs, int maxBacklog) {
    const int64_t earliest = nowNs - static_cast<int64_t>(maxBacklog) * periodNs;
    const int64_t next = deadlineNs + periodNs;
    // For example, with deadline 100, period 1, now 150 and maxBacklog 10: earliest is 140 and
    // next is 101, so 140 is returned and ticks 101 to 139 are skipped.
    return next < earliest ? earliest : next;
}

bool PeriodicTimer::start(std::function<void()> tick, std::chrono::nanoseconds period,
                          int maxBacklog, TimerPriority priority) {
    // A non-positive period is refused because run() divides by it when it counts dropped ticks.
    if (thread_.joinable() || !tick || period.count() <= 0) return false;
    tick_ = std::move(tick);
    periodNs_ = period.count();
    maxBacklog_ = maxBacklog < 0 ? 0 : maxBacklog;
    priority_ = priority;
    // These fields are reset before the thread is made, so the new thread sees them from its first
    // tick.
    realtime_.store(false);
    stopping_.store(false);
    lateness_ = TickLateness{};
    try {
        thread_ = std::thread(&PeriodicTimer::run, this);
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

void PeriodicTimer::stop() {
    if (!thread_.joinable()) return;
    // The flag is set before wake() so that a sleep cut short sees it, and join() waits until the
    // tick in progress has returned.
    stopping_.store(true);
    clock_.wake();
    thread_.join();
}

void PeriodicTimer::run() {
    pthread_setname_np(pthread_self(), "timer");  // how top and the benchmarks tell it apart
    if (priority_ == TimerPriority::RealtimeIfAllowed) realtime_.store(raiseToRealtime());
    // The first tick is due one period after the start, not at once.
    int64_t deadline = clock_.now() + periodNs_;
    for (;;) {
        clock_.sleepUntil(deadline, stopping_);
        // The flag is checked after every sleep, so a stop that comes during the wait runs no more
        // ticks.
        if (stopping_.load()) return;
        lateness_.add(clock_.now() - deadline, periodNs_);
        tick_();
        // Now is read after the tick has run, so a slow tick counts toward the backlog too.
        const int64_t next = nextTickDeadline(deadline, clock_.now(), periodNs_, maxBacklog_);
        // Without a stall, next is deadline plus one period and this adds 0. In the example above
        // it adds 39.
        lateness_.dropped += static_cast<uint64_t>((next - deadline) / periodNs_ - 1);
        deadline = next;
    }
}

void TickLateness::add(int64_t lateNs, int64_t periodNs) {
    // A wake before the deadline counts as on time.
    if (lateNs < 0) lateNs = 0;
    if (lateNs >= periodNs) ++caughtUp;
    const int64_t bucket = lateNs / kBucketNs;
    ++count[bucket < kBuckets ? bucket : kBuckets - 1];
    ++ticks;
    if (lateNs > maxNs) maxNs = lateNs;
}

int64_t TickLateness::percentileNs(double p) const {
    if (ticks == 0) return 0;
    // With 100 ticks and p 0.99, this finds the first bucket whose running total reaches 99.
    const double wanted = p * static_cast<double>(ticks);
    uint64_t seen = 0;
    for (int b = 0; b < kBuckets; ++b) {
        seen += count[b];
        if (static_cast<double>(seen) >= wanted) return (b + 1) * kBucketNs;
    }
    // This is reached only when p is above 1, because the buckets together hold every tick.
    return maxNs;
}
