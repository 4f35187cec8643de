// Matching the file's codes against the display's list of modes.
#include "tools/lanebrook-config/offered_modes.h"

namespace {

const display_file::Resolution* resolutionOf(int32_t code) {
    if (code < 0 || static_cast<size_t>(code) >= display_file::kResolutions.size()) return nullptr;
    return &display_file::kResolutions[static_cast<size_t>(code)];
}

}  // namespace

display_file::Codes firstChoice(const DisplayMode& desktop, const OfferedModes& offered) {
    using namespace display_file;
    const int32_t window = resolutionCode(1024, 768);
    const int32_t displayDefault = refreshCode(0);
    const int32_t deep = depthCode(32);
    if (desktop.width > kResolutions[window].width &&
        desktop.height > kResolutions[window].height) {
        return {false, window, deep, displayDefault};
    }
    const int32_t own = resolutionCode(desktop.width, desktop.height);
    if (own >= 0 && offered.resolutionOffered(own)) return {true, own, deep, displayDefault};
    // The table runs from the smallest size up.
    int32_t fitting = 0;
    for (int32_t code = static_cast<int32_t>(kResolutions.size()) - 1; code > 0; --code) {
        const Resolution& r = kResolutions[static_cast<size_t>(code)];
        if (r.width <= desktop.width && r.height <= desktop.height) {
            fitting = code;
            break;
        }
    }
    for (int32_t code = fitting; code >= 0; --code) {
        if (offered.resolutionOffered(code)) return {true, code, deep, displayDefault};
    }
    return {false, fitting, deep, displayDefault};
}

bool OfferedModes::resolutionOffered(int32_t resolutionCode) const {
    const display_file::Resolution* resolution = resolutionOf(resolutionCode);
    if (resolution == nullptr) return false;
    if (modes_.empty()) return true;
    for (const DisplayMode& mode : modes_) {
        if (mode.width == resolution->width && mode.height == resolution->height) return true;
    }
    return false;
}

bool OfferedModes::refreshOffered(int32_t resolutionCode, int32_t refreshCode) const {
    if (refreshCode < 0 || static_cast<size_t>(refreshCode) >= display_file::kRefreshRates.size()) {
        return false;
    }
    const int32_t hertz = display_file::kRefreshRates[static_cast<size_t>(refreshCode)];
    const display_file::Resolution* resolution = resolutionOf(resolutionCode);
    if (resolution == nullptr) return false;
    if (modes_.empty() || hertz == 0) return resolutionOffered(resolutionCode);
    for (const DisplayMode& mode : modes_) {
        if (mode.width == resolution->width && mode.height == resolution->height &&
            mode.refreshRate == hertz) {
            return true;
        }
    }
    return false;
}
