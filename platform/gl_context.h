// Whether GL may be called on this thread, and a hidden GL window for tests and benchmarks.
#pragma once

#include <string>

// True when this thread has a current GL context made through the backend, or a headless one
// (platform/headless_gl.h).
bool glContextIsCurrent();

// Said by the headless context when it becomes current on this thread and when it goes, and
// asked by the backends' glContextIsCurrent.
void noteHeadlessContextCurrent(bool current);
bool headlessContextIsCurrent();

// A hidden window of the given size with a current compatibility (fixed-function) GL context,
// double-buffered with a depth buffer; for drawing off screen in tests and benchmarks. Needs a
// display someone could see (see startVideo); the SDL backend's only.
class HiddenGlWindow {
public:
    HiddenGlWindow(int width, int height);
    ~HiddenGlWindow();
    HiddenGlWindow(const HiddenGlWindow&) = delete;
    HiddenGlWindow& operator=(const HiddenGlWindow&) = delete;

    // False when no window or context could be made; why is in error().
    bool ok() const { return context_ != nullptr; }
    const std::string& error() const { return error_; }
    void swapBuffers();

private:
    void* window_ = nullptr;   // SDL_Window, kept opaque so that callers need no SDL header
    void* context_ = nullptr;  // SDL_GLContext
    std::string error_;
    bool videoStarted_ = false;
};
