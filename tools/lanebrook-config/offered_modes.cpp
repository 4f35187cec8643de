// Matching the file's codes against the display's list of modes.
#include "tools/lanebrook-config/offered_modes.h"

namespace {

const display_file::Resolution* resolutionOf(int32_t code) {
    if (code < 0 || static_cast<size_t>(code) >= display_file::kResolutions.size()) return nullptr;
    return &display_file::kResolutions[static_cast<size_t>(code)];
}

}  // namespace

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
