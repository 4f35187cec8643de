// The null backend's events: a list given before the game runs, handed out in order by
// pollEvent, each once its delay after the one before has passed (on the monotonic clock, or
// in virtual time: see virtual_clock.h); a Quit with code 0 follows the last, unless the list
// ends in a pause. SIGTERM, SIGINT and SIGHUP are a Quit too. Main thread only.
#pragma once

#include <vector>

#include "platform/events.h"

struct ScriptedEvent {
    int delayMs = 0;  // after the event before it was taken (the first: after the window shows)
    PlatformEvent event;
    bool pause = false;  // no event: the list ends here, and no quit follows
};

// Replaces the events still to come. Their `window` is set to the window's when taken.
void setScriptedEvents(std::vector<ScriptedEvent> events);
