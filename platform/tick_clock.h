// The clock the game's ticks keep their pace by, as the backend has it.
#pragma once

#include "platform/periodic_timer.h"

// The monotonic clock; on the null backend with LANEBROOK_NULL_CLOCK=virtual, a clock that
// moves only as its event list does (platform/null/virtual_clock.h).
TimerClock& tickClock();
