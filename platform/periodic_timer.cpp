// The periodic timer: clock_nanosleep to absolute CLOCK_MONOTONIC deadlines.
#include "platform/periodic_timer.h"

#include <pthread.h>
#include <sched.h>

#include <cerrno>
#include <ctime>
#include <system_error>
#include <utility>

namespace {

constexpr int64_t kNsPerSecond = 1000000000;

int64_t monotonicNowNs() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * kNsPerSecond + now.tv_nsec;
}

void sleepUntil(int64_t deadlineNs) {
    timespec deadline;
    deadline.tv_sec = static_cast<time_t>(deadlineNs / kNsPerSecond);
    deadline.tv_nsec = static_cast<long>(deadlineNs % kNsPerSecond);
    // Returns at once for a deadline already past: missed ticks run back to back.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
    }
}

// Usually refused to ordinary users (no CAP_SYS_NICE, RLIMIT_RTPRIO 0): then nothing changes.
bool raiseToRealtime() {
    sched_param param{};
    param.sched_priority = sched_get_priority_min(SCHED_FIFO);
    return pthread_setschedparam(pthread_self(), SCHED_FIFO, &param) == 0;
}

}  // namespace

int64_t nextTickDeadline(int64_t deadlineNs, int64_t nowNs, int64_t periodNs, int maxBacklog) {
    const int64_t earliest = nowNs - static_cast<int64_t>(maxBacklog) * periodNs;
    const int64_t next = deadlineNs + periodNs;
    return next < earliest ? earliest : next;
}

bool PeriodicTimer::start(std::function<void()> tick, std::chrono::nanoseconds period,
                          int maxBacklog, TimerPriority priority) {
    if (thread_.joinable() || !tick || period.count() <= 0) return false;
    tick_ = std::move(tick);
    periodNs_ = period.count();
    maxBacklog_ = maxBacklog < 0 ? 0 : maxBacklog;
    priority_ = priority;
    realtime_.store(false);
    stopping_.store(false);
    try {
        thread_ = std::thread(&PeriodicTimer::run, this);
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

void PeriodicTimer::stop() {
    if (!thread_.joinable()) return;
    stopping_.store(true);
    thread_.join();
}

void PeriodicTimer::run() {
    if (priority_ == TimerPriority::RealtimeIfAllowed) realtime_.store(raiseToRealtime());
    int64_t deadline = monotonicNowNs() + periodNs_;
    for (;;) {
        sleepUntil(deadline);
        if (stopping_.load()) return;
        tick_();
        deadline = nextTickDeadline(deadline, monotonicNowNs(), periodNs_, maxBacklog_);
    }
}
