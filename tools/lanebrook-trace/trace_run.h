// What lanebrook-trace puts in place of the window and the timer: a stand-in cursor, the
// start-up's world set-up, and the window procedure's record of scripted input.
#pragma once

#include <cstdint>

#include "play/screen_cursor.h"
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
