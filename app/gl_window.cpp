// The window and its rendering context: created in a fixed order, torn down in the reverse.
#include "app/gl_window.h"

#include "platform/message_box.h"
#include "platform/pointer_capture.h"
#include "platform/window.h"
#include "platform/window_system.h"
#include "render/scene_gl.h"

namespace {

void shutdownError(const char* text) {
    showMessageBox("SHUTDOWN ERROR", text, MessageIcon::Information);
}

// The window's GL surface and a current context, then the window shown at the front.
// Whatever was made is in glWindow, so that a failure can be torn down.
bool attachContextAndShow(GlWindow& glWindow) {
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

bool createGlWindow(GlWindow& glWindow, const WindowRequest& request) {
    glWindow.fullscreen = request.fullscreen ? 1 : 0;
    // Left open by a try whose window could not be made, for the windowed try after it.
    if (!windowSystemOpen() && !openWindowSystem()) return false;
    glWindow.window = createWindow(request);
    if (glWindow.window == nullptr) return false;  // a fullscreen mode not offered, say
    if (request.fullscreen) setCursorVisible(false);
    if (!attachContextAndShow(glWindow)) {
        destroyGlWindow(glWindow);
        return false;
    }
    // Size events of the window's creation came before there was a context.
    glWindow.width = request.width;
    glWindow.height = request.height;
    resizeGlScene(request.width, request.height);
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
    if (!closeWindowSystem()) shutdownError("Could Not Unregister Class.");
}

void initGl(GlWindow& glWindow) {
    setSceneGlState();
    if (glWindow.input != nullptr) glWindow.input->clearButtons();
}

void resizeGlScene(int width, int height) { setSceneProjection(width, height); }
