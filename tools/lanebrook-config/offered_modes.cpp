// Matching the file's codes against the display's list of modes.
#include "tools/lanebrook-config/offered_modes.h"

namespace {

// A pointer into kResolutions for `code`, or null when the code falls outside the table. The
// queries below all go through it, so a code read from a file never indexes past the table.
const display_file::Resolution* resolutionOf(int32_t code) {
    if (code < 0 || static_cast<size_t>(code) >= display_file::kResolutions.size()) return nullptr;
    return &display_file::kResolutions[static_cast<size_t>(code)];
}

// The largest of the file's sizes (by area; the table is not in size order) that fits within
// `screen` and that `accept` takes, or -1.
template <typename Accept>
int32_t largestWithin(const DisplayMode& screen, Accept accept) {
    // The best area starts at 0, so the first size that fits and is accepted wins. A later one
    // replaces it only when its area is strictly larger, so of two sizes with equal area the
    // earlier one in the table is kept.
    int32_t best = -1;
    int64_t bestArea = 0;
    for (size_t i = 0; i < display_file::kResolutions.size(); ++i) {
        const display_file::Resolution& r = display_file::kResolutions[i];
        const int64_t area = int64_t{r.width} * r.height;
        const int32_t code = static_cast<int32_t>(i);
        if (r.width <= screen.width && r.height <= screen.height && area > bestArea &&
            accept(code)) {
            best = code;
            bestArea = area;
        }
    }
    return best;
}

}  // namespace

// The cases are tried in the order the header gives. For example, a 1920 x 1080 desktop is larger
// than 1024 x 768 both ways, so it gets a window. A 1024 x 768 desktop is not strictly larger, so
// it goes fullscreen at its own code when the display lists that code.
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
    const int32_t listed =
        largestWithin(desktop, [&](int32_t code) { return offered.resolutionOffered(code); });
    if (listed >= 0) return {true, listed, deep, displayDefault};
    // This last fallback ignores the display's list, because a window needs no mode. Only the
    // screen's size limits it.
    const int32_t fitting = largestWithin(desktop, [](int32_t) { return true; });
    return {false, fitting >= 0 ? fitting : resolutionCode(640, 480), deep, displayDefault};
}

bool OfferedModes::resolutionOffered(int32_t resolutionCode) const {
    const display_file::Resolution* resolution = resolutionOf(resolutionCode);
    if (resolution == nullptr) return false;
    // With no list of modes nothing can be ruled out, so any code the table holds counts as
    // offered.
    if (modes_.empty()) return true;
    for (const DisplayMode& mode : modes_) {
        if (mode.width == resolution->width && mode.height == resolution->height) return true;
    }
    return false;
}

bool OfferedModes::largerThanScreen(int32_t resolutionCode) const {
    const display_file::Resolution* resolution = resolutionOf(resolutionCode);
    // An unknown screen size (0 x 0) cannot rule a size out, so every valid code counts as
    // fitting.
    if (resolution == nullptr || screen_.width <= 0 || screen_.height <= 0) return false;
    return resolution->width > screen_.width || resolution->height > screen_.height;
}

bool OfferedModes::refreshOffered(int32_t resolutionCode, int32_t refreshCode) const {
    if (refreshCode < 0 || static_cast<size_t>(refreshCode) >= display_file::kRefreshRates.size()) {
        return false;
    }
    const int32_t hertz = display_file::kRefreshRates[static_cast<size_t>(refreshCode)];
    const display_file::Resolution* resolution = resolutionOf(resolutionCode);
    if (resolution == nullptr) return false;
    // The display's default goes with whatever size it is given; whether the size itself
    // is offered is resolutionOffered's to say.
    if (modes_.empty() || hertz == 0) return true;
    // A non-zero rate counts only where one listed mode matches all three values. For example,
    // 1024 x 768 at 75 Hz is offered only if the display lists exactly 1024 x 768 at 75.
    for (const DisplayMode& mode : modes_) {
        if (mode.width == resolution->width && mode.height == resolution->height &&
            mode.refreshRate == hertz) {
            return true;
        }
    }
    return false;
}
