// A script's replay plan.
#include "session/replay_plan.h"

#include <cstdio>

#include "play/game.h"

ReplayPlan planReplay(const ReplayRequest& request, const ScriptParse& script) {
    ReplayPlan plan;
    // A script without a seed line, which is not a recording, also takes the request's seed: the
    // given one or the default 1.
    plan.seed = request.seedGiven || !script.hasSeed ? request.seed : script.seed;
    if (request.ticksGiven || !script.hasSeed) {
        plan.ticks = request.ticks;
    } else if (script.hasEnd) {
        plan.ticks = script.endTicks;
    } else {
        // Cut short: just past its last event, or to its last checkpoint when that is later.
        plan.ticks = script.events.empty() ? 0 : script.events.back().tick + 1;
        // Example: a last event at tick 499 gives 500 ticks, and a last checkpoint at 1000 raises
        // that to 1000, because a checkpoint's count is already a number of ticks run. No events
        // and no checkpoints gives 0.
        if (!script.checkpoints.empty() && script.checkpoints.back().ticks > plan.ticks)
            plan.ticks = script.checkpoints.back().ticks;
    }
    plan.checkHash = script.hasSeed && script.hasEnd && plan.seed == script.seed &&
                     plan.ticks == script.endTicks;
    plan.recordedHash = script.endHash;
    plan.checkCheckpoints = script.hasSeed && plan.seed == script.seed;
    return plan;
}

std::string otherSimulationNote(const ScriptParse& script) {
    // A script without a recording line keeps format 1, so there is no simulation number to
    // compare.
    if (script.format < 2 || script.simulation == kSimulationVersion) return {};
    return "recorded by simulation " + std::to_string(script.simulation) + ", and this is " +
           std::to_string(kSimulationVersion) + ": the replay may leave the recorded game";
}

std::string playTime(uint64_t ticks) {
    // Example: 3,723,000 ticks are 3723 seconds, giving '1:02:03'. Hours do not wrap, so a day
    // gives '24:00:00'.
    const uint64_t seconds = ticks / 1000;
    char text[32];
    std::snprintf(text, sizeof text, "%llu:%02u:%02u",
                  static_cast<unsigned long long>(seconds / 3600),
                  static_cast<unsigned>(seconds / 60 % 60), static_cast<unsigned>(seconds % 60));
    return text;
}

std::string longIdleNote(const ReplayPlan& plan, const ScriptParse& script) {
    // Counts from just past the last event. Testing plan.ticks <= lastEvent first keeps the
    // subtraction from wrapping.
    const uint64_t lastEvent = script.events.empty() ? 0 : script.events.back().tick + 1;
    if (plan.ticks <= lastEvent || plan.ticks - lastEvent <= kLongIdleTicks) return {};
    return "asks for " + playTime(plan.ticks) + " of play, " + playTime(plan.ticks - lastEvent) +
           " of it after its last event";
}
