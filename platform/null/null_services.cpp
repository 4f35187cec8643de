// The null backend's message boxes (standard error only), connection watch (nothing to lose)
// and current-context check (only the headless context is ever current).
#include <string>

#include "platform/display_connection.h"
#include "platform/gl_context.h"
#include "platform/message_box.h"
#include "platform/stderr_note.h"

void showMessageBox(const char* caption, const char* text, MessageIcon) {
    noteOnStderr(std::string(caption) + ": " + text);
}

void watchDisplayConnections(DisplayLostHandler) {}
bool displayConnectionLost() { return false; }
// It needs none.
bool environmentNamesDisplay() { return true; }

bool glContextIsCurrent() { return headlessContextIsCurrent(); }
