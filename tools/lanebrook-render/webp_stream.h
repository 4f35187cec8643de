// An animated WebP written to its file frame by frame, so that memory stays the same however
// many frames there are: libwebp's animation encoder keeps every frame until the end. Each
// frame is a whole lossy picture; a frame the same as the one before only lengthens it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/lanebrook-render/staged_file.h"

class WebpStream {
public:
    // Starts DIR/name (the folder open as dirFd) for width x height pictures; false with `error`.
    bool open(int dirFd, const std::string& dir, const std::string& name, int width, int height,
              std::string& error);

    // Adds a picture, RGB rows top first, shown from `ms` after the start.
    bool add(uint64_t ms, const std::vector<uint8_t>& rgb, std::string& error);

    // Ends the last picture at `endMs` and gives the file its name.
    bool finish(uint64_t endMs, std::string& error);

    // Removes the unfinished file, if any.
    void discard() { file_.discard(); }

    // A WebP file is at most 4 GiB: pictures past that are left out, and this says from when.
    std::string note() const;

private:
    bool encode(const std::vector<uint8_t>& rgb, std::string& error);  // into shown_
    bool writeShown(uint64_t endMs, std::string& error);

    StagedFile file_;
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> shownRgb_;  // the picture shown now, to tell a repeat of it
    std::vector<uint8_t> shown_;     // its encoded frame, written once its length is known
    uint64_t shownFromMs_ = 0;
    bool full_ = false;
    uint64_t fullFromMs_ = 0;
};
