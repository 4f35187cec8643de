// The window and its rendering context: created in a fixed order, torn down in the reverse.
#include "app/gl_window.h"

#include "app/window_proc.h"
#include "platform/message_box.h"
#include "platform/pointer_capture.h"
#include "platform/window.h"
#include "platform/window_class.h"
#include "render/scene_gl.h"

namespace {

constexpr char kWindowClass[] = "OpenGL";

void shutdownError(const char* text) {
    showMessageBox("SHUTDOWN ERROR", text, MessageIcon::Information);
}

// The window, its GL surface and a current context, then shown at the front. Whatever was
// made is in glWindow, so that a failure can be torn down.
bool openWindowWithContext(GlWindow& glWindow, const char* title, int width, int height,
                           int colorBits, int refreshRate, bool fullscreen) {
    WindowRequest request;
    request.title = title;
    request.width = width;  // the client area: the window manager adds its frame
    request.height = height;
    request.colorBits = colorBits;  // the pixel format is chosen with the window
    request.refreshRate = refreshRate;
    request.fullscreen = fullscreen;  // borderless; otherwise a resizable framed window
    glWindow.window = createWindow(request);
    if (glWindow.window == nullptr) return false;
    glWindow.deviceContext = windowDrawable(glWindow.window);
    if (glWindow.deviceContext == nullptr) return false;
    glWindow.renderContext = createGlContext(glWindow.deviceContext);
    if (glWindow.renderContext == nullptr) return false;
    if (!makeGlContextCurrent(glWindow.deviceContext, glWindow.renderContext)) return false;
    return showWindow(glWindow.window);
}

void releaseContext(GlWindow& glWindow) {
    if (!makeGlContextCurrent(glWindow.deviceContext, nullptr))
        shutdownError("Release Of DC And RC Failed.");
    if (!deleteGlContext(glWindow.renderContext))
        shutdownError("Release Rendering Context Failed.");
    glWindow.renderContext = nullptr;
}

}  // namespace

bool createGlWindow(GlWindow& glWindow, const char* title, int width, int height, int colorBits,
                    int refreshRate, bool fullscreen) {
    glWindow.fullscreen = fullscreen ? 1 : 0;
    // A fullscreen mode not offered leaves the class registered, for the windowed try after it.
    const bool registered = registeredWindowProcedure() == windowProc;
    if (!registered && !registerWindowClass(kWindowClass, windowProc, &glWindow)) return false;
    if (fullscreen) {
        // Nothing to undo on failure: the class stays registered until the teardown.
        if (!displayOffersMode(width, height, refreshRate)) return false;
        setCursorVisible(false);
    }
    if (!openWindowWithContext(glWindow, title, width, height, colorBits, refreshRate,
                               fullscreen)) {
        destroyGlWindow(glWindow);
        return false;
    }
    // Size messages of the window's creation came before there was a context.
    glWindow.width = width;
    glWindow.height = height;
    resizeGlScene(width, height);
    initGl(glWindow);
    return true;
}

void destroyGlWindow(GlWindow& glWindow) {
    releasePointer();
    if (glWindow.fullscreen) {
        restoreDisplayMode(glWindow.window);
        setCursorVisible(true);
    }
    if (glWindow.renderContext != nullptr) releaseContext(glWindow);
    if (glWindow.deviceContext != nullptr) {
        if (!releaseDrawable(glWindow.window, glWindow.deviceContext))
            shutdownError("Release Device Context Failed.");
        glWindow.deviceContext = nullptr;
    }
    if (glWindow.window != nullptr) {
        if (!destroyWindow(glWindow.window)) shutdownError("Could Not Release hWnd.");
        glWindow.window = nullptr;
    }
    if (!unregisterWindowClass(kWindowClass)) shutdownError("Could Not Unregister Class.");
}

void initGl(GlWindow& glWindow) {
    setSceneGlState();
    if (glWindow.input != nullptr) glWindow.input->clearButtons();
}

void resizeGlScene(int width, int height) { setSceneProjection(width, height); }
