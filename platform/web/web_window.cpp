// The web backend's window system, display mode, window and GL context: the page's canvas is
// the window, its size the only mode, and a WebGL context under emscripten's fixed-function
// emulation the GL.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <cstdio>

#include "platform/gl_context.h"
#include "platform/video.h"
#include "platform/web/web_state.h"
#include "platform/window.h"
#include "platform/window_system.h"

// platform/web/web_gl.js: the emulation's own start for the context now current.
extern "C" void lanebrook_gl_emulation_start();

EM_JS(bool, pageHasFocus, (), { return document.hasFocus(); });
EM_JS(void, setDocumentTitle, (const char* title), { document.title = UTF8ToString(title); });

namespace {

constexpr int kBrowserRefresh = 60;  // the page cannot tell; the animation frame's usual rate

PlatformEvent windowEvent(PlatformEventType type) {
    PlatformEvent event;
    event.type = type;
    event.window = webWindowHandle();
    return event;
}

}  // namespace

WebBackend& webBackend() {
    static WebBackend backend;
    return backend;
}

PlatformWindow* webWindowHandle() {
    static char window;  // its address is the handle; the canvas is behind it
    return reinterpret_cast<PlatformWindow*>(&window);
}

bool fitCanvasToPage(WebBackend& b) {
    double cssWidth = 0;
    double cssHeight = 0;
    if (emscripten_get_element_css_size(kCanvasTarget, &cssWidth, &cssHeight) !=
        EMSCRIPTEN_RESULT_SUCCESS)
        return false;
    const int width = static_cast<int>(std::lround(cssWidth));
    const int height = static_cast<int>(std::lround(cssHeight));
    if (width == b.width && height == b.height) return false;
    b.width = width;
    b.height = height;
    emscripten_set_canvas_element_size(kCanvasTarget, width, height);
    return true;
}

// The page is there from the start: nothing to start or stop.
bool startVideo(std::string&) { return true; }
void stopVideo() {}

bool openWindowSystem() {
    WebBackend& b = webBackend();
    if (b.windowSystemOpen) return false;
    b.windowSystemOpen = true;
    fitCanvasToPage(b);
    listenToPage();
    return true;
}

bool closeWindowSystem() {
    WebBackend& b = webBackend();
    if (!b.windowSystemOpen) return false;
    stopListeningToPage();
    b.windowSystemOpen = false;
    return true;
}

bool windowSystemOpen() { return webBackend().windowSystemOpen; }

// One mode: the canvas as the page lays it out. Full screen is the browser's to give.
std::vector<ScreenMode> offeredScreenModes() {
    ScreenMode mode;
    desktopScreenMode(mode);
    return {mode};
}

bool desktopScreenMode(ScreenMode& mode) {
    WebBackend& b = webBackend();
    fitCanvasToPage(b);
    mode = ScreenMode{b.width, b.height, kBrowserRefresh};
    return b.width > 0 && b.height > 0;
}

bool restoreDisplayMode(PlatformWindow*) { return true; }
// The locked pointer is hidden by the browser; otherwise the page's own.
void setCursorVisible(bool) {}

// The canvas, whatever size is asked: the page decides it, and a resize event follows it.
PlatformWindow* createWindow(const WindowRequest& request) {
    WebBackend& b = webBackend();
    if (!b.windowSystemOpen || b.windowExists) return nullptr;
    fitCanvasToPage(b);
    if (request.width != b.width || request.height != b.height) {
        std::fprintf(stderr, "The canvas is %d x %d, not %d x %d: it is drawn at its own size.\n",
                     b.width, b.height, request.width, request.height);
    }
    b.windowExists = true;
    return webWindowHandle();
}

bool showWindow(PlatformWindow* window) {
    WebBackend& b = webBackend();
    if (window != webWindowHandle() || !b.windowExists) return false;
    // The page is shown already; the canvas's size is told, in case it differs from the
    // request, and its picture asked for. The focus comes with the page's own events.
    PlatformEvent resize = windowEvent(PlatformEventType::Resize);
    resize.resize.width = b.width;
    resize.resize.height = b.height;
    b.waiting.push_back(resize);
    b.waiting.push_back(windowEvent(PlatformEventType::Expose));
    PlatformEvent focus = windowEvent(PlatformEventType::Focus);
    focus.focus.focused = pageHasFocus();
    b.waiting.push_back(focus);
    return true;
}

bool destroyWindow(PlatformWindow* window) {
    WebBackend& b = webBackend();
    if (window != webWindowHandle() || !b.windowExists) return false;
    b.windowExists = false;
    return true;
}

void setWindowTitle(PlatformWindow*, const char* title) { setDocumentTitle(title); }

PlatformDrawable* windowDrawable(PlatformWindow* window) {
    if (window != webWindowHandle() || !webBackend().windowExists) return nullptr;
    return reinterpret_cast<PlatformDrawable*>(window);
}

bool releaseDrawable(PlatformWindow* window, PlatformDrawable* drawable) {
    return drawable != nullptr && reinterpret_cast<PlatformWindow*>(drawable) == window;
}

// WebGL 1 with a depth buffer; the legacy emulation gives the fixed-function calls on it.
PlatformGlContext* createGlContext(PlatformDrawable* drawable) {
    WebBackend& b = webBackend();
    if (drawable == nullptr || b.contextMade) return nullptr;
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 1;
    attributes.depth = EM_TRUE;
    attributes.alpha = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.preserveDrawingBuffer = EM_TRUE;  // a frame not redrawn stays, as on a desktop
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
        emscripten_webgl_create_context(kCanvasTarget, &attributes);
    if (context <= 0) {
        std::fprintf(stderr, "No WebGL context on the canvas (error %d).\n",
                     static_cast<int>(context));
        return nullptr;
    }
    b.contextMade = true;
    b.contextHandle = static_cast<int>(context);
    return reinterpret_cast<PlatformGlContext*>(static_cast<intptr_t>(context));
}

// The first time the context is current, the fixed-function emulation starts on it.
bool makeGlContextCurrent(PlatformDrawable*, PlatformGlContext* context) {
    WebBackend& b = webBackend();
    const auto handle = static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(
        reinterpret_cast<intptr_t>(context));
    if (emscripten_webgl_make_context_current(handle) != EMSCRIPTEN_RESULT_SUCCESS) return false;
    if (handle > 0 && !b.emulationStarted) {
        b.emulationStarted = true;
        lanebrook_gl_emulation_start();
    }
    return true;
}

bool deleteGlContext(PlatformGlContext* context) {
    WebBackend& b = webBackend();
    const auto handle = static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(
        reinterpret_cast<intptr_t>(context));
    if (!b.contextMade || handle != b.contextHandle) return false;
    b.contextMade = false;
    return emscripten_webgl_destroy_context(handle) == EMSCRIPTEN_RESULT_SUCCESS;
}

// The browser shows the canvas once the animation frame returns: there is nothing to swap.
void swapBuffers(PlatformDrawable*) {}

bool glContextIsCurrent() { return emscripten_webgl_get_current_context() > 0; }
