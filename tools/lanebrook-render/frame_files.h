// The pictures lanebrook-render writes: one PNG a frame (libpng) and one animated WebP of them
// all, each file under a temporary name until it is whole.
#pragma once

#include <cstdint>
#include <future>
#include <string>
#include <vector>

#include "tools/lanebrook-render/webp_stream.h"

class FrameFiles {
public:
    FrameFiles() = default;
    ~FrameFiles();
    FrameFiles(const FrameFiles&) = delete;
    FrameFiles& operator=(const FrameFiles&) = delete;

    // Makes the folder when it is missing (its parent must exist) and starts the animation of
    // width x height pictures; false with `error` set on failure. Files are created in the
    // folder opened here, never through a symbolic link in it.
    bool open(const std::string& dir, int width, int height, std::string& error);

    // Writes frame_TTTTTT.png for `tick` (T: at least six digits) and adds the picture, RGB
    // rows top first, to the animation at `ms` from its start. The PNG is finished by the
    // next add or by finish, which report its failure.
    bool add(uint64_t tick, uint64_t ms, const std::vector<uint8_t>& rgb, std::string& error);

    // Writes animation.webp, its last picture shown until `endMs`.
    bool finish(uint64_t endMs, std::string& error);

    // What the user should know of a finished run (frames left out of the animation), or nothing.
    std::string note() const { return animation_.note(); }

    static constexpr const char* kAnimationName = "animation.webp";

private:
    std::string writePng(uint64_t tick);  // on the writer's thread; what failed, or nothing
    bool collectPng(std::string& error);  // waits for the PNG in flight

    std::string dir_;
    int dirFd_ = -1;
    int width_ = 0;
    int height_ = 0;
    WebpStream animation_;
    std::future<std::string> pngWriter_;  // the PNG in flight, when valid
    std::vector<uint8_t> pngRgb_;         // its picture
    std::vector<uint8_t> png_;            // its file, reused
};
