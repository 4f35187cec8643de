// Ticks per animation frame, by the timer thread's own rule for the next deadline.
#include "app/frame_pace.h"

#include "platform/periodic_timer.h"

int ticksDue(FramePace& pace, int64_t nowNs) {
    if (!pace.started) {
        pace.started = true;
        pace.deadlineNs = nowNs;
    }
    int due = 0;
    // As the timer thread: a tick, then the next deadline from it and the clock, which a
    // stall has left at most maxBacklog periods behind.
    while (pace.deadlineNs <= nowNs) {
        ++due;
        pace.deadlineNs = nextTickDeadline(pace.deadlineNs, nowNs, pace.periodNs, pace.maxBacklog);
    }
    return due;
}
