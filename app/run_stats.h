// The game's pace, printed as one line at exit when LANEBROOK_STATS=1: how users and the
// benchmarks read it.
#pragma once

#include <cstdint>

#include "platform/periodic_timer.h"

// LANEBROOK_STATS is 1: the run's figures are printed at exit.
bool statsWanted();

class RunStats {
public:
    // Marks the start of the run: the wall clock and the process's CPU time from here.
    void begin();
    // One frame drawn and swapped; the first one's wall-clock time is kept, so that a
    // benchmark can tell how long the start took from when it started the program.
    void countFrame();
    // Prints the line on stderr when LANEBROOK_STATS is 1: run time, ticks and ticks per
    // second, tick lateness p50/p99/max, the ticks that ran a period or more late (caught up
    // back to back) and those dropped after a longer stall, frames drawn and frames per second, CPU time of the
    // process, and the first frame's time (seconds since 1970).
    void print(const TickLateness& lateness) const;

private:
    double wallStart_ = 0.0;
    double cpuStart_ = 0.0;
    uint64_t frames_ = 0;
    double firstFrameAt_ = 0.0;  // CLOCK_REALTIME, as a shell's `date +%s.%N` reads it
};
