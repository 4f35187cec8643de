// The null backend's message boxes (standard error only), connection watch (nothing to lose)
// and current-context check (only the headless context is ever current).
#include <cstdio>

#include "platform/display_connection.h"
#include "platform/gl_context.h"
#include "platform/message_box.h"

void showMessageBox(const char* caption, const char* text, MessageIcon) {
    std::fprintf(stderr, "%s: %s\n", caption, text);
    std::fflush(stderr);
}

void watchDisplayConnections(DisplayLostHandler) {}
bool displayConnectionLost() { return false; }
// It needs none.
bool environmentNamesDisplay() { return true; }

bool glContextIsCurrent() { return headlessContextIsCurrent(); }
