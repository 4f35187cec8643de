// How a script is replayed: from which seed, for how many ticks, and whether its end proves
// anything.
#pragma once

#include <cstdint>
#include <string>

#include "session/script.h"

// What the command line asked for, where it asked.
struct ReplayRequest {
    bool seedGiven = false;
    uint32_t seed = 1;  // used when given, or for a script that is not a recording
    bool ticksGiven = false;
    uint64_t ticks = 1000;
};

// The request's seed and tick count where given, else a recording's (its seed line; its end,
// or when it was cut short, just past its last event or to its last checkpoint, whichever is
// later), else the request's defaults.
// `checkHash` is set when the run ends where the recording did, from its seed.
// `checkCheckpoints` is set when it starts from the recording's seed.
struct ReplayPlan {
    uint32_t seed = 1;
    uint64_t ticks = 0;
    bool checkHash = false;
    uint64_t recordedHash = 0;
    bool checkCheckpoints = false;
};

// What a reader says of a recording made by another simulation than this program's, or
// nothing; its replay may well leave the recorded game.
std::string otherSimulationNote(const ScriptParse& script);
ReplayPlan planReplay(const ReplayRequest& request, const ScriptParse& script);
