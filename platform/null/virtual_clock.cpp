// The null backend's virtual time: a grant from the main thread, a wait on the timer's side.
#include "platform/null/virtual_clock.h"

#include <chrono>
#include <cstdlib>
#include <cstring>

#include "platform/tick_clock.h"

int64_t VirtualClock::now() {
    std::lock_guard<std::mutex> lock(mutex_);
    return now_;
}

// Records the deadline so that reached() on the main thread sees what the timer waits for. Time
// advances only through a grant, and a stop leaves `now_` as it was.
void VirtualClock::sleepUntil(int64_t deadlineNs, const std::atomic<bool>& stopping) {
    std::unique_lock<std::mutex> lock(mutex_);
    waitingFor_ = deadlineNs;
    changed_.notify_all();
    // The comparison is strict: after grantBefore(100), a sleep until 99 returns but a sleep until
    // 100 waits.
    changed_.wait(lock, [&] { return deadlineNs < granted_ || stopping.load(); });
    if (deadlineNs < granted_) now_ = deadlineNs;
}

void VirtualClock::wake() {
    std::lock_guard<std::mutex> lock(mutex_);
    changed_.notify_all();
}

void VirtualClock::grantBefore(int64_t untilNs) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Grants only ever grow; a smaller or equal bound changes nothing and wakes no one.
    if (untilNs <= granted_) return;
    granted_ = untilNs;
    changed_.notify_all();
}

bool VirtualClock::reached(int64_t atNs, int timeoutMs) {
    std::unique_lock<std::mutex> lock(mutex_);
    // True once the timer waits at or past `atNs`, meaning every tick before it has run; a timeout
    // of 0 checks just once.
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                             [&] { return waitingFor_ >= atNs; });
}

bool VirtualClock::waitForTime(int64_t atNs, const std::atomic<bool>& stopping) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] { return now_ >= atNs || stopping.load(); });
    // False only when `stopping` ended the wait first.
    return now_ >= atNs;
}

bool nullClockVirtual() {
    // The variable is read on the first call only, and only the exact value "virtual" turns
    // virtual time on.
    static const bool on = [] {
        const char* value = std::getenv("LANEBROOK_NULL_CLOCK");
        return value != nullptr && std::strcmp(value, "virtual") == 0;
    }();
    return on;
}

VirtualClock& nullVirtualClock() {
    static VirtualClock clock;
    return clock;
}

TimerClock& tickClock() {
    if (nullClockVirtual()) return nullVirtualClock();
    return monotonicClock();
}
