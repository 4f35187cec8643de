// How a script is replayed: from which seed, for how many ticks, and whether its end proves
// anything.
#pragma once

#include <cstdint>

#include "session/script.h"

// What the command line asked for, where it asked.
struct ReplayRequest {
    bool seedGiven = false;
    uint32_t seed = 1;  // used when given, or for a script that is not a recording
    bool ticksGiven = false;
    uint64_t ticks = 1000;
};

// The request's seed and tick count where given, else a recording's (its seed line; its end,
// or just past its last event when it was cut short), else the request's defaults.
// `checkHash` is set when the run ends where the recording did, from its seed.
struct ReplayPlan {
    uint32_t seed = 1;
    uint64_t ticks = 0;
    bool checkHash = false;
    uint64_t recordedHash = 0;
};
ReplayPlan planReplay(const ReplayRequest& request, const ScriptParse& script);
