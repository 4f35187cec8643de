// The headless GL context on Mesa's surfaceless EGL platform, with a framebuffer object to draw in.
#include "platform/headless_gl.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cstdio>

#include "platform/gl_context.h"

namespace {

// GL 1.1 has no framebuffer objects: their functions come from the context (GL 3.0 or
// ARB_framebuffer_object, which every Mesa driver offers).
struct FramebufferCalls {
    // Filled by findFramebufferCalls through eglGetProcAddress; each member is a context entry
    // point, since GL 1.1 headers give no framebuffer functions to link against.
    PFNGLGENFRAMEBUFFERSPROC genFramebuffers;
    PFNGLBINDFRAMEBUFFERPROC bindFramebuffer;
    PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers;
    PFNGLGENRENDERBUFFERSPROC genRenderbuffers;
    PFNGLBINDRENDERBUFFERPROC bindRenderbuffer;
    PFNGLRENDERBUFFERSTORAGEPROC renderbufferStorage;
    PFNGLDELETERENDERBUFFERSPROC deleteRenderbuffers;
    PFNGLFRAMEBUFFERRENDERBUFFERPROC framebufferRenderbuffer;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus;
};

// Casts whatever eglGetProcAddress gives to the member's own pointer type; false only when the
// name gives null.
template <typename Call>
bool findCall(Call& call, const char* name) {
    call = reinterpret_cast<Call>(eglGetProcAddress(name));
    return call != nullptr;
}

// The && chain stops at the first name not found, leaving the later members unset; makeFramebuffer
// then refuses the context, so no member is called.
bool findFramebufferCalls(FramebufferCalls& gl) {
    return findCall(gl.genFramebuffers, "glGenFramebuffers") &&
           findCall(gl.bindFramebuffer, "glBindFramebuffer") &&
           findCall(gl.deleteFramebuffers, "glDeleteFramebuffers") &&
           findCall(gl.genRenderbuffers, "glGenRenderbuffers") &&
           findCall(gl.bindRenderbuffer, "glBindRenderbuffer") &&
           findCall(gl.renderbufferStorage, "glRenderbufferStorage") &&
           findCall(gl.deleteRenderbuffers, "glDeleteRenderbuffers") &&
           findCall(gl.framebufferRenderbuffer, "glFramebufferRenderbuffer") &&
           findCall(gl.checkFramebufferStatus, "glCheckFramebufferStatus");
}

// One table for the process: filled by makeFramebuffer, and read again by the destructor, which
// calls it only when framebuffer_ is nonzero, that is, after the table was filled.
FramebufferCalls framebufferCalls;

// Reads the latest EGL error and formats it as at least four hex digits: a code of 12289 gives
// "<what> failed (EGL error 0x3001)".
std::string eglFailure(const char* what) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(eglGetError()));
    return std::string(what) + " failed (EGL error " + code + ")";
}

}  // namespace

// ok_ is true only when both steps succeed; the && order makes sure makeFramebuffer runs only with
// a context already current. Only then is the context reported current.
HeadlessGlContext::HeadlessGlContext(int width, int height) : width_(width), height_(height) {
    ok_ = makeContext() && makeFramebuffer();
    if (ok_) noteHeadlessContextCurrent(true);
}

