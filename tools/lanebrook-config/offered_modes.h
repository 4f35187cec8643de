// Which of the file's resolutions and refresh rates the display offers as fullscreen modes.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "settings/display_codes.h"

struct DisplayMode {
    int32_t width;
    int32_t height;
    int32_t refreshRate;  // Hz; 0 when the display does not say
};

// The game opens fullscreen only in a mode the display lists: the width and height, and a
// non-zero refresh rate, must match one of `modes`; the display's default rate goes with any
// size. With no list at all nothing can be told, and everything counts as offered. A window
// needs no mode: none of this applies to one, but a window larger than the screen (its
// current mode, `screen`; 0 x 0 when unknown) does not fit on it.
class OfferedModes {
public:
    explicit OfferedModes(std::vector<DisplayMode> modes, DisplayMode screen = {0, 0, 0})
        : modes_(std::move(modes)), screen_(screen) {}

    bool resolutionOffered(int32_t resolutionCode) const;
    // Whether a window of this size is wider or taller than the screen; false when the
    // screen's size is unknown.
    bool largerThanScreen(int32_t resolutionCode) const;
    bool refreshOffered(int32_t resolutionCode, int32_t refreshCode) const;
    bool offered(const display_file::Codes& codes) const {
        return resolutionOffered(codes.resolution) &&
               refreshOffered(codes.resolution, codes.refresh);
    }

private:
    std::vector<DisplayMode> modes_;
    DisplayMode screen_;
};

// The first choice when there is no QDX.cfg, one the display offers: a 1024 x 768 window when
// the screen (`desktop`, its current mode) is larger than that both ways, else fullscreen in
// the screen's own size at its default rate. Where the file's sizes or the display's modes lack
// that one: fullscreen at the largest (by area) offered size that fits the screen, else a
// window of the largest size that fits it (640 x 480 at least).
display_file::Codes firstChoice(const DisplayMode& desktop, const OfferedModes& offered);
