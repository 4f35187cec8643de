// The tick's pace where no thread can keep it: each animation frame runs the ticks whose
// deadlines the clock has passed, one a millisecond, with the desktop timer's backlog rule
// (platform/periodic_timer.h): a late frame runs at most `maxBacklog` ticks back to back and
// the pace goes on from then, the rest dropped.
#pragma once

#include <cstdint>

struct FramePace {
    int64_t periodNs = 1'000'000;
    int maxBacklog = 100;
    int64_t deadlineNs = 0;  // of the next tick to run
    bool started = false;
};

// The ticks to run now, at `nowNs` on a clock that never goes back; the first call starts the
// pace (tick 0 is due at once).
int ticksDue(FramePace& pace, int64_t nowNs);
