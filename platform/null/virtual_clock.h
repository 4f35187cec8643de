// The null backend's clock in virtual time (LANEBROOK_NULL_CLOCK=virtual): the ticks run as
// fast as they can, and the event list's delays count ticks, not wall-clock milliseconds. The
// main thread grants time up to its next event; the timer runs every tick before it and then
// waits, so an event due at t reaches the game after the tick before t and before the tick at
// t, however slow or busy the machine. A test of the game then takes the time its work takes.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "platform/periodic_timer.h"

class VirtualClock final : public TimerClock {
public:
    // Timer thread: the time the last tick started at.
    int64_t now() override;
    // Timer thread: waits until the time up to `deadlineNs` is granted (or the timer stops).
    void sleepUntil(int64_t deadlineNs, const std::atomic<bool>& stopping) override;
    void wake() override;

    // Main thread: ticks before `untilNs` may run.
    void grantBefore(int64_t untilNs);
    // Main thread: whether every tick before `atNs` has run and the timer waits (it runs no
    // tick at or after `atNs` until granted); with `timeoutMs`, waits at most that long for it.
    bool reached(int64_t atNs, int timeoutMs = 0);
    // Any other thread: waits until the ticks have reached `atNs` (each tick wakes it); false
    // when `stopping` was set first, which wake() then makes it see.
    bool waitForTime(int64_t atNs, const std::atomic<bool>& stopping);

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int64_t now_ = 0;
    int64_t granted_ = 0;  // ticks with deadlines below it may run
    int64_t waitingFor_ = 0;  // the deadline the timer waits for; every tick before it has run
};

// Whether the null backend runs on virtual time: LANEBROOK_NULL_CLOCK=virtual, read once.
bool nullClockVirtual();
VirtualClock& nullVirtualClock();
