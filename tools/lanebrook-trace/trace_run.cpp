// The replay's stand-ins for the program's start-up and window procedure.
#include "tools/lanebrook-trace/trace_run.h"

#include "play/control_state.h"
#include "play/controls.h"
#include "play/world_setup.h"
#include "sim/world.h"

void setUpTraceWorld(uint32_t seed, StandInCursor& cursor) {
    // What the program's start-up does before the timer starts; keys and quit are zero in
    // a fresh process and are cleared so that a second set-up in one process starts alike.
    controlState.quit = 0;
    for (auto& key : controlState.keys) key = 0;
    for (auto& pressed : controlState.keyWentDown) pressed = 0;
    setControlsCursor(&cursor);
    setUpWorld(seed, cursor);
    controlState.leftButtonDown = 0;
    controlState.leftClicked = 0;
    controlState.rightButtonDown = 0;
    controlState.rightClicked = 0;
}

namespace {

// A press as the window procedure records it, released again at once.
void clickOnce(Relaxed<uint8_t>& buttonDown, Relaxed<uint8_t>& clicked) {
    if (buttonDown == 0) clicked = 1;
    buttonDown = 1;
    buttonDown = 0;
}

}  // namespace

void applyScriptEvent(const ScriptEvent& event, StandInCursor& cursor) {
    switch (event.kind) {
        case ScriptEventKind::Cursor:
            cursor.moveTo(event.a, event.b);
            break;
        case ScriptEventKind::KeyDown:
            controlState.keys[event.a] = 1;  // a key state, as the controls see it: no press latch
            break;
        case ScriptEventKind::KeyUp:
            controlState.keys[event.a] = 0;
            break;
        case ScriptEventKind::LeftClick:
            clickOnce(controlState.leftButtonDown, controlState.leftClicked);
            break;
        case ScriptEventKind::RightClick:
            clickOnce(controlState.rightButtonDown, controlState.rightClicked);
            break;
    }
}

size_t applyEventsOfTick(const std::vector<ScriptEvent>& events, size_t next, uint64_t tick,
                         StandInCursor& cursor, int ignoredKey) {
    for (; next < events.size() && events[next].tick == tick; ++next) {
        const ScriptEvent& event = events[next];
        const bool key =
            event.kind == ScriptEventKind::KeyDown || event.kind == ScriptEventKind::KeyUp;
        if (key && event.a == ignoredKey) continue;
        applyScriptEvent(event, cursor);
    }
    return next;
}

ReplayPlan planReplay(const TraceOptions& options, const ScriptParse& script) {
    ReplayPlan plan;
    plan.seed = options.seedGiven || !script.hasSeed ? options.seed : script.seed;
    if (options.ticksGiven || !script.hasSeed) {
        plan.ticks = options.ticks;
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
