// The null backend's window system, display modes, window and GL context: a window that is
// nowhere, drawn into by a headless GL context.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "platform/gl_context.h"
#include "platform/null/event_list.h"
#include "platform/null/null_state.h"
#include "platform/null/virtual_clock.h"
#include "platform/stderr_note.h"
#include "platform/video.h"
#include "platform/window.h"
#include "platform/window_system.h"

namespace {

constexpr ScreenMode kOnlyMode{1024, 768, 60};

// What a player would read in the title bar: each title the window is given, a line of the file
// LANEBROOK_NULL_TITLES names (none when it is unset), for tests to read.
void keepTitle(NullBackend& b, const char* title) {
    b.title = title;
    if (b.titlesPath.empty()) return;
    std::FILE* file = std::fopen(b.titlesPath.c_str(), "a");
    if (file == nullptr) return;
    std::fprintf(file, "%s\n", title);
    std::fclose(file);
}

}  // namespace

NullBackend& nullBackend() {
    static NullBackend backend;
    return backend;
}

PlatformWindow* nullWindowHandle() {
    static char window;  // its address is the handle; nothing is behind it
    return reinterpret_cast<PlatformWindow*>(&window);
}

int64_t nullClockNs() {
    if (nullClockVirtual()) return nullVirtualClock().now();
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

namespace {

volatile std::sig_atomic_t quitSignalled = 0;

void noteQuitSignal(int) { quitSignalled = 1; }

}  // namespace

bool nullQuitSignalled() { return quitSignalled != 0; }

bool startVideo(std::string&) { return true; }
void stopVideo() {}

bool openWindowSystem() {
    NullBackend& b = nullBackend();
    if (b.windowSystemOpen || !loadEventListFromEnvironment()) return false;
    b.windowSystemOpen = true;
    const char* titles = std::getenv("LANEBROOK_NULL_TITLES");
    b.titlesPath = titles != nullptr ? titles : "";
    // As a window system's session would: these end the game as its close box does.
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, noteQuitSignal);
    return true;
}

bool closeWindowSystem() {
    NullBackend& b = nullBackend();
    if (!b.windowSystemOpen) return false;
    b.windowSystemOpen = false;
    return true;
}

bool windowSystemOpen() { return nullBackend().windowSystemOpen; }

std::vector<ScreenMode> offeredScreenModes() { return {kOnlyMode}; }

bool desktopScreenMode(ScreenMode& mode) {
    mode = kOnlyMode;
    return true;
}

bool restoreDisplayMode(PlatformWindow*) { return true; }
void setCursorVisible(bool) {}

PlatformWindow* createWindow(const WindowRequest& request) {
    NullBackend& b = nullBackend();
    if (!b.windowSystemOpen || b.windowExists) return nullptr;
    const bool offered = request.width == kOnlyMode.width && request.height == kOnlyMode.height &&
                         (request.refreshRate == 0 || request.refreshRate == kOnlyMode.refreshRate);
    if (request.fullscreen && !offered) {
        noteOnStderr("the display offers no mode " + std::to_string(request.width) + " x " +
                     std::to_string(request.height) + " at " + std::to_string(request.refreshRate) +
                     " Hz");
        return nullptr;
    }
    b.windowExists = true;
    b.width = request.width;
    b.height = request.height;
    keepTitle(b, request.title);
    return nullWindowHandle();
}

bool showWindow(PlatformWindow* window) {
    NullBackend& b = nullBackend();
    if (window != nullWindowHandle() || !b.windowExists) return false;
    // As a window manager would: the shown window gets the focus and is asked for its picture.
    PlatformEvent focus;
    focus.type = PlatformEventType::Focus;
    focus.window = window;
    focus.focus.focused = true;
    PlatformEvent expose;
    expose.type = PlatformEventType::Expose;
    expose.window = window;
    b.waiting.push_back(focus);
    b.waiting.push_back(expose);
    b.scriptStarted = true;
    b.lastTakenNs = nullClockNs();
    return true;
}

bool destroyWindow(PlatformWindow* window) {
    NullBackend& b = nullBackend();
    if (window != nullWindowHandle() || !b.windowExists) return false;
    b.windowExists = false;
    return true;
}

void setWindowTitle(PlatformWindow* window, const char* title) {
    NullBackend& b = nullBackend();
    if (window == nullWindowHandle() && b.windowExists) keepTitle(b, title);
}

PlatformDrawable* windowDrawable(PlatformWindow* window) {
    if (window != nullWindowHandle() || !nullBackend().windowExists) return nullptr;
    return reinterpret_cast<PlatformDrawable*>(window);
}

bool releaseDrawable(PlatformWindow* window, PlatformDrawable* drawable) {
    return drawable != nullptr && reinterpret_cast<PlatformWindow*>(drawable) == window;
}

PlatformGlContext* createGlContext(PlatformDrawable* drawable) {
    NullBackend& b = nullBackend();
    if (drawable == nullptr || b.context != nullptr) return nullptr;
    auto context = std::make_unique<HeadlessGlContext>(b.width, b.height);
    if (!context->ok()) {
        noteOnStderr("no headless GL context: " + context->error());
        return nullptr;
    }
    b.context = std::move(context);
    return reinterpret_cast<PlatformGlContext*>(b.context.get());
}

// The headless context is current from its making to its end: there is nothing to switch.
bool makeGlContextCurrent(PlatformDrawable*, PlatformGlContext* context) {
    return context == nullptr || context == reinterpret_cast<PlatformGlContext*>(
                                                 nullBackend().context.get());
}

bool deleteGlContext(PlatformGlContext* context) {
    NullBackend& b = nullBackend();
    if (context == nullptr || context != reinterpret_cast<PlatformGlContext*>(b.context.get()))
        return false;
    b.context.reset();
    return true;
}

void swapBuffers(PlatformDrawable*) {}