bool HeadlessGlContext::makeContext() {
    // Asked of EGL_NO_DISPLAY, this returns the client extensions, so the surfaceless platform can
    // be checked before any display exists.
    const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (extensions == nullptr ||
        std::string(extensions).find("EGL_MESA_platform_surfaceless") == std::string::npos) {
        error_ = "EGL has no surfaceless platform (Mesa's libegl-mesa0 is needed)";
        return false;
    }
    EGLDisplay display =
        eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) {
        error_ = eglFailure("eglGetPlatformDisplay (surfaceless)");
        return false;
    }
    if (!eglInitialize(display, nullptr, nullptr)) {
        error_ = eglFailure("eglInitialize");
        return false;
    }
    // Stored as soon as it is initialised, so that the destructor terminates it even when a later
    // step fails.
    display_ = display;
    const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                             EGL_NONE};
    EGLConfig config = nullptr;
    EGLint found = 0;
    // eglChooseConfig can succeed with no match, which found < 1 catches.
    if (!eglBindAPI(EGL_OPENGL_API) || !eglChooseConfig(display, wanted, &config, 1, &found) ||
        found < 1) {
        error_ = eglFailure("choosing a desktop GL configuration");
        return false;
    }
    // Desktop GL with no version asked for is a compatibility context: the fixed-function
    // pipeline the scene is drawn with.
    const EGLint attributes[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                 EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, attributes);
    if (context == EGL_NO_CONTEXT) {
        error_ = eglFailure("eglCreateContext");
        return false;
    }
    // Stored before it is made current, so that the destructor destroys it even when
    // eglMakeCurrent fails.
    context_ = context;
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        error_ = eglFailure("eglMakeCurrent with no surface");
        return false;
    }
    return true;
}

bool HeadlessGlContext::makeFramebuffer() {
    FramebufferCalls& gl = framebufferCalls;
    if (!findFramebufferCalls(gl)) {
        error_ = "the GL context has no framebuffer objects";
        return false;
    }
    gl.genFramebuffers(1, &framebuffer_);
    gl.bindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // Two renderbuffers of width_ x height_: [0] is the colour buffer (RGBA8), [1] the depth
    // buffer (16 bits).
    gl.genRenderbuffers(2, renderbuffers_);
    gl.bindRenderbuffer(GL_RENDERBUFFER, renderbuffers_[0]);
    gl.renderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
    gl.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                               renderbuffers_[0]);
    gl.bindRenderbuffer(GL_RENDERBUFFER, renderbuffers_[1]);
    gl.renderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width_, height_);
    gl.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                               renderbuffers_[1]);
    // On failure the objects already made stay in framebuffer_ and renderbuffers_ for the
    // destructor to delete.
    if (gl.checkFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        error_ = "a " + std::to_string(width_) + " x " + std::to_string(height_) +
                 " framebuffer could not be made";
        return false;
    }
    // Drawing and reading go to the framebuffer's colour buffer, as to a window's back buffer.
    glDrawBuffer(GL_COLOR_ATTACHMENT0);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    return true;
}

HeadlessGlContext::~HeadlessGlContext() {
    // Returns at once when no display was initialised: then no context or framebuffer exists to
    // undo.
    if (display_ == nullptr) return;
    auto display = static_cast<EGLDisplay>(display_);
    if (framebuffer_ != 0) {
        framebufferCalls.deleteRenderbuffers(2, renderbuffers_);
        framebufferCalls.deleteFramebuffers(1, &framebuffer_);
    }
    // Reported no longer current before the context is released, matching the constructor, which
    // reports it only when ok_.
    if (ok_) noteHeadlessContextCurrent(false);
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_ != nullptr) eglDestroyContext(display, static_cast<EGLContext>(context_));
    eglTerminate(display);
}

void HeadlessGlContext::readRgb(std::vector<uint8_t>& rgb) {
    const size_t row = static_cast<size_t>(width_) * 3;
    // bottomUp_ is kept between calls, so a read at an unchanged size resizes without allocating
    // again.
    bottomUp_.resize(row * height_);
    rgb.resize(bottomUp_.size());
    // Packs rows tight, so that each row is exactly width_ * 3 bytes, as row assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGB, GL_UNSIGNED_BYTE, bottomUp_.data());
    // glReadPixels stores the bottom row first, so rows are copied in reverse: with height_ 3, row
    // 0 of rgb is row 2 of bottomUp_, which gives rgb top row first.
    for (int y = 0; y < height_; ++y)
        std::copy_n(&bottomUp_[(height_ - 1 - y) * row], row, &rgb[y * row]);
}
