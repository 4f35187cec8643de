// The game's replay (--replay FILE): a recording shown in the window, its ticks run by the
// timer at the recorded pace or faster or slower, with input from the file alone.
#pragma once

#include <string>

#include "platform/window_messages.h"

// Reads and checks the whole recording before anything is shown; false with a message that
// names the file and, for a fault in it, the line. A recording whose last line was cut short
// is taken up to its last whole line, and stderr says so.
bool loadReplay(const std::string& path, std::string& error);
// The recorded game's start-up world, with the controls reading the replay's stand-in cursor.
void setUpReplayWorld();
// The timer's tick while replaying: the next recorded ticks, as many as the pace asks for, up
// to the recording's end, where the last picture stays.
void onReplayTick();
// Main thread: once, when the replay has run its last recorded tick, what the window's title
// says of it; empty before that and after. A whole recording's end hash is checked then, and
// a replay ending in another world says so on stderr.
std::string takeReplayEnd();
// The exit status a replay's end calls for: 3 when it ended in another world than recorded.
int replayExitStatus();
// Main thread: the window's key and button messages while replaying. Up, Down and the digits
// set the pace, Escape ends the replay; every other key and every click is dropped. False for
// a message of another kind, which goes to the window procedure as usual.
bool takeReplayInput(const WindowMessage& message);
