// What the web backend keeps between calls, in one value (the web backend only).
#pragma once

#include <cstdint>
#include <deque>

#include "platform/events.h"

struct WebBackend {
    bool windowSystemOpen = false;
    bool windowExists = false;
    bool contextMade = false;
    int contextHandle = 0;  // emscripten's WebGL context handle
    bool emulationStarted = false;  // the fixed-function emulation, once, on the context
    int width = 0;          // the canvas's drawing buffer, in pixels
    int height = 0;
    std::deque<PlatformEvent> waiting;
    bool quitPosted = false;
    int quitCode = 0;
    // The pointer: the game wants it (capturePointer) and the browser has locked it to the
    // canvas; motion is summed only while both hold.
    bool captureWanted = false;
    bool pointerLocked = false;
    bool escapeUnlocked = false;  // the lock went before its Escape came: that one is the page's
    bool escapeTakenWhileLocked = false;  // an Escape came while locked: the lock's end is its
    uint32_t motionX = 0;         // summed as unsigned, read as signed
};

// The one backend of the page, as the free functions of the platform find it.
WebBackend& webBackend();
PlatformWindow* webWindowHandle();
// The canvas the game draws on, as emscripten's HTML5 functions name it.
constexpr const char* kCanvasTarget = "#canvas";
// Sets the canvas's drawing buffer to its size on the page; true when that changed it.
bool fitCanvasToPage(WebBackend& backend);
// Queues `event` behind the ones waiting; its window is the canvas's.
void queueWebEvent(PlatformEvent event);
// The page's event callbacks, installed while the window system is open.
void listenToPage();
void stopListeningToPage();
