// Parsing the display-settings file into DisplaySettings.
#include "settings/display_settings.h"

#include <cstdio>
#include <vector>

#include "files/printable.h"
#include "files/read_file.h"
#include "settings/display_codes.h"

namespace {

// The 32-bit code at `offset`, or -1 (no table holds it) when the bytes stop short of it.
int32_t codeAt(const uint8_t* data, size_t size, size_t offset) {
    if (size < offset + 4) return -1;
    return display_file::getLittleEndian32(data + offset);
}

// Entry `code` of `table`, or `fallback` when the code is outside the table.
template <typename Table, typename Value>
Value lookUp(const Table& table, int32_t code, Value fallback) {
    if (code < 0 || static_cast<size_t>(code) >= table.size()) return fallback;
    return table[static_cast<size_t>(code)];
}

}  // namespace

DisplaySettings parseDisplaySettings(const uint8_t* data, size_t size) {
    using namespace display_file;
    DisplaySettings settings;
    if (size > kFlagOffset) settings.fullscreen = data[kFlagOffset] == kFullscreenFlag;

    const Resolution resolution = lookUp(kResolutions, codeAt(data, size, kResolutionOffset),
                                         Resolution{settings.width, settings.height});
    settings.width = resolution.width;
    settings.height = resolution.height;
    settings.colorBits = lookUp(kColorDepths, codeAt(data, size, kDepthOffset), settings.colorBits);
    settings.refreshRate =
        lookUp(kRefreshRates, codeAt(data, size, kRefreshOffset), settings.refreshRate);
    return settings;
}

bool readDisplaySettingsFile(const char* path, DisplaySettings& settings) {
    std::vector<uint8_t> bytes;
    files::ReadError error;
    if (!files::readFile(path, kMaxDisplaySettingsBytes, bytes, error)) {
        // No file is the first run's usual state; anything else is worth a line.
        if (!error.missing) std::fprintf(stderr, "Cannot read %s\n", error.text().c_str());
        return false;
    }
    // A file cut short (an empty one above all) is no choice made: the configurator asks again.
    if (bytes.size() < display_file::kSize) {
        std::fprintf(stderr, "Cannot read %s: %zu bytes, fewer than the %zu of whole settings\n",
                     files::printable(path).c_str(), bytes.size(), display_file::kSize);
        return false;
    }
    settings = parseDisplaySettings(bytes.data(), bytes.size());
    return true;
}
