// A GL context with no window and no display, for drawing frames on a machine with no X server.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A current compatibility (fixed-function) GL context on this thread, drawing into an off-screen
// framebuffer of width x height with 8-bit RGBA colour and a 16-bit depth buffer, as the game's
// window has. Made on Mesa's surfaceless EGL platform: it needs no display, no X server and no
// GPU (Mesa draws in software when there is none).
class HeadlessGlContext {
public:
    HeadlessGlContext(int width, int height);
    ~HeadlessGlContext();
    HeadlessGlContext(const HeadlessGlContext&) = delete;
    HeadlessGlContext& operator=(const HeadlessGlContext&) = delete;

    // False when no context or framebuffer could be made; why is in error().
    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }

    // What was drawn, as RGB rows with the top row first (width * height * 3 bytes).
    void readRgb(std::vector<uint8_t>& rgb);

private:
    bool makeContext();
    bool makeFramebuffer();

    int width_;
    int height_;
    void* display_ = nullptr;  // EGLDisplay and EGLContext, opaque to callers
    void* context_ = nullptr;
    uint32_t framebuffer_ = 0;
    uint32_t renderbuffers_[2] = {0, 0};  // colour, depth
    std::vector<uint8_t> bottomUp_;       // GL's row order, kept between reads
    bool ok_ = false;
    std::string error_;
};
