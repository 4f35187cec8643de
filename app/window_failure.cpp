// Explaining a window that could not be opened, for a user at a terminal.
#include "app/window_failure.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace {

constexpr size_t kNearestShown = 3;

// A zero rate is left out: (800, 600, 0) reads "800 x 600", and (800, 600, 60) reads "800 x 600 at
// 60 Hz".
std::string modeText(int width, int height, int refreshRate) {
    std::string text = std::to_string(width) + " x " + std::to_string(height);
    return refreshRate == 0 ? text : text + " at " + std::to_string(refreshRate) + " Hz";
}

std::string askedText(const DisplaySettings& asked) {
    const std::string size = std::to_string(asked.width) + " x " + std::to_string(asked.height);
    // A windowed request names only its size; the rate and colour depth are told only for
    // fullscreen.
    if (!asked.fullscreen) return "a window of " + size;
    const std::string rate = asked.refreshRate == 0 ? "the display's default rate"
                                                    : std::to_string(asked.refreshRate) + " Hz";
    return "fullscreen " + size + " at " + rate + ", " + std::to_string(asked.colorBits) +
           "-bit colour";
}

// A path as one word of a shell command line: quoted when it holds anything but the
// characters that need no quoting.
std::string shellWord(const std::string& path) {
    // An empty path is not plain, so it comes out as '' and stays one word on the command line
    // instead of vanishing.
    const bool plain = !path.empty() && path.find_first_not_of(
                                            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                            "0123456789/._-+,:@%") == std::string::npos;
    if (plain) return path;
    std::string quoted = "'";
    // A single quote cannot be escaped inside single quotes, so each one closes the quoting, adds
    // an escaped quote and reopens it: it's becomes 'it'\''s'.
    for (char c : path) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string offeredLine(const DisplaySettings& asked, const std::vector<ScreenMode>& offered) {
    const std::vector<ScreenMode> nearest = nearestScreenModes(asked, offered, kNearestShown);
    // This holds only when `offered` is empty, since any offered mode is kept.
    if (nearest.empty()) return "The display lists no modes.\n";
    std::string line = "The nearest modes the display offers: ";
    for (size_t i = 0; i < nearest.size(); ++i) {
        if (i > 0) line += ", ";
        line += modeText(nearest[i].width, nearest[i].height, nearest[i].refreshRate);
    }
    return line + ".\n";
}

}  // namespace

std::vector<ScreenMode> nearestScreenModes(const DisplaySettings& asked,
                                           std::vector<ScreenMode> offered, size_t count) {
    // By how far the size is off, then the rate (a mode without one counts as no distance).
    auto distance = [&](const ScreenMode& m) {
        // Asking for 1024 x 768, a 1280 x 720 mode is 256 + 48 = 304 away.
        const int size = std::abs(m.width - asked.width) + std::abs(m.height - asked.height);
        const int rate = m.refreshRate == 0 || asked.refreshRate == 0
                             ? 0
                             : std::abs(m.refreshRate - asked.refreshRate);
        // Equal distances put the larger width first, then the larger height, then the higher
        // rate, because the negated values sort lower.
        return std::make_tuple(size, rate, -m.width, -m.height, -m.refreshRate);
    };
    std::stable_sort(offered.begin(), offered.end(), [&](const ScreenMode& a, const ScreenMode& b) {
        return distance(a) < distance(b);
    });
    std::vector<ScreenMode> nearest;
    for (const ScreenMode& mode : offered) {
        // A `count` of zero breaks at once and returns no modes.
        if (nearest.size() == count) break;
        // Modes equal in width, height and rate are kept once: the first after sorting, which is
        // the nearest of them.
        const bool seen = std::any_of(nearest.begin(), nearest.end(), [&](const ScreenMode& n) {
            return n.width == mode.width && n.height == mode.height &&
                   n.refreshRate == mode.refreshRate;
        });
        if (!seen) nearest.push_back(mode);
    }
    return nearest;
}

std::string windowFailureReport(const DisplaySettings& asked,
                                const std::vector<ScreenMode>& offered,
                                const std::string& configurator, const std::string& settingsPath) {
    std::string report = "The window could not be opened: " + askedText(asked) + ".\n";
    report += offeredLine(asked, offered);
    // The command lines on lines of their own, to be copied as they are.
    const std::string tool = shellWord(configurator);
    // The windowed command keeps the size asked for, so only the fullscreen mode is given up.
    report += "To choose a mode it offers, run the configurator:\n    " + tool +
              "\nor, for a window of that size:\n    " + tool + " --windowed --resolution " +
              std::to_string(asked.width) + "x" + std::to_string(asked.height) + "\n";
    // With no settings file the line about deleting it is left out.
    if (!settingsPath.empty()) {
        report += "The choice is kept in " + shellWord(settingsPath) +
                  "; delete that file to be asked again at the next start.\n";
    }
    return report;
}
