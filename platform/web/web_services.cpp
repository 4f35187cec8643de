// The web backend's message boxes (the console and a line on the page) and connection watch
// (nothing to lose). Its sound output is web_audio.cpp's.
#include <emscripten/emscripten.h>

#include <cstdio>

#include "platform/display_connection.h"
#include "platform/message_box.h"
#include "platform/tick_clock.h"

// The page's messages element (#messages), shown with one more line.
EM_JS(void, addPageMessage, (const char* caption, const char* text), {
    const list = document.getElementById('messages');
    if (!list) return;
    const line = document.createElement('p');
    line.textContent = UTF8ToString(caption) + ': ' + UTF8ToString(text);
    list.appendChild(line);
    list.hidden = false;
});

// A page cannot block for a box: the message goes to the console and onto the page, and the
// call returns at once.
void showMessageBox(const char* caption, const char* text, MessageIcon) {
    std::fprintf(stderr, "%s: %s\n", caption, text);
    addPageMessage(caption, text);
}

void watchDisplayConnections(DisplayLostHandler) {}
bool displayConnectionLost() { return false; }
// The page is the display.
bool environmentNamesDisplay() { return true; }

// The page's frames pace the game; a timer on this clock is for the tools alone.
TimerClock& tickClock() { return monotonicClock(); }
