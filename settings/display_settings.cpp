// Parsing the display-settings file into DisplaySettings.
#include "settings/display_settings.h"

#include <string>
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

std::string unknownDisplayCodes(const uint8_t* data, size_t size) {
    using namespace display_file;
    std::string unknown;
    const auto add = [&](const std::string& part) {
        unknown += (unknown.empty() ? "" : ", ") + part;
    };
    if (size > kFlagOffset && data[kFlagOffset] != kFullscreenFlag &&
        data[kFlagOffset] != kWindowedFlag) {
        add("display-mode byte " + std::to_string(data[kFlagOffset]));
    }
    const auto code = [&](const char* name, size_t offset, size_t tableSize) {
        const int32_t value = codeAt(data, size, offset);
        if (value < 0 || static_cast<size_t>(value) >= tableSize)
            add(std::string(name) + " code " + std::to_string(value));
    };
    code("resolution", kResolutionOffset, kResolutions.size());
    code("colour-depth", kDepthOffset, kColorDepths.size());
    code("refresh-rate", kRefreshOffset, kRefreshRates.size());
    return unknown;
}

std::string displaySettingsText(const DisplaySettings& s) {
    const std::string size = std::to_string(s.width) + " x " + std::to_string(s.height);
    const std::string bits = std::to_string(s.colorBits) + " bits";
    if (!s.fullscreen) return "a " + size + " window, " + bits;
    const std::string rate = s.refreshRate == 0 ? std::string("the display's default rate")
                                                : std::to_string(s.refreshRate) + " Hz";
    return "fullscreen " + size + ", " + bits + ", " + rate;
}

bool readDisplaySettingsFile(const char* path, DisplaySettings& settings, std::string& note) {
    note.clear();
    std::vector<uint8_t> bytes;
    files::ReadError error;
    if (!files::readFile(path, kMaxDisplaySettingsBytes, bytes, error)) {
        // No file is the first run's usual state; anything else is worth a line.
        if (!error.missing) note = "cannot read " + error.text();
        return false;
    }
    // A file cut short (an empty one above all) is no choice made: the configurator asks again.
    if (bytes.size() < display_file::kSize) {
        note = "cannot read " + files::printable(path) + ": " + std::to_string(bytes.size()) +
               " bytes, fewer than the " + std::to_string(display_file::kSize) +
               " of whole settings";
        return false;
    }
    settings = parseDisplaySettings(bytes.data(), bytes.size());
    // Someone else's file, or a later configurator's: read all the same, and said.
    const std::string unknown = unknownDisplayCodes(bytes.data(), bytes.size());
    if (!unknown.empty()) {
        note = files::printable(path) + ": not settings lanebrook-config wrote (" + unknown +
               "): taken as " + displaySettingsText(settings);
    }
    return true;
}
