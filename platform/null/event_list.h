// The null backend's list of events as text, one a line:
//   DELAY key CODE down|up       CODE a virtual-key code, decimal or 0x hex; "sys" after it for
//                                the system kind
//   DELAY button left|right down|up
//   DELAY motion DX DY
//   DELAY close
//   DELAY quit CODE              the window system's quit, with exit status CODE
//   DELAY pause                  the list ends with no quit: the game runs on (in virtual
//                                time, time stands still) until a signal ends it
// DELAY is in milliseconds after the event before; '#' starts a comment, blank lines are
// skipped.
#pragma once

#include <string>
#include <vector>

#include "platform/null/null_events.h"

// False on the first line that is none of those, with its number and text in `error`.
bool parseEventList(const std::string& text, std::vector<ScriptedEvent>& events,
                    std::string& error);

// The list in the file that LANEBROOK_NULL_EVENTS names, given to the backend; true when the
// variable is unset (no events: the game quits at once). False, said on stderr, for a file
// that cannot be read or parsed.
bool loadEventListFromEnvironment();
