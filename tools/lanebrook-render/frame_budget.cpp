// The frame count and byte estimate lanebrook-render states before drawing.
#include "tools/lanebrook-render/frame_budget.h"

#include <cstdio>
#include <iterator>

namespace {

// A frame's files, PNG and its share of the animation, fitted to the stored strike's (a moving
// ball, falling pins) at its fastest zlib level and WebP quality 80: per frame, about a byte
// and a sixteenth a pixel and 5 KB of headers and detail that do not shrink with the picture.
// Measured per frame, PNG + WebP: 7 KB at 64x48, 105 KB at 320x240, 357 KB at 640x480,
// 818 KB at 1024x768, 2.7 MB at 2048x1536; the estimate is within a quarter of each. Frames
// that repeat the one before add nothing to the animation, so a still world costs a little
// less than said.
constexpr double kBytesPerPixel = 1.06;
constexpr double kBytesPerFrame = 5000;

}  // namespace

FrameBudget frameBudget(uint64_t from, uint64_t to, uint64_t every, int width, int height) {
    FrameBudget budget;
    budget.frames = (to - from) / every + 1;
    const double pixels = static_cast<double>(width) * height;
    const double perFrame = pixels * kBytesPerPixel + kBytesPerFrame;
    budget.bytes = static_cast<uint64_t>(perFrame * static_cast<double>(budget.frames));
    return budget;
}

std::string describeBudget(const FrameBudget& budget) {
    return std::to_string(budget.frames) + (budget.frames == 1 ? " frame" : " frames") +
           ", about " + approximateBytes(budget.bytes);
}

std::string approximateBytes(uint64_t bytes) {
    static constexpr const char* kUnits[] = {"KB", "MB", "GB", "TB", "PB"};
    if (bytes < 1000) return std::to_string(bytes) + " bytes";
    double value = static_cast<double>(bytes) / 1000;
    size_t unit = 0;
    while (value >= 999.5 && unit + 1 < std::size(kUnits)) {
        value /= 1000;
        ++unit;
    }
    char text[32];
    std::snprintf(text, sizeof text, value < 9.95 ? "%.1f %s" : "%.0f %s", value, kUnits[unit]);
    return text;
}
