// What the null backend keeps between calls, in one value (the null backend only).
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <thread>

#include "platform/headless_gl.h"
#include "platform/null/null_events.h"

// The sound card that LANEBROOK_NULL_AUDIO names a file for: its thread writes each buffer
// there once the null clock reaches it.
struct NullSoundCard {
    std::FILE* file = nullptr;  // open while the card plays
    std::thread thread;
    std::atomic<bool> stopping{false};
    int64_t startNs = 0;  // the null clock when it opened
};

struct NullBackend {
    bool windowSystemOpen = false;
    bool windowExists = false;
    int width = 0;  // the window's client area
    int height = 0;
    std::unique_ptr<HeadlessGlContext> context;
    std::deque<ScriptedEvent> script;
    std::deque<PlatformEvent> waiting;  // due now: the window system's own, before the script
    int64_t lastTakenNs = 0;            // when the last scripted event was taken
    bool scriptStarted = false;         // the window was shown: the delays run from then
    bool quitPosted = false;
    int quitCode = 0;
    bool scriptQuitTaken = false;
    bool pointerCaptured = false;
    std::atomic<uint32_t> motionX{0};  // summed as unsigned, read as signed; any thread
    std::string title;       // the window's
    std::string titlesPath;  // LANEBROOK_NULL_TITLES, read when the window system opens
    NullSoundCard sound;
};

// The one backend of the process, as the free functions of the platform find it.
NullBackend& nullBackend();
PlatformWindow* nullWindowHandle();
// The monotonic clock, or in virtual time the time of the last tick.
int64_t nullClockNs();
// A SIGTERM, SIGINT or SIGHUP came (handlers set when the window system opens).
bool nullQuitSignalled();
