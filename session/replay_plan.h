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

// Ticks of play beyond a script's last event past which a replay is said to be long: an hour,
// longer than any wait for a ball's count, as a recording whose end line was made up asks.
constexpr uint64_t kLongIdleTicks = 3'600'000;
// "H:MM:SS" of `ticks` one-millisecond ticks.
std::string playTime(uint64_t ticks);
// What a reader says of a plan that runs more than kLongIdleTicks beyond the script's last
// event ("asks for 24:00:00 of play, 24:00:00 of it after its last event"), or nothing.
std::string longIdleNote(const ReplayPlan& plan, const ScriptParse& script);
