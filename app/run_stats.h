// The game's pace, printed as one line at exit when LANEBROOK_STATS=1: how users and the
// benchmarks read it.
#pragma once

#include <cstdint>

#include "platform/periodic_timer.h"

// Marks the start of the run: the wall clock and the process's CPU time from here.
void beginRunStats();
// One frame drawn and swapped.
void countFrame();
// Prints the line on stderr when LANEBROOK_STATS is 1: run time, ticks and ticks per second,
// tick lateness p50/p99/max, frames drawn and frames per second, CPU time of the process.
void printRunStats(const TickLateness& lateness);
