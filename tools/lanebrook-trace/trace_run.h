// What lanebrook-trace puts in place of the window and the timer: a stand-in cursor, the
// start-up's world set-up, and the window procedure's record of scripted input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "play/screen_cursor.h"
#include "tools/lanebrook-trace/trace_options.h"
#include "tools/lanebrook-trace/trace_script.h"

// A screen cursor that is wherever it was last put, by the script or by the controls.
class StandInCursor : public ScreenCursor {
public:
    bool position(int& x, int& y) override {
        x = x_;
        y = y_;
        return true;
    }
    void moveTo(int x, int y) override {
        x_ = x;
        y_ = y;
    }

private:
    int x_ = 320;
    int y_ = 240;
};

// The start-up's world set-up, in its order, with the controls reading `cursor`.
void setUpTraceWorld(uint32_t seed, StandInCursor& cursor);

// Records one event as the window procedure would (keys, clicks) or moves the cursor.
void applyScriptEvent(const ScriptEvent& event, StandInCursor& cursor);

// Applies the events of tick `tick`, from events[next] on; returns the index past them. A key
// event for `ignoredKey` (0..255; -1 for none) is passed over.
size_t applyEventsOfTick(const std::vector<ScriptEvent>& events, size_t next, uint64_t tick,
                         StandInCursor& cursor, int ignoredKey = -1);

// How a script is replayed: the options' seed and tick count where given, else a recording's
// (its seed line; its end, or just past its last event when it was cut short), else the
// defaults. `recordedHash` is set when the run ends where the recording did, from its seed.
struct ReplayPlan {
    uint32_t seed = 1;
    uint64_t ticks = 0;
    bool checkHash = false;
    uint64_t recordedHash = 0;
};
ReplayPlan planReplay(const TraceOptions& options, const ScriptParse& script);
