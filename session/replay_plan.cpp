// A script's replay plan.
#include "session/replay_plan.h"

ReplayPlan planReplay(const ReplayRequest& request, const ScriptParse& script) {
    ReplayPlan plan;
    plan.seed = request.seedGiven || !script.hasSeed ? request.seed : script.seed;
    if (request.ticksGiven || !script.hasSeed) {
        plan.ticks = request.ticks;
    } else if (script.hasEnd) {
        plan.ticks = script.endTicks;
    } else {
        plan.ticks = script.events.empty() ? 0 : script.events.back().tick + 1;
    }
    plan.checkHash = script.hasSeed && script.hasEnd && plan.seed == script.seed &&
                     plan.ticks == script.endTicks;
    plan.recordedHash = script.endHash;
    return plan;
}
